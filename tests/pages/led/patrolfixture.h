// Helpers of the patrol-meter page tests: register images of floats,
// request PDUs as the pages build them (tests/support/pagepdus.h), and the
// page fixture.
#pragma once

#include <vector>

#include "pages/common/regpage.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"

namespace patrol {

using pagetest::Pdu;
using pagetest::Regs;
using pagetest::WritePdu;

// A float in two registers, low-order word first.
inline Regs F(float f) { return pagetest::FloatRegs(f); }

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
