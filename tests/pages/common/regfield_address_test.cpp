// Addresses shown in IP-address controls: a page holding one address as its four octets in two
// packed registers (kept while its control shows what it was given), one as octets always taken
// from its control, and one as a 32-bit value in two registers.
#include "pages/common/regfield.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/types/typerow.h"
#include "pages/common/pagefields.h"
#include "pages/common/regpage.h"
#include "platform/dlgtemplate.h"
#include "platform/headless.h"
#include "platform/ipaddressctrl.h"
#include "tests/support/pagesimfixture.h"

namespace {

constexpr UINT kTemplate = 9907;
constexpr int kKeptId = 401, kTakenId = 402, kLongId = 403;

class AddressPage : public CRegPage {
public:
    AddressPage() : CRegPage(kTemplate) {
        UseTestTemplate(kTemplate, 200, 60,
                        {IpAddress(kKeptId).At(4, 4, 80, 12),
                         IpAddress(kTakenId).At(4, 20, 80, 12),
                         IpAddress(kLongId).At(4, 36, 80, 12),
                         PushButton(1087, "读取").At(100, 4, 50, 14)});
        m_bCheckModel = false;
    }
    void DescribeExchange(CPagePlan& plan) override {
        CRegBlock& b = plan.Block(0, 6);
        Octets(b, 0, kept, "IP地址");
        Octets(b, 2, taken, "默认网关");
        b.LongBE(4, reinterpret_cast<int&>(address), nullptr, "首选DNS", 0);
        CRegBlock& shown = plan.Unsent();
        shown.Address(kept, keptShown, "IP地址", kKeptId);
        shown.Address(taken, "默认网关", kTakenId);
        shown.Address(address, "首选DNS", kLongId);
    }
    bool Write() {
        CPagePlan plan(CPagePlan::kWrite);
        DescribeExchange(plan);
        if (!UpdateData(TRUE) || !CheckFields(plan)) return false;
        return RunPlan(plan);
    }

    int kept[4] = {};
    DWORD keptShown = 0;
    int taken[4] = {};
    DWORD address = 0;

private:
    // reg and reg + 1, the first octet in the high byte of reg.
    static void Octets(CRegBlock& b, int reg, int (&octets)[4], const char* label) {
        for (int r = 0; r < 2; ++r)
            b.Packed(reg + r, RegEnc::kWord, label)
                .Part(octets[2 * r], 256, 256, 0, RegBind::kNone)
                .Part(octets[2 * r + 1], 1, 256, 0, RegBind::kNone);
    }
};

class AddressField : public MadeUpPageTest<AddressPage> {
protected:
    DWORD Shown(int id) {
        DWORD a = 0;
        static_cast<CIPAddressCtrl*>(page.GetDlgItem(id))->GetAddress(a);
        return a;
    }
};

TEST_F(AddressField, ReadShowsEachAddressAndWhatTheOperatorSetGoesOut) {
    sim.SetRegs(0, {0xC0A8, 0x010A, 0x0A00, 0x00FE, 0xFFFF, 0xFF00});
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Shown(kKeptId), 0xC0A8010Au);
    EXPECT_EQ(Shown(kTakenId), 0x0A0000FEu);
    EXPECT_EQ(Shown(kLongId), 0xFFFFFF00u);
    EXPECT_EQ(page.kept[0], 192);
    EXPECT_EQ(page.kept[3], 10);
    EXPECT_EQ(page.address, 0xFFFFFF00u);

    struct Case {
        DWORD kept, taken, address;
        std::vector<uint16_t> regs;
    };
    const Case cases[] = {
        {0x0A000002, 0xC0A80101, 0x08080808, {0x0A00, 0x0002, 0xC0A8, 0x0101, 0x0808, 0x0808}},
        {0x00000000, 0xFFFFFFFF, 0x80000001, {0x0000, 0x0000, 0xFFFF, 0xFFFF, 0x8000, 0x0001}},
        // back to what the read showed, after a write that sent another address
        {0xC0A8010A, 0x0A0000FE, 0xFFFFFF00, {0xC0A8, 0x010A, 0x0A00, 0x00FE, 0xFFFF, 0xFF00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        ASSERT_TRUE(headless::SetIp(page, kKeptId, c.kept));
        ASSERT_TRUE(headless::SetIp(page, kTakenId, c.taken));
        ASSERT_TRUE(headless::SetIp(page, kLongId, c.address));
        ASSERT_TRUE(page.Write());
        EXPECT_EQ(sim.GetRegs(0, 6), c.regs);
        EXPECT_TRUE(Boxes().empty());
    }
}

// An octet the control cannot show stays while the control shows what it was given, so the
// write refuses it instead of sending it cut; once the operator sets the address it is gone.
TEST_F(AddressField, AnOctetTheControlCannotShowIsKeptForItsCheck) {
    page.kept[0] = 10;
    page.kept[2] = 300;
    page.UpdateData(FALSE);
    EXPECT_EQ(Shown(kKeptId), 0x0A002C00u);  // the control shows it cut
    ClearRequests();
    EXPECT_FALSE(page.Write());
    EXPECT_EQ(page.kept[2], 300);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"IP地址超出范围(0～255)"}));
    EXPECT_TRUE(Pdus().empty());

    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::SetIp(page, kKeptId, 0x0A002C01));
    ASSERT_TRUE(page.Write());
    EXPECT_EQ(page.kept[2], 44);
    EXPECT_EQ(sim.GetRegs(0, 2), (std::vector<uint16_t>{0x0A00, 0x2C01}));

    // Without the address last shown the control wins: an octet set behind it gives way.
    page.taken[1] = 256;
    ASSERT_TRUE(page.Write());
    EXPECT_EQ(page.taken[1], 0);
}

TEST_F(AddressField, TheTemplateTakesTheLabelAndAnIpAddressControl) {
    const CPageFields f(page);
    for (int id : {kKeptId, kTakenId, kLongId}) {
        SCOPED_TRACE(id);
        const DlgControl c = f.Control(id);
        EXPECT_EQ(c.kind, WndKind::IpAddress);
        EXPECT_EQ(c.id, id);
    }
    EXPECT_EQ(f.Label(kKeptId), "IP地址");
    EXPECT_EQ(f.Label(kLongId), "首选DNS");
}

}  // namespace
