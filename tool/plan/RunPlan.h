// The plan of a run: everything it draws, planned before anything is written, as one ordered
// list, so that dimensions can share an extension line and a run's dimensions can be rearranged
// before they are written; or the message that says why the run draws nothing.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "../../exchange/JwwGaibu.h"
#include "DimPlan.h"
#include "DimSettings.h"

// An extension line of the run, written once however many dimensions it serves; `role` says what
// it is (w317-batch --explain).
struct TExtensionLine {
  TSegment line;
  const char* role = "";
};

// What a run draws, in the order it is written.
using TRunItem = std::variant<TExtensionLine, TDimPlan>;
// What a run measured, at the current scale (the picture draws it in grey).
using TMeasured = std::variant<TSegment, TArcSpan>;

struct TRunPlan {
  // Why the run draws nothing (the message shown); empty when it draws.
  std::u16string message;
  // A notice for the host to show (an "h#" record ahead of everything else); empty for none.
  std::u16string notice;
  std::vector<TRunItem> items;
  std::vector<TMeasured> measured;
};

// Appends one dimension with its own extension lines: the one at the start, the one at the end,
// then the dimension.
void AddDimension(TRunPlan& run, const TDimPlan& plan, const TExtensionPair& ext);

// Which entities a run dimensions: the id of a mode, each with its row in the table of modes
// (tool/dialog/Modes.h).
enum class TSelection {
  Line,      // the picked line, through indicated point 2 (w317.bat)
  AllLines,  // every line of a range selection, at the distance of point 2 (w317m.bat)
  Arc,       // the picked arc's length, through indicated point 2 (w317a.bat)
  Chain,     // the chains and the overall on every side of a plan (w317c.bat)
};

// The zero-length message.
extern const char16_t kZeroLengthMessage[];
// Why an arc run draws nothing: no arc, a whole circle, an elliptical arc.
extern const char16_t kNoArcMessage[];
extern const char16_t kFullCircleMessage[];
extern const char16_t kEllipticalArcMessage[];
// Point 2 was not indicated: the runs that need it have no other place to draw.
extern const char16_t kNoPointMessage[];
