// The lines of a drawn plan that its outline dimensions see, and the points they give.
//
// A plan as architects draw it holds more than its walls: door leaves, leaders, a text's
// underline, stray lines, wall faces drawn in pieces or twice, joints a hair apart. What lies on
// no closed loop of the lines takes no part: every line is cut where another meets or crosses it
// (points within the tolerance coincide), pieces drawn twice count once, every piece with a free
// end is left out, again until none has one, and the collinear pieces that remain are joined
// back. When nothing remains the lines form no loop at all, and every piece takes part (an open
// outline).
//
// Everything here is in the frame's coordinates and in long double; `eps` is the tolerance
// within which points and lines coincide.
#pragma once

#include <vector>

#include "../plan/DimPlan.h"
#include "../plan/Vec.h"

struct TTakingPart {
  // The joined lines, each a maximal straight run of pieces.
  std::vector<TSegment> lines;
  // The ends of the joined lines: corners, T-junctions and, in an open outline, free ends; not
  // the joint where one collinear piece continues another.
  std::vector<TVec> points;
  // The joined lines with every gap between collinear ones closed (an opening in a wall face
  // hides what lies behind it): one line per carrier, from its first end to its last.
  std::vector<TSegment> closed;
};

TTakingPart LinesTakingPart(const std::vector<TSegment>& lines, long double eps);
