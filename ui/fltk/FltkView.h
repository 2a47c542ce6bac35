// The view operations of the dialog's logic, carried out on the FLTK window.
#pragma once

#include <memory>

#include "Dialog.h"
#include "tool/dialog/View.h"

std::unique_ptr<TView> MakeFltkView(TDialog& dialog);
