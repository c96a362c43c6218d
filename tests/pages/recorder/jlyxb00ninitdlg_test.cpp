// The option-set page of the XT00 recorder against the simulator: the read and
// what it shows, the frame "初始化" sends after the model check of a fresh
// read, the instrument's refusal, the time-out on serial and Ethernet links,
// and the rules between the channel counts.
#include <gtest/gtest.h>

#include "core/types/typerow.h"
#include "pages/recorder/jlyxb00ninitdlg.h"
#include "platform/headless.h"
#include "tests/support/initfixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<CString>;

constexpr TypeId kXt00 = TypeId::XT00;
constexpr long long kOpened = 2000;
// Seventeen option bytes in the order of the frame. Byte i belongs to the control kOptionIds[i],
// so the 32 at index 11 is what list 1104 shows. A new option has to go in at the same index in
// both tables.
const Bytes kDefaults = {1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 32, 0, 0, 12, 0, 0};
const int kOptionIds[] = {1098, 1099, 1100, 1101, 1102, 1103, 1111, 1112, 1113,
                          1108, 1105, 1104, 1109, 2061, 1110, 2060, 1106};

// The read reply behind its function code.
Bytes OptionSet(uint8_t status, TypeId model, const Bytes& options, const Bytes& mac, const std::string& vendor) {
    // The body is 3 head bytes, 17 options, 6 MAC bytes, 2 zeros and the 64-byte name, 92 in all.
    // The vendor text may have at most 64 bytes, because it is copied into a buffer of that size;
    // a shorter one leaves zeros behind it.
    Bytes r = {status, 0, sim::InstrumentSim::ModelIdBytes(IndexOf(model)).second};
    r.insert(r.end(), options.begin(), options.end());
    r.insert(r.end(), mac.begin(), mac.end());
    r.resize(r.size() + 2, 0);
    Bytes name(64, 0);
    std::copy(vendor.begin(), vendor.end(), name.begin());
    r.insert(r.end(), name.begin(), name.end());
    return r;
}

// The write request as the instrument must receive it (no address).
Bytes WriteFrame(const Bytes& options, const std::string& vendor) {
    // Two head bytes, 17 options, ten zeros and the 64-byte name make 93 bytes. The ten bytes
    // before the name stay zero even after a read that gave a MAC.
    Bytes f = {0x42, 0xFF};
    f.insert(f.end(), options.begin(), options.end());
    f.resize(f.size() + 10, 0);
    Bytes name(64, 0);
    std::copy(vendor.begin(), vendor.end(), name.begin());
    f.insert(f.end(), name.begin(), name.end());
    return f;
}

class Xt00InitPage : public InitPageTest {
protected:
    void SetUp() override {
        InitPageTest::SetUp();
        // Every test starts with an instrument that accepts the read, reports the right model and
        // has the defaults; a test that needs another answer replaces it before its click.
        init->SetOptionSetReply(OptionSet(0, kXt00, kDefaults, Bytes(6, 0), ""));
    }
    bool Enabled(int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }

    CJlyXB00NInitDlg page;
};

TEST_F(Xt00InitPage, OpensByFunctionWithItsDefaults) {
    Open(page, kXt00, "V5.00");
    EXPECT_EQ(static_cast<CButton*>(page.GetDlgItem(1695))->GetCheck(), BST_CHECKED);
    EXPECT_FALSE(Enabled(1691));
    for (int id : kOptionIds) EXPECT_EQ(Enabled(id), id != 2061) << id;
    // Each list's selected index equals its option byte, except in 1103, where byte 1 is shown as
    // entry 0.
    for (size_t i = 0; i < kDefaults.size(); ++i)
        if (kOptionIds[i] != 1103) {
            EXPECT_EQ(Selection(page, kOptionIds[i]), kDefaults[i]) << kOptionIds[i];
        }
    EXPECT_EQ(Selection(page, 1103), 0);  // "有"

    ASSERT_TRUE(headless::Click(page, 1089));
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x41, 0xFF}, WriteFrame(kDefaults, "")}));
    // One entry per frame: the read still runs under the old time-out, the write under 36000, and
    // once it is over the page leaves 4000.
    EXPECT_EQ(Timeouts(), (std::vector<long long>{kOpened, 36000}));
    EXPECT_EQ(Timeout(), 4000);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
    EXPECT_TRUE(Enabled(1089));
}

TEST_F(Xt00InitPage, ReadShowsTheOptionSetTheMacAndTheVendor) {
    Open(page, kXt00, "V5.00");
    const Bytes options = {0, 1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 20, 3, 7, 24, 12, 2};
    init->SetOptionSetReply(OptionSet(0, kXt00, options, {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F}, "厂商ABC"));
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_TRUE(Boxes().empty());
    const char* kMac[] = {"0A", "1B", "2C", "3D", "4E", "5F"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(page, 1515 + i), kMac[i]);
    EXPECT_EQ(Text(page, 1692), "厂商ABC");
    EXPECT_TRUE(Enabled(2061));  // custom screens
    EXPECT_EQ(page.m_nEthernet, 0);

    // written back as read
    Clear();
    // The instrument now answers with other options and a blank name. Initialising reads again for
    // the model check, and the expected frame shows that this second answer does not replace what
    // the page holds.
    init->SetOptionSetReply(OptionSet(0, kXt00, kDefaults, Bytes(6, 0), ""));
    ASSERT_TRUE(headless::Click(page, 1089));
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x41, 0xFF}, WriteFrame(options, "厂商ABC")}));
}

TEST_F(Xt00InitPage, CodesNoListHoldsAreWrittenBackUnchanged) {
    Open(page, kXt00, "V5.00");
    Bytes options = kDefaults;
    options[10] = 3;   // a memory size the list does not hold
    options[16] = 9;   // an OEM type
    init->SetOptionSetReply(OptionSet(0, kXt00, options, Bytes(6, 0), ""));
    ASSERT_TRUE(headless::Click(page, 1087));
    // No entry matches code 3, so the list shows no choice. The frame below still carries the 3,
    // so the write cannot be built from the list's index alone.
    EXPECT_EQ(Selection(page, 1105), -1);
    Clear();
    ASSERT_TRUE(headless::Click(page, 1089));
    ASSERT_EQ(Frames().size(), 2u);
    EXPECT_EQ(Frames()[1], WriteFrame(options, ""));
}

TEST_F(Xt00InitPage, ARefusalIsShownAndNothingChanges) {
    Open(page, kXt00, "V5.00");
    // The refused reply carries other values, so a page that stored it would show 1 in place of 32
    // and a MAC of 11.
    init->SetOptionSetReply(OptionSet(1, kXt00, Bytes(17, 1), Bytes(6, 0x11), "X"));
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Boxes(), Texts{"仪表拒绝操作(状态1)"});
    EXPECT_EQ(page.m_nAiCount, 32);
    EXPECT_EQ(Text(page, 1515), "");

    Clear();
    ASSERT_TRUE(headless::Click(page, 1089));
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x41, 0xFF}}));  // no write
    EXPECT_EQ(Boxes(), Texts{"仪表拒绝操作(状态1)"});
    EXPECT_EQ(Timeout(), kOpened);
}

TEST_F(Xt00InitPage, AnotherModelIsNotWritten) {
    Open(page, kXt00, "V5.00");
    // Status and options are as in a good run, so the model byte by itself must stop the write.
    init->SetOptionSetReply(OptionSet(0, TypeId::XD00, kDefaults, Bytes(6, 0), ""));
    ASSERT_TRUE(headless::Click(page, 1089));
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x41, 0xFF}}));
    EXPECT_EQ(Boxes(), Texts{TypeRowOf(kXt00).mismatch});
}

TEST_F(Xt00InitPage, VendorNameOfSixtyThreeBytesLeavesTheLastByteZero) {
    Open(page, kXt00, "V5.00");
    const std::string name(63, 'v');
    ASSERT_TRUE(headless::Type(page, 1692, name.c_str()));
    ASSERT_TRUE(headless::Click(page, 1089));
    ASSERT_EQ(Frames().size(), 2u);
    const Bytes f = Frames()[1];
    ASSERT_EQ(f.size(), 93u);  // 94 with the address
    EXPECT_EQ(Bytes(f.begin() + 29, f.begin() + 92), Bytes(name.begin(), name.end()));
    EXPECT_EQ(f[92], 0);
}

// The instrument may give a name that fills its 64 bytes: shown as read, it cannot go back, and
// the initialisation asks for a shorter one before anything is sent.
TEST_F(Xt00InitPage, AVendorNameReadWithoutItsEndingZeroIsRefusedOnInitialising) {
    Open(page, kXt00, "V5.00");
    const std::string name(64, 'w');
    init->SetOptionSetReply(OptionSet(0, kXt00, kDefaults, Bytes(6, 0), name));
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Text(page, 1692), name.c_str());
    Clear();
    ASSERT_TRUE(headless::Click(page, 1089));
    EXPECT_EQ(Boxes(), Texts{"请输入不超过63个字符。"});
    EXPECT_TRUE(Frames().empty());
}

TEST_F(Xt00InitPage, OrderCodeModeLocksTheListsAndSendsThemAsTheyStand) {
    Open(page, kXt00, "V5.00");
    // The choice has to be made before the click on 1694, which locks the lists. It becomes byte 4
    // of the frame, while the text typed into 1691 changes nothing in it.
    ASSERT_TRUE(headless::Pick(page, 1102, 1));
    ASSERT_TRUE(headless::Click(page, 1694));
    for (int id : kOptionIds) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(1691));
    ASSERT_TRUE(headless::Type(page, 1691, "whatever"));
    ASSERT_TRUE(headless::Click(page, 1089));
    Bytes options = kDefaults;
    options[4] = 1;
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x41, 0xFF}, WriteFrame(options, "")}));
    EXPECT_TRUE(Boxes() == Texts{"初始化成功"});
}

TEST_F(Xt00InitPage, ChannelCountsExcludeEachOther) {
    Open(page, kXt00, "V5.00");
    // The later choice wins: a 2 in 1109 pulls 1104 from 30 down to 24, and a 30 in 1104 then sets
    // 1109 back to 0.
    ASSERT_TRUE(headless::Pick(page, 1104, 30));
    ASSERT_TRUE(headless::Pick(page, 1109, 2));
    EXPECT_EQ(Selection(page, 1104), 24);
    EXPECT_EQ(Selection(page, 1109), 2);
    ASSERT_TRUE(headless::Pick(page, 1104, 30));
    EXPECT_EQ(Selection(page, 1109), 0);
    EXPECT_EQ(Selection(page, 1104), 30);

    ASSERT_TRUE(headless::Pick(page, 1108, 1));
    EXPECT_TRUE(Enabled(2061));
    ASSERT_TRUE(headless::Pick(page, 2061, 40));
    // Turning 1108 off locks 2061 and also clears its 40, so that no number stays behind in a
    // locked list.
    ASSERT_TRUE(headless::Pick(page, 1108, 0));
    EXPECT_FALSE(Enabled(2061));
    EXPECT_EQ(Selection(page, 2061), 0);
}

TEST_F(Xt00InitPage, EthernetLeavesTheTimeoutAlone) {
    UseTcpLink();
    Open(page, kXt00, "V5.00");
    // Both frames must run under whatever time-out the link had at the start, without the 36000
    // and 4000 of the serial case.
    const long long before = Timeout();
    ASSERT_TRUE(headless::Click(page, 1089));
    EXPECT_EQ(Frames().size(), 2u);
    EXPECT_EQ(Timeouts(), (std::vector<long long>{before, before}));
    EXPECT_EQ(Timeout(), before);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
}

}  // namespace
