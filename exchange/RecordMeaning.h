// What a record of the exchange file asks the host to do, in one line of English: the writer's
// record codes as a table, for explaining a run to a reader of the file (w317-batch --explain).
#pragma once

#include <string>
#include <string_view>

// The meaning of one record as the writer writes it; "a record the writer does not write" for
// any other line.
std::string RecordMeaning(std::u16string_view record);
