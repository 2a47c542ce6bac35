// Generator of large, realistic exchange files for benchmarks: the environment records a host
// writes, then blocks of attribute records and entities of every kind (lines, polylines,
// circles, arcs, texts with Japanese, points, point markers, dimensions, block insertions, the
// three "sl" solids and the four circular solids), some tied to indicated points or qualified
// by "z" records.
#pragma once

#include <cstddef>
#include <string>

// Returns the bytes of an exchange file with `entities` entities (a polyline counts one per
// segment): UTF-8 with byte-order mark, every line ended by CR LF. The same seed gives the same
// file.
std::string GenerateExchange(size_t entities, unsigned seed);

// The same file in code page 932 without byte-order mark, as a Japanese host writes it.
std::string ToCodePage932(const std::string& utf8WithBom);
