// Pieces handed out by the description pool: each is as large as asked and never shared with
// another live piece, however sizes mix and pieces come and go, on any thread.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "pages/common/planpool.h"

namespace {

struct Piece {
    unsigned char* p;
    size_t bytes;
    unsigned char mark;
};

void Churn(unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<Piece> live;
    unsigned char mark = 0;
    for (int round = 0; round < 4000; ++round) {
        if (live.empty() || gen() % 3 != 0) {
            const size_t bytes = gen() % 3 == 0 ? gen() % 4000 : gen() % 300;  // small ones most
            auto* p = static_cast<unsigned char*>(planpool::Allocate(bytes));
            ASSERT_NE(p, nullptr);
            std::memset(p, ++mark, bytes);
            live.push_back({p, bytes, mark});
        } else {
            const size_t i = gen() % live.size();
            for (size_t k = 0; k < live[i].bytes; ++k) ASSERT_EQ(live[i].p[k], live[i].mark) << live[i].bytes;
            planpool::Release(live[i].p, live[i].bytes);
            live[i] = live.back();
            live.pop_back();
        }
    }
    for (const Piece& piece : live) {
        for (size_t k = 0; k < piece.bytes; ++k) ASSERT_EQ(piece.p[k], piece.mark) << piece.bytes;
        planpool::Release(piece.p, piece.bytes);
    }
}

TEST(PlanPool, PiecesAreTheirOwnWhateverTheSizesAndThreads) {
    Churn(1);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < 4; ++t) threads.emplace_back([t] { Churn(10 + t); });
    for (auto& t : threads) t.join();
    // A piece from a thread that has ended goes back on another.
    void* p = nullptr;
    std::thread([&] { p = planpool::Allocate(100); }).join();
    planpool::Release(p, 100);
    Churn(2);
}

}  // namespace
