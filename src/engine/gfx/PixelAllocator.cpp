/*
 * Serves pixel buffers from two sources, picked by size alone: the standard allocator below half a
 * huge page, a private mapping aligned to a huge page from there up. freePixels makes the same
 * choice from its byte count, so it must be given the count that was allocated.
 */
#include "engine/gfx/PixelAllocator.h"

#include <cstdint>
#include <memory>

#include <sys/mman.h>

namespace engine {
namespace {

constexpr std::size_t kHugePage = 2 << 20;
constexpr std::size_t kLarge = kHugePage / 2;

std::size_t inWholePages(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void* allocatePixels(std::size_t bytes) {
    if (bytes < kLarge) return std::allocator<std::byte>().allocate(bytes);

    // Huge pages must be aligned, so map one more and trim both ends.
    const std::size_t length = inWholePages(bytes);
    void* mapped = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const std::size_t after = reinterpret_cast<std::uintptr_t>(mapped) % kHugePage;
    // The two trims add up to one huge page. With after at 0 the front trim takes all of it and
    // nothing is left behind.
    const std::size_t before = kHugePage - after;
    std::byte* start = static_cast<std::byte*>(mapped) + before;
    munmap(mapped, before);
    if (after > 0) munmap(start + length, after);
    madvise(start, length, MADV_HUGEPAGE);  // Only a wish; small pages serve too.
    return start;
}

void freePixels(void* memory, std::size_t bytes) {
    if (bytes < kLarge)
        std::allocator<std::byte>().deallocate(static_cast<std::byte*>(memory), bytes);
    else
        munmap(memory, inWholePages(bytes));
}

}  // namespace engine
