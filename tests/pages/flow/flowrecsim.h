// The flow recorders' register layouts, as the simulator holds them for the
// per-flow pages, and the requests the pages send.
#pragma once

#include <ostream>
#include <vector>

#include "core/types/typeid.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"

namespace flowrec {

using pagetest::Pdu;
using pagetest::Regs;

struct Layout {
    const char* name;
    TypeId model;
    int sel;    // flow select
    int dev;    // device block
    int seg;    // segment select
    int fluid;  // medium block
    int gas;    // component select
    int alm;    // alarm select
    int cls;    // shift count
    int flows;
    int channels;
    int dos;
    const char* mismatch;
    TypeId otherModel;  // a type whose id differs
};

inline void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

inline const Layout kXP00{"XP00", TypeId::XP00, 77, 117, 134, 139, 164, 167, 176, 8, 24, 18,
                          "该仪表不是XP00流量仪", TypeId::VB60};
inline const Layout kXP00C{"XP00C", TypeId::XP00C, 77, 117, 134, 139, 164, 167, 176, 8, 24, 12,
                           "该仪表不是XP00C触摸式流量仪", TypeId::XP00};
inline const Layout kVB60{"VB60", TypeId::VB60, 400, 500, 517, 600, 650, 700, 720, 1, 3, 3,
                          "该仪表不是VB60超薄流量仪", TypeId::XP00};
inline const Layout kVE60{"VE60", TypeId::VE60, 400, 500, 517, 600, 650, 700, 720, 2, 6, 5,
                          "该仪表不是VE60超薄流量仪", TypeId::VB60};

inline Pdu SelectFlow(const Layout& l, int n) { return pagetest::SelectPdu(l.sel, n); }

// Function 3 of count registers from start.
inline Pdu ReadRegsPdu(int start, int count) {
    return {0x03, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start & 0xFF), static_cast<uint8_t>(count >> 8),
            static_cast<uint8_t>(count & 0xFF)};
}

}  // namespace flowrec
