// The flow-page base on a single-block page of its own: the model check on
// register 39, one read and one write of the block with a buffer as long as
// the block needs, the write button the page names, and a failed read that
// leaves the controls as they were.
#include <gtest/gtest.h>

#include <vector>

#include "core/types/typerow.h"
#include "pages/flow/flowpage.h"
#include "platform/headless.h"
#include "tests/support/pagesimfixture.h"

namespace {

using Pdu = std::vector<uint8_t>;

constexpr UINT kPageId = 9811;
constexpr int kStart = 200, kCount = 40;  // longer than a 60-byte buffer could carry
constexpr int kList = 2101, kEdit = 2102;

class BlockPage : public CFlowPage {
public:
    BlockPage() : CFlowPage(kPageId) {
        DlgTemplate t;
        t.id = kPageId;
        t.caption = "测试";
        t.cx = 200;
        t.cy = 100;
        t.controls = {DropList(kList, {"关闭", "开启"}).At(10, 10, 60, 100), EditBox(kEdit).At(10, 30, 60, 12),
                      PushButton(1087, "读取").At(100, 10, 40, 14), PushButton(1022, "写入").At(100, 30, 40, 14),
                      PushButton(1023, "其它").At(100, 50, 40, 14)};
        RegisterDlgTemplate(t);
    }
    void DescribeExchange(CPagePlan& plan) override {
        CRegBlock& b = plan.Block(kStart, kCount);
        b.List(kStart, m_onoff, "onoff", "定量控制", kList);
        b.Float(kStart + kCount - 2, m_sum, "sum", "控制值", kEdit);
    }
    int m_onoff = -1;
    float m_sum = 0.0f;
};

class FlowPageBase : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::GK00);
        Show(page);
        ClearRequests();
    }
    BlockPage page;
};

TEST_F(FlowPageBase, ReadsAndWritesTheBlockAfterTheCheckOnRegister39) {
    sim.SetReg(kStart, 1);
    sim.SetFloat(kStart + kCount - 2, 12.5f);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Selection(page, kList), 1);
    EXPECT_EQ(Text(page, kEdit), "12.5");

    sim.SetReg(kStart, 0);
    sim.SetFloat(kStart + kCount - 2, 0.0f);
    ASSERT_TRUE(headless::Click(page, 1023));  // not this page's write button
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetReg(kStart), 1);
    EXPECT_FLOAT_EQ(sim.GetFloat(kStart + kCount - 2), 12.5f);
    const std::vector<Pdu> sent = Pdus();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], ModelCheckPdu(39));
    EXPECT_EQ(sent[1], ReadPdu(kStart, kCount));
    EXPECT_EQ(sent[2], ModelCheckPdu(39));
    EXPECT_EQ(sent[3].size(), static_cast<size_t>(6 + 2 * kCount));
}

TEST_F(FlowPageBase, FailedReadLeavesTheControls) {
    sim.SetReg(kStart, 1);
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1});
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Selection(page, kList), -1);
    EXPECT_EQ(&page.Type(), &TypeRowOf(TypeId::GK00));
}

}  // namespace
