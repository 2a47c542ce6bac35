// The checks of OK, in the order they run. Only the first refusing one is reported; a text that
// is not a number reads as 0, so it fails the checks that want a positive number and passes the
// ones that only refuse negatives. Each check's rule and message stand in the layout table.
#include "Unit1.h"

const TControlDesc* TForm1::FirstRefusingCheck() {
  for (const TControlDesc* c : CheckedControls()) {
    if (Refuses(*c, view_)) return c;
  }
  return nullptr;
}
