// Generator of large, realistic exchange files for benchmarks: the environment records a host
// writes, then blocks of attribute records and every common entity kind (lines, polylines,
// circles, arcs, texts with Japanese, points, solids, dimensions).
#pragma once

#include <cstddef>
#include <string>

// Returns the bytes of an exchange file of about `targetBytes` bytes: UTF-8 with byte-order
// mark, every line ended by CR LF. The same seed gives the same file.
std::string GenerateExchange(size_t targetBytes, unsigned seed);
