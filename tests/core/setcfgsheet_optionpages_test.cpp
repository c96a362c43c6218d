// The option-set initialisation pages on the configuration sheet, which holds
// them but adds them for no model: each reaches the main window through the
// sheet and initialises the simulated instrument frame for frame, from an order
// code where it takes one and from its lists.
#include <gtest/gtest.h>

#include <memory>

#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "platform/headless.h"
#include "tests/support/initfixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<CString>;

Bytes V16Frame(const Bytes& head, uint8_t last) {
    Bytes f = {0x42, 0xFF};
    f.insert(f.end(), head.begin(), head.end());
    f.resize(76, 0);
    f.push_back(last);
    return f;
}

Bytes Xt00Reply() {
    Bytes r = {0, 0, sim::InstrumentSim::ModelIdBytes(IndexOf(TypeId::XT00)).second, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 32, 0, 0, 12, 0, 0};
    r.resize(92, 0);
    return r;
}

Bytes Xt00Write() {
    Bytes f = {0x42, 0xFF, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 32, 0, 0, 12, 0, 0};
    f.resize(93, 0);
    return f;
}

// A type of each option-set page; the page is the one the type's row names.
struct SheetCase {
    const char* name;
    TypeId type;
    const char* code;  // nullptr: the page takes no order code
    std::vector<Bytes> frames;
    long long timeout;  // of the last frame
};

const SheetCase kCases[] = {
    {"LCD", TypeId::GA00, "DUZ-GA04R-B-4-A-D1/U/SD/2",
     {{0x42, 0xFF, 1, 1, 4, 1, 1, 0}}, 12000},
    {"BQ30", TypeId::BQ30, nullptr,
     {{0x42, 0xFF, 4, 4, 4, 4, 1, 0, 1, 0}}, 36000},
    {"BQ60", TypeId::BQ60, nullptr,
     {{0x42, 0xFF, 3, 4, 3, 0, 1, 0, 1, 0}}, 36000},
    {"V16", TypeId::XD00, "DUZ-XD12-06-12-D-D1/SD/E",
     {V16Frame({1, 1, 12, 1, 0, 0, 1, 3, 0, 0}, 1)}, 12000},
    {"XT00", TypeId::XT00, nullptr,
     {{0x41, 0xFF}, Xt00Write()}, 36000},
};

class OptionPagesOnSheet : public InitPageTest {
protected:
    void TearDown() override {
        if (m_sheet) m_sheet->DestroyWindow();
        m_sheet.reset();
        InitPageTest::TearDown();
    }
    std::unique_ptr<CSetCfgSheet> m_sheet;
};

TEST_F(OptionPagesOnSheet, EachPageInitialisesTheInstrument) {
    init->SetOptionSetReply(Xt00Reply());
    for (const SheetCase& c : kCases) {
        SCOPED_TRACE(c.name);
        if (m_sheet) m_sheet->DestroyWindow();
        UseModel(c.type);
        m_sheet = std::make_unique<CSetCfgSheet>("参数设置", &main, 0);
        CPropertyPage* found = InitPageOf(*m_sheet, TypeRowOf(c.type));
        ASSERT_NE(found, nullptr);
        CPropertyPage& page = *found;
        m_sheet->AddPage(&page);
        ASSERT_TRUE(m_sheet->Create());
        ASSERT_TRUE(m_sheet->SetActivePage(&page));

        Clear();
        if (c.code) {
            ASSERT_TRUE(headless::Type(page, 1691, c.code));
        }
        ASSERT_TRUE(headless::Click(page, 1089));
        EXPECT_EQ(Frames(), c.frames);
        ASSERT_FALSE(Timeouts().empty());
        EXPECT_EQ(Timeouts().back(), c.timeout);
        EXPECT_EQ(Timeout(), 4000);
        EXPECT_EQ(Boxes(), Texts{"初始化成功"});
        if (!c.code) continue;

        // The lists show what the code set, and send it again by function.
        Clear();
        ASSERT_TRUE(headless::Type(page, 1691, "anything"));
        ASSERT_TRUE(headless::Click(page, 1695));
        ASSERT_TRUE(headless::Click(page, 1089));
        EXPECT_EQ(Frames(), c.frames);
        EXPECT_EQ(Boxes(), Texts{"初始化成功"});
    }
}

}  // namespace
