// The read, write and initialise page against the simulator: registers 0 to 29
// read and written back unchanged (a type the list lacks included), a type
// list with nothing chosen refused before anything goes out, and the 528-byte
// image in eleven chunks from address 128, stopping at a failed one.
#include <gtest/gtest.h>


#include "core/rwdlg.h"
#include "platform/headless.h"
#include "tests/support/initfixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<CString>;

// The default image: six tables, all 0 but these runs (100000 is 00 01 86 A0).
Bytes DefaultImage() {
    Bytes image(528, 0);
    auto put = [&](size_t at, const Bytes& run) { std::copy(run.begin(), run.end(), image.begin() + at); };
    const Bytes big = {0x00, 0x01, 0x86, 0xA0};
    put(0, {3, 0, 0, 5, 5, 5});
    put(13, {0x01, 0x86, 0xA0});
    put(37, {3, 0, 0, 1});
    for (size_t at : {129u, 148u, 167u}) put(at, {1, 0, 3, 5, 5, 0, 0x00, 0x01, 0x86, 0xA0});
    for (size_t at : {258u, 274u, 290u, 322u, 334u}) put(at, {5, 5});
    put(353, Bytes(15, 5));
    put(368, {0, 0, 0x27, 0x95});
    for (size_t i = 0; i < 13; ++i) put(376 + 4 * i, big);
    put(429, {5, 5, 5, 5});
    for (size_t i = 0; i < 4; ++i) put(433 + 4 * i, big);
    put(465, {0x01, 0x86, 0xA0});
    for (size_t at : {472u, 482u, 492u, 502u}) put(at, {5, 5, 0x00, 0x01, 0x86, 0xA0});
    put(512, {5, 5});
    return image;
}

class RwdlgTest : public InitPageTest {
protected:
    CRwdlg page;
};

TEST_F(RwdlgTest, ReadsAndWritesRegistersZeroToTwentyNine) {
    Open(page, TypeId::ZC00Acq, "");  // the type's id registers first: register 29 is one of the page's
    sim.SetReg(0, 4);
    sim.SetReg(1, 12);
    sim.SetReg(2, 30);  // no entry of the list: kept
    for (int r = 3; r < 30; ++r) sim.SetReg(static_cast<uint16_t>(r), 0xEEEE);
    sim.SetFloat(9, 20.0f);
    sim.SetFloat(11, 4.0f);
    sim.SetFloat(19, -1.5f);
    sim.SetFloat(28, 0.1f);  // goes back with its exact bits, not as the text shown
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Pdus(), (std::vector<Bytes>{{0x03, 0x00, 0x00, 0x00, 0x1E}}));
    EXPECT_EQ(page.m_nType1, 4);
    EXPECT_EQ(page.m_nType3, 30);
    EXPECT_EQ(Selection(page, 1083), 12);
    EXPECT_EQ(Selection(page, 1084), -1);
    EXPECT_EQ(Text(page, 1082), "20");
    EXPECT_EQ(Text(page, 1088), "-1.5");
    EXPECT_EQ(page.m_fAlarm3, 0.1f);

    // Written back as read, the registers the page does not hold as 0.
    Bytes want = {0x10, 0x00, 0x00, 0x00, 0x1E, 0x3C};
    for (int r = 0; r < 30; ++r) {
        const bool held = r < 3 || (r >= 9 && r < 21) || r >= 24;
        const uint16_t v = held ? sim.GetReg(static_cast<uint16_t>(r)) : 0;
        want.push_back(static_cast<uint8_t>(v >> 8));
        want.push_back(static_cast<uint8_t>(v & 0xFF));
    }
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, 1022));
    ASSERT_EQ(Pdus().size(), 1u);
    EXPECT_EQ(Pdus()[0], want);
    EXPECT_EQ(sim.GetRegs(3, 6), std::vector<uint16_t>(6, 0));
    EXPECT_EQ(Boxes(), Texts{"写入成功"});
}

TEST_F(RwdlgTest, AListWithNothingChosenStopsTheWrite) {
    Open(page, TypeId::ZC00Acq, "");
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(sim.RequestCount(), 0u);
    EXPECT_EQ(Boxes(), Texts{"请选择第一通道信号类型"});
}

TEST_F(RwdlgTest, InitialisesInElevenChunks) {
    Open(page, TypeId::ZC00Acq, "");
    ASSERT_TRUE(headless::Click(page, CRwdlg::kInitButton));
    std::vector<std::pair<int, int>> want;
    for (int i = 0; i < 10; ++i) want.emplace_back(128 + 50 * i, 50);
    want.emplace_back(628, 28);
    EXPECT_EQ(Chunks(), want);
    EXPECT_EQ(sim.Requests().back().size(), 34u + 2u);  // request length 34 and the CRC
    EXPECT_EQ(init->Memory(128, 528), DefaultImage());
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
    EXPECT_EQ(Timeout(), 2000u);
}

TEST_F(RwdlgTest, AFailedChunkEndsTheImageAndTheButtonsComeBack) {
    Open(page, TypeId::ZC00Acq, "");
    sim::Fault f;
    f.kind = sim::Fault::kSilence;
    f.function = 0x42;
    f.skip = 4;
    sim.InjectFault(f);
    ASSERT_TRUE(headless::Click(page, CRwdlg::kInitButton));
    EXPECT_EQ(sim.RequestCount(), 5u);
    EXPECT_EQ(Boxes(), Texts{"与仪表通讯超时"});
    for (int id : {1087, 1022, 1089}) EXPECT_TRUE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
}

}  // namespace
