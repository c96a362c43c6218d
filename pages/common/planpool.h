// Memory for the short-lived pieces of a page's description (steps, blocks, chunks of fields):
// a description is built and dropped on every click, so pieces freed are kept on free lists by
// size, one set per thread, and handed out again instead of going back to the heap.
#pragma once

#include <cstddef>

namespace planpool {

void* Allocate(std::size_t bytes);
void Release(void* p, std::size_t bytes) noexcept;

// For the containers of a description.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const {
        return true;
    }
};

}  // namespace planpool

// Class-wide operator new and delete from the pool.
#define PLANPOOL_NEW_DELETE                                                                    \
    static void* operator new(std::size_t bytes) { return planpool::Allocate(bytes); }         \
    static void operator delete(void* p, std::size_t bytes) { planpool::Release(p, bytes); }
