// The block size of reading files, and the test seam that changes it or fails a block.
#include "PlatformInternal.h"

namespace {
constexpr size_t kBlockSize = 1 << 16;
size_t g_blockSize = kBlockSize;
size_t g_failingBlock = 0;
}  // namespace

void SetReadBlocks(size_t blockSize, size_t failingBlock) {
  g_blockSize = blockSize == 0 ? kBlockSize : blockSize;
  g_failingBlock = failingBlock;
}

size_t ReadBlockSize() {
  return g_blockSize;
}

bool ReadBlockFails(size_t block) {
  return block == g_failingBlock;
}
