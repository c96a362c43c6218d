#include "pages/common/planpool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PLANPOOL_DIRECT 1  // the sanitizer sees every piece come and go
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLANPOOL_DIRECT 1
#endif
#endif

namespace planpool {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 128;  // pieces up to 2 KB; larger ones go to the heap

struct Node {
    Node* next;
};

struct FreeLists {
    Node* head[kClasses + 1] = {};
    ~FreeLists();
};

thread_local bool t_gone = false;  // the thread's lists are freed: pieces go to the heap
thread_local FreeLists t_lists;

FreeLists::~FreeLists() {
    t_gone = true;
    for (Node*& h : head) {
        while (h) {
            Node* n = h;
            h = n->next;
            ::operator delete(n);
        }
    }
}

std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 1 : (bytes + kGrain - 1) / kGrain; }

}  // namespace

void* Allocate(std::size_t bytes) {
#ifndef PLANPOOL_DIRECT
    const std::size_t c = ClassOf(bytes);
    if (c <= kClasses && !t_gone) {
        Node*& h = t_lists.head[c];
        if (Node* n = h) {
            h = n->next;
            return n;
        }
        return ::operator new(c * kGrain);
    }
#endif
    return ::operator new(bytes);
}

void Release(void* p, std::size_t bytes) noexcept {
    if (!p) return;
#ifndef PLANPOOL_DIRECT
    const std::size_t c = ClassOf(bytes);
    if (c <= kClasses && !t_gone) {
        Node* n = static_cast<Node*>(p);
        n->next = t_lists.head[c];
        t_lists.head[c] = n;
        return;
    }
#else
    (void)bytes;
#endif
    ::operator delete(p);
}

}  // namespace planpool
