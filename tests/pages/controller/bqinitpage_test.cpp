// The rail-mount initialisation pages against the simulator: the one frame of
// counts and switches, the long read time-out it goes out under and the four
// seconds the port keeps afterwards, on success and on failure.
#include <gtest/gtest.h>

#include "core/types/typeid.h"
#include "pages/controller/bq30initdlg.h"
#include "pages/controller/bq60initdlg.h"
#include "platform/headless.h"
#include "tests/support/initfixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<CString>;

// Each test opens one page for a model, clicks 1089, then compares the recorded frames, time-outs
// and message boxes. The bq30 page serves both BQ10 and BQ30.
class BqInitPages : public InitPageTest {
protected:
    // The control must exist on the page, since the pointer is used unchecked; a missing one is
    // tested by comparing GetDlgItem with nullptr.
    bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }

    BQ30InitDlg bq30;
    BQ60InitDlg bq60;
};

TEST_F(BqInitPages, Bq30DefaultsGoOutUnderTheLongTimeout) {
    Open(bq30, TypeId::BQ30, "V5.00");
    EXPECT_TRUE(Enabled(bq30, 2005));
    ASSERT_TRUE(headless::Click(bq30, 1089));
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFF, 4, 4, 4, 4, 1, 0, 1, 0}}));
    // The braces make a list of one element, so exactly one time-out of 36000 is expected, not
    // 36000 entries.
    EXPECT_EQ(Timeouts(), std::vector<long long>{36000});
    EXPECT_EQ(Timeout(), 4000);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
    EXPECT_TRUE(Enabled(bq30, 1089));
}

TEST_F(BqInitPages, Bq30ListsInFrameOrder) {
    Open(bq30, TypeId::BQ30, "V5.00");
    // Pairs of control id and list index, in the order of the bytes after 0x42, 0xFF. Each index
    // differs from the default, so a list that is ignored shows up: 2006 sends 8 instead of 4.
    const std::pair<int, int> kPicks[] = {{2006, 8}, {1105, 0}, {1106, 3}, {2005, 2},
                                          {1099, 0}, {1101, 1}, {2008, 0}, {2007, 1}};
    for (const auto& [id, index] : kPicks) ASSERT_TRUE(headless::Pick(bq30, id, index)) << id;
    ASSERT_TRUE(headless::Click(bq30, 1089));
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFF, 8, 0, 3, 2, 0, 1, 0, 1}}));
}

TEST_F(BqInitPages, Bq10HasNoLoops) {
    Open(bq30, TypeId::BQ10, "V5.00");
    EXPECT_FALSE(Enabled(bq30, 2005));
    EXPECT_EQ(Selection(bq30, 2005), 0);
    ASSERT_TRUE(headless::Click(bq30, 1089));
    // The fourth count is 0 where BQ30 sends 4, matching the disabled list at entry 0.
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFF, 4, 4, 4, 0, 1, 0, 1, 0}}));
}

TEST_F(BqInitPages, Bq60DefaultsAndItsFixedRecording) {
    Open(bq60, TypeId::BQ60, "V5.00");
    EXPECT_FALSE(Enabled(bq60, 1099));
    EXPECT_EQ(bq60.GetDlgItem(2005), nullptr);
    ASSERT_TRUE(headless::Click(bq60, 1089));
    // With no list 2005 on this page, the fourth count still goes out as 0, so the later bytes
    // keep their places.
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFF, 3, 4, 3, 0, 1, 0, 1, 0}}));
    EXPECT_EQ(Timeouts(), std::vector<long long>{36000});
    EXPECT_EQ(Timeout(), 4000);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
}

TEST_F(BqInitPages, AFailedFrameRestoresTheTimeoutAndTheButton) {
    Open(bq60, TypeId::BQ60, "V5.00");
    sim::Fault f;
    f.kind = sim::Fault::kException;
    f.param = 4;
    // Matches the first byte of the initialisation frame, so the exception answers that request.
    f.function = 0x42;
    sim.InjectFault(f);
    ASSERT_TRUE(headless::Click(bq60, 1089));
    EXPECT_EQ(Boxes(), Texts{"仪表返回异常码4"});
    EXPECT_EQ(Timeout(), 4000);
    EXPECT_TRUE(Enabled(bq60, 1089));
}

}  // namespace
