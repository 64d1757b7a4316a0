#pragma once

#include <cstddef>

namespace engine {

void* allocatePixels(std::size_t bytes);
void freePixels(void* memory, std::size_t bytes);

/// Gives a large picture huge pages of its own. Faulting a sheet in by small pages takes longer
/// than inflating it, and the heaps of the inflating threads would never give the memory back.
template <class T>
struct PixelAllocator {
    using value_type = T;

    T* allocate(std::size_t count) { return static_cast<T*>(allocatePixels(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) { freePixels(memory, count * sizeof(T)); }

    bool operator==(const PixelAllocator&) const = default;
};

}  // namespace engine
