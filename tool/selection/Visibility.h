// What each side of a plan sees: a point is seen from a side when the ray from it towards that
// side meets no line other than those through the point (both within the tolerance). The lines
// are the joined lines with their gaps closed, so an opening in a wall face hides what lies
// behind it while its two ends stay seen.
#pragma once

#include <array>
#include <vector>

#include "../plan/DimPlan.h"
#include "../plan/Vec.h"

// The four sides of a plan in its frame, in the order the chains are written.
enum class TSide { Top, Bottom, Left, Right };
inline constexpr TSide kSides[] = {TSide::Top, TSide::Bottom, TSide::Left, TSide::Right};

// The direction in which a side lies: +y, -y, -x, +x.
TVec Outwards(TSide side);

// For each point, whether each side (indexed as kSides) sees it.
std::vector<std::array<bool, 4>> SeenFrom(const std::vector<TVec>& points,
                                          const std::vector<TSegment>& closed, long double eps);
