// FLTK widgets hold UTF-8; the dialog's logic speaks UTF-16. These convert at that edge.
#pragma once

#include <string>
#include <string_view>

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(const char* text);
