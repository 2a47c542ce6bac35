// The program's tolerances, in one place. 1e-10 stands here twice on purpose, and the two are
// not interchangeable: the double nearest 1e-10 lies slightly above the long double nearest it,
// so a difference of exactly "1e-10" (a radius read as 1e-10, say) falls on the one bound and
// just past the other. Each test keeps the one it was written with; do not merge them.
#pragma once

// Coincident points, zero radii, zero angles: the double nearest 1e-10. Used where the decided
// value is a double, or a long double compared against this double (the geometry helpers, the
// list builders).
inline constexpr double kTolDouble = 1e-10;

// The same decisions in extended precision: the long double nearest 1e-10. Used where the value
// is evaluated in long double and compared as such (the drawing commands, the generator).
inline constexpr long double kTolExtended = 1e-10L;

// A vector shorter than this along both axes has no direction.
inline constexpr double kNoDirection = 1e-14;

// The reader folds coincident corners of a solid with a tighter tolerance than the rest.
inline constexpr double kSolidCornerTol = 1e-12;
