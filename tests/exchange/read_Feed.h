// Shared steps of the reader tests: feeding lines and summarising what the model holds.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "exchange/JwwGaibu.h"

inline void Feed(TJGdata& g, std::initializer_list<std::u16string_view> lines) {
  for (std::u16string_view line : lines) g.ReadTempLine(line);
}

// The kind of every entity in reading order.
inline std::vector<int> Kinds(const TJGdata& g) {
  std::vector<int> kinds;
  for (int i = 0; i < g.EntN; ++i) kinds.push_back(g.EntNo[static_cast<size_t>(i)].yn);
  return kinds;
}

// The counts of the fifteen lists, in kind order 1 to 15.
inline std::vector<int> Counts(const TJGdata& g) {
  return {g.EntLineN, g.EntCircN, g.EntArcN,  g.EntTextN, g.EntPntN,
          g.EntMarkN, g.EntDimN,  g.EntBlkN,  g.EntSld2N, g.EntSld3N,
          g.EntSld4N, g.EntSldCN, g.EntSldEN, g.EntSldON, g.EntSldGN};
}

// The index agrees with the lists: EntN is the sum of the counts, every entry names an element
// that exists, and each list's elements are indexed in order exactly once.
inline bool IndexConsistent(const TJGdata& g) {
  const std::vector<int> counts = Counts(g);
  int sum = 0;
  for (int c : counts) sum += c;
  if (sum != g.EntN) return false;
  std::vector<int> next(counts.size(), 0);
  for (int i = 0; i < g.EntN; ++i) {
    const TJwwEntNo& e = g.EntNo[static_cast<size_t>(i)];
    if (e.yn < 1 || e.yn > 15) return false;
    if (e.no != next[static_cast<size_t>(e.yn - 1)]++) return false;
  }
  return next == counts;
}
