#pragma once
// Byte buffers of megabytes: whole files read, files gathered before they are written. Their room
// comes in 2 MiB-aligned blocks that the system is asked to back with huge pages, so that filling
// them takes one page fault per 2 MiB instead of one per 4 KiB (the faults cost more than copying
// the bytes). Smaller buffers are allocated as usual.

#include <cstddef>
#include <string>

void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block, std::size_t bytes) noexcept;

template <class T>
struct LargePageAllocator {
  using value_type = T;

  LargePageAllocator() = default;
  template <class U>
  LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { FreeLarge(block, n * sizeof(T)); }

  friend bool operator==(const LargePageAllocator&, const LargePageAllocator&) { return true; }
};

using LargeBytes = std::basic_string<char, std::char_traits<char>, LargePageAllocator<char>>;
