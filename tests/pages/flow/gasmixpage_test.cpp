// The gas-composition pages against the simulator: the components read in
// one request from 159 and written in two (from 159 and from 179, the
// natural-gas page's second carrying register 201 = 1), values read, shown
// and written as they are, the on-page sum that sends nothing, a failed
// second request, non-finite values read going back as read (and refused once typed), and the
// type check.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/flow/dlgcoalgas.h"
#include "pages/flow/dlgfluidgasx.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"

namespace {

using pagetest::Pdu;
using pagetest::Regs;

struct Pages {
    CDlgCoalGas coal;
    CDlgFluidGasX natural;
};

struct GasCase {
    const char* name;
    TypeId model;
    CGasMixPage& (*page)(Pages&);
    int components;
    bool tail;  // register 201 written as 1
};

CGasMixPage& Coal(Pages& p) { return p.coal; }
CGasMixPage& Natural(Pages& p) { return p.natural; }

const std::vector<GasCase> kCases = {
    {"CoalGas_NW00", TypeId::NW00, Coal, 18, false},
    {"CoalGas_GK00", TypeId::GK00, Coal, 18, false},
    {"NaturalGas_GK30", TypeId::GK30, Natural, 21, true},
};

void PrintTo(const GasCase& c, std::ostream* os) { *os << c.name; }

class GasMixPage : public PageSimTest, public ::testing::WithParamInterface<GasCase> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(GetParam().model);
        Show(page());
        ClearRequests();
    }
    CGasMixPage& page() { return GetParam().page(pages); }
    // Component i's value: fractions that sum to far from 100, one of them with more digits
    // than the page shows.
    static float Value(int i) { return i == 3 ? 1.2345678f : 0.75f * static_cast<float>(i) + 0.01f; }
    Regs Image() const {
        Regs r;
        for (int i = 0; i < GetParam().components; ++i) {
            const Regs f = pagetest::FloatRegs(Value(i));
            r.insert(r.end(), f.begin(), f.end());
        }
        return r;
    }
    int Regs2() const { return 2 * GetParam().components; }
    void Clear() { sim.SetRegs(159, Regs(static_cast<size_t>(Regs2() + 1), 0xABCD)); }
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page(), 1023)); }

    Pages pages;
};

TEST_P(GasMixPage, ReadsInOneRequestAndWritesInTwoAsTheValuesStand) {
    const Regs image = Image();
    sim.SetRegs(159, image);
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ReadPdu(159, Regs2())}));
    for (int i = 0; i < GetParam().components; ++i)
        EXPECT_EQ(Text(page(), CGasMixPage::kFirstCtrl + i), CString::Formatted("%.6g", Value(i))) << i;

    Clear();
    ClearRequests();
    Write();
    Regs second(image.begin() + 20, image.end());
    if (GetParam().tail) second.push_back(1);
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), pagetest::WritePdu(159, Regs(image.begin(), image.begin() + 20)),
                                        pagetest::WritePdu(179, second)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetRegs(159, Regs2()), image);  // nothing normalised, exact values kept
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(159 + Regs2())), GetParam().tail ? 1 : 0xABCD);
}

TEST_P(GasMixPage, SumAddsTheShownComponentsAndSendsNothing) {
    sim.SetRegs(159, Image());
    Read();
    EXPECT_EQ(Text(page(), CGasMixPage::kSumCtrl), "0");  // a read leaves the sum
    ASSERT_TRUE(headless::Type(page(), CGasMixPage::kFirstCtrl, "50"));
    ClearRequests();
    ASSERT_TRUE(headless::Click(page(), CGasMixPage::kSumButton));
    float sum = 50.0f;
    for (int i = 1; i < GetParam().components; ++i) sum += Value(i);
    EXPECT_EQ(Text(page(), CGasMixPage::kSumCtrl), CString::Formatted("%.6g", sum));
    EXPECT_TRUE(Pdus().empty());
    Read();
    EXPECT_EQ(Text(page(), CGasMixPage::kSumCtrl), CString::Formatted("%.6g", sum));
}

TEST_P(GasMixPage, FailedSecondRequestLeavesTheFirstTenWrittenAndShowsNoSuccess) {
    sim.SetRegs(159, Image());
    Read();
    Clear();
    ClearRequests();
    sim.InjectFault({sim::Fault::kException, 6, 50, 0x10, 1});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码6"}));
    const Regs image = Image();
    EXPECT_EQ(sim.GetRegs(159, 20), Regs(image.begin(), image.begin() + 20));
    EXPECT_EQ(sim.GetReg(179), 0xABCD);
}

TEST_P(GasMixPage, FailedReadChangesNothing) {
    sim.SetRegs(159, Image());
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1});
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Text(page(), CGasMixPage::kFirstCtrl + 1), "0");
}

// A component read as no finite number (NaNs with their own bits, an infinity) goes back
// with the bits read while unchanged; typed over, the typed value goes; a text that is no
// number ("nan") is refused and sends nothing.
TEST_P(GasMixPage, NonFiniteValueReadGoesBackAsReadUntilTyped) {
    const struct {
        const char* what;
        uint16_t low, high;  // component 5's registers
    } values[] = {{"quiet NaN", 0x0000, 0x7FC0}, {"NaN with bits of its own", 0x1234, 0xFFA5}, {"infinity", 0, 0x7F80}};
    for (const auto& v : values) {
        SCOPED_TRACE(v.what);
        Regs image = Image();
        image[10] = v.low;
        image[11] = v.high;
        sim.SetRegs(159, image);
        Read();
        Clear();
        headless::ClearMessageBoxes();
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        EXPECT_EQ(sim.GetRegs(159, 20), Regs(image.begin(), image.begin() + 20));

        // A text other than the one shown ("nan", "-nan" or "inf") that is no finite number.
        const int ctrl = CGasMixPage::kFirstCtrl + 5;
        const CString shown = Text(page(), ctrl);
        for (const char* typed : {"nan", "-nan", "inf", "1e39"}) {
            if (shown == typed) continue;
            ASSERT_TRUE(headless::Type(page(), ctrl, typed));
            Clear();
            ClearRequests();
            headless::ClearMessageBoxes();
            Write();
            EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"})) << typed;
            EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)})) << typed;
        }
        ASSERT_TRUE(headless::Type(page(), ctrl, "2.5"));
        headless::ClearMessageBoxes();
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        EXPECT_EQ(sim.GetRegs(169, 2), pagetest::FloatRegs(2.5f));
    }
}

TEST_P(GasMixPage, OtherInstrumentTypeGetsTheMismatchText) {
    sim.SetModel(IndexOf(GetParam().model == TypeId::GK30 ? TypeId::GK00 : TypeId::GK30));
    Read();
    Write();
    const CString text = TypeRowOf(GetParam().model).mismatch;
    EXPECT_EQ(Boxes(), (std::vector<CString>{text, text}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ModelCheckPdu(39)}));
}

TEST_P(GasMixPage, TemplateHoldsEveryComponent) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(pagetest::ExpectBoundControls(page(), *t).bound, GetParam().components + 1);
    pagetest::ExpectReadWriteButtons(*t, 1023);
    ASSERT_NE(pagetest::FindControl(*t, CGasMixPage::kSumButton), nullptr);
    EXPECT_TRUE(pagetest::HasLabel(*t, GetParam().tail ? "摩尔分数" : "体积百分数"));
    EXPECT_TRUE(pagetest::HasLabel(*t, GetParam().tail ? "i-C4H10" : "C2H2"));
    pagetest::ExpectControlsApart(*t);
}

INSTANTIATE_TEST_SUITE_P(Pages, GasMixPage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
