// The rail-mount page scheme with a block that does not follow its select
// register (as the loop pages have it: select 110, block from 140): both
// directions select first and exchange the block after, and a failed select
// sends nothing more.
#include <gtest/gtest.h>

#include <vector>

#include "core/types/typeid.h"
#include "pages/controller/bqcfgpage.h"
#include "platform/headless.h"
#include "tests/support/pagesimfixture.h"

namespace {

using Pdu = std::vector<uint8_t>;

constexpr UINT kTestPageId = 9811;
constexpr int kEdit0 = 2001, kEdit1 = 2002;

class LoopLikePage : public CBqCfgPage {
public:
    LoopLikePage() : CBqCfgPage(kTestPageId, true) {
        DlgTemplate t;
        t.id = kTestPageId;
        t.caption = "测试";
        t.cx = 200;
        t.cy = 100;
        t.controls = {EditBox(kEdit0).At(10, 10, 60, 12), EditBox(kEdit1).At(10, 30, 60, 12),
                      PushButton(1087, "读取").At(100, 10, 40, 14), PushButton(1022, "写入").At(100, 30, 40, 14)};
        RegisterDlgTemplate(t);
    }
    void DescribeExchange(CPagePlan& plan) override {
        SelectLoopAt(plan, 110, 140, 3, 2, [this](CRegBlock& b, int i) {
            b.Word(140, m_ti[i], nullptr, ItemLabel("回路%d：", i + 1, "积分时间"), i == 0 ? kEdit0 : kEdit1);
            b.Zero(141);
            b.Zero(142);
        });
    }
    int m_ti[2] = {0, 0};
};

class BqScheme : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::BQ30);
        // The loop select alone: 140.. stay one block, so a failed read shows loop 2's last write.
        sim.AddSelectBank(110, 1, 2);
        Show(page);
        ClearRequests();
    }
    LoopLikePage page;
};

TEST_F(BqScheme, BlockAwayFromItsSelectRegisterGoesOutAfterTheSelect) {
    ASSERT_TRUE(headless::Type(page, kEdit0, "300"));
    ASSERT_TRUE(headless::Type(page, kEdit1, "65535"));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ReadPdu(39, 1),
                                        {0x10, 0, 110, 0, 1, 2, 0, 0},
                                        {0x10, 0, 140, 0, 3, 6, 0x01, 0x2C, 0, 0, 0, 0},
                                        {0x10, 0, 110, 0, 1, 2, 0, 1},
                                        {0x10, 0, 140, 0, 3, 6, 0xFF, 0xFF, 0, 0, 0, 0}}));

    ClearRequests();
    sim.InjectFault({sim::Fault::kException, 2, 50, 0x10, 1});  // the select of loop 2
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ReadPdu(39, 1), {0x10, 0, 110, 0, 1, 2, 0, 0}, ReadPdu(140, 3),
                                        {0x10, 0, 110, 0, 1, 2, 0, 1}}));
    EXPECT_EQ(Boxes().back(), "仪表返回异常码2");
    EXPECT_EQ(page.m_ti[0], 0xFFFF);  // the last write left loop 2's value at 140
    EXPECT_EQ(Text(page, kEdit0), "65535");
    EXPECT_TRUE(page.GetDlgItem(1087)->IsWindowEnabled());
}

TEST_F(BqScheme, ValueTooBigForItsRegisterNamesTheItem) {
    ASSERT_TRUE(headless::Type(page, kEdit1, "65536"));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"回路2：积分时间超出范围(0～65535)"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ReadPdu(39, 1)}));
}

}  // namespace
