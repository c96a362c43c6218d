// Helpers of the patrol-meter page tests: register images of floats,
// request PDUs as the pages build them, and the page fixture.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "pages/common/regpage.h"
#include "platform/headless.h"
#include "tests/support/pagesimfixture.h"

namespace patrol {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;

// A float in two registers, low-order word first.
inline Regs F(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return {static_cast<uint16_t>(u & 0xFFFF), static_cast<uint16_t>(u >> 16)};
}

inline void Put(Pdu& p, uint16_t v) {
    p.push_back(static_cast<uint8_t>(v >> 8));
    p.push_back(static_cast<uint8_t>(v & 0xFF));
}

// Function 16 of regs from start.
inline Pdu WritePdu(int start, const Regs& regs) {
    Pdu p = {0x10, 0, static_cast<uint8_t>(start), 0, static_cast<uint8_t>(regs.size()),
             static_cast<uint8_t>(2 * regs.size())};
    for (uint16_t r : regs) Put(p, r);
    return p;
}

class PatrolPageTest : public PageSimTest {
protected:
    void Read(CRegPage& page) { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write(CRegPage& page) { ASSERT_TRUE(headless::Click(page, 1022)); }
    void ClearAll() {
        ClearRequests();
        headless::ClearMessageBoxes();
    }
    static std::vector<CString> Texts(std::initializer_list<const char*> l) {
        return std::vector<CString>(l.begin(), l.end());
    }
};

}  // namespace patrol
