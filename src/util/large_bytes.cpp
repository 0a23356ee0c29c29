#include "util/large_bytes.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// From here on a block is rounded up to whole huge pages: at most half of it is unused room.
constexpr std::size_t kLargeFrom = kHugePage / 2;

std::size_t Rounded(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

void* AllocateLarge(std::size_t bytes) {
  if (bytes < kLargeFrom) return ::operator new(bytes);
  const std::size_t size = Rounded(bytes);
  void* block = std::aligned_alloc(kHugePage, size);
  if (block == nullptr) throw std::bad_alloc();
  // A hint: where it is refused, the block is filled a small page at a time as before.
  ::madvise(block, size, MADV_HUGEPAGE);
  return block;
}

void FreeLarge(void* block, std::size_t bytes) noexcept {
  if (bytes < kLargeFrom) {
    ::operator delete(block);
  } else {
    std::free(block);
  }
}
