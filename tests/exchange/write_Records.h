// Shared pieces of the writer tests: the buffered records as a list, and a table case that runs
// commands on a prepared object and names the records they must append.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"

// The records of the output buffer from index `from` on.
inline std::vector<std::u16string> Records(const TJGdata& g, int from = 0) {
  std::vector<std::u16string> r;
  for (int i = from; i < g.t_MemN; ++i) r.push_back(g.t_Mem[static_cast<size_t>(i)]);
  return r;
}

struct WriteCase {
  const char* name;
  std::function<void(TJGdata&)> run;
  std::vector<std::u16string> records;
};

// Runs each case on a fresh object right after S_Init (with WidF set) and compares everything
// that was appended.
inline void RunWriteCases(const std::vector<WriteCase>& cases,
                          const std::function<void(TJGdata&)>& prepare = {}) {
  for (const WriteCase& c : cases) {
    TJGdata g;
    g.WidF = true;
    if (prepare) prepare(g);
    g.S_Init();
    c.run(g);
    EXPECT_EQ(Records(g), c.records) << c.name;
  }
}
