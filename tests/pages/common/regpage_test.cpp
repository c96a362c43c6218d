// A click describes the page once: a read runs and shows one plan; a write takes the controls
// through the plan it sends, and describes again only when the take changed a value (a count
// that chooses the layout), so what goes out is what the controls now say.
#include <gtest/gtest.h>

#include <vector>

#include "core/types/typeid.h"
#include "pages/common/regpage.h"
#include "platform/combobox.h"
#include "platform/dlgtemplate.h"
#include "tests/support/pagesimfixture.h"

namespace {

constexpr UINT kTemplate = 9901;
constexpr int kCountList = 100;
constexpr int kFirstEdit = 201;

// A count (list "1".."3") in register 10, then that many values in registers 20...
class CountPage : public CRegPage {
public:
    CountPage() : CRegPage(kTemplate) {
        DlgTemplate t;
        t.id = kTemplate;
        t.cx = 200;
        t.cy = 100;
        t.controls.push_back(DropList(kCountList, {"1", "2", "3"}).At(4, 4, 40, 60));
        for (int i = 0; i < 3; ++i) t.controls.push_back(EditBox(kFirstEdit + i).At(4, 20 + 14 * i, 40, 12));
        RegisterDlgTemplate(t);
        m_bCheckModel = false;
    }
    void DescribeExchange(CPagePlan& plan) override {
        ++described;
        plan.Block(10, 1).List(10, count, "count", "个数", kCountList);
        plan.Loop(count + 1, [this](CPagePlan& item, int i) {
            item.Block(20 + i, 1).Word(20 + i, value[i], "value", "数值", kFirstEdit + i);
        });
    }
    int count = 0;
    int value[3] = {1, 2, 3};
    int described = 0;
};

std::vector<uint8_t> WritePdu(int reg, int v) {
    return {0x10, 0, static_cast<uint8_t>(reg), 0, 1, 2, static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

class OncePerClick : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::KM00);
        Show(page);
        ClearRequests();
        headless::ClearMessageBoxes();
        page.described = 0;
    }
    CountPage page;
};

TEST_F(OncePerClick, AReadRunsAndShowsOnePlan) {
    sim.SetReg(10, 1);
    sim.SetReg(20, 7);
    page.OnRead();
    EXPECT_EQ(page.described, 1);
    EXPECT_EQ(Pdus(), (std::vector<std::vector<uint8_t>>{ReadPdu(10, 1), ReadPdu(20, 1)}));
    EXPECT_EQ(Text(page, kFirstEdit), "7");
    EXPECT_EQ(Selection(page, kCountList), 1);
}

TEST_F(OncePerClick, AWriteDescribesAgainOnlyWhenTheTakeChangedAValue) {
    struct Case {
        const char* what;
        int chosen;                  // entry of the count list
        const char* first;           // text of the first value
        int descriptions;
        std::vector<std::vector<uint8_t>> sent;
        const char* box;
    };
    const Case cases[] = {
        {"nothing changed", 0, "1", 1, {WritePdu(10, 0), WritePdu(20, 1)}, "写入成功"},
        {"a value changed", 0, "9", 2, {WritePdu(10, 0), WritePdu(20, 9)}, "写入成功"},
        {"the count changed", 2, "9", 2, {WritePdu(10, 2), WritePdu(20, 9), WritePdu(21, 2), WritePdu(22, 3)},
         "写入成功"},
        {"no number", 2, "x", 1, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page.count = 0;
        page.value[0] = 1;
        page.UpdateData(FALSE);
        static_cast<CComboBox*>(page.GetDlgItem(kCountList))->SetCurSel(c.chosen);
        page.SetDlgItemText(kFirstEdit, c.first);
        ClearRequests();
        headless::ClearMessageBoxes();
        page.described = 0;
        page.OnWrite();
        EXPECT_EQ(page.described, c.descriptions);
        EXPECT_EQ(Pdus(), c.sent);
        if (c.box) {
            EXPECT_EQ(Boxes(), std::vector<CString>{c.box});
        } else {
            EXPECT_EQ(Boxes().size(), 1u);  // the data exchange's own message
        }
    }
}

}  // namespace
