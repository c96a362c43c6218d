// The LED indicator, volume and heat meter, patrol meter and simple
// regulator initialisation pages against the simulator: for each page and
// version the frames the instrument receives (bytes, lengths, order), the
// read time-out each one arrives under and the one the port keeps
// afterwards, from an order code and from the function lists; failures
// part-way, and the refusals that send nothing.
#include <gtest/gtest.h>

#include "core/types/typeid.h"
#include "pages/led/ledrjyinitdlg.h"
#include "pages/led/ledrlinitdlg.h"
#include "pages/led/ledspidinitdlg.h"
#include "pages/led/ledx1init.h"
#include "pages/led/ledx2initdlg.h"
#include "pages/led/ledxj4initdlg.h"
#include "pages/led/ledxjinitdlg.h"
#include "platform/headless.h"
#include "tests/support/initfixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using ChunkList = std::vector<std::pair<int, int>>;
using Texts = std::vector<CString>;
using Times = std::vector<long long>;

constexpr long long kOpened = 2000;  // the port's read time-out after opening
// Pages that raise the time-out leave this value behind, not the one they found. A final kBack
// therefore shows that the page changed the time-out, and a final kOpened that it did not.
constexpr long long kBack = 4000;

// Parameter images as the instrument must receive them before any patch.
const char kRbImage[] =
    "03 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 1B 00 07 00 00 00 01 03 E8 00 00 03 E8 00 00 03"
    "E8 00 00 FF 06 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 32 00 05 00 00 00 00 00 32 00 05"
    "00 00 00 00 00 32 00 05 00 00 00 00 00 32 00 05 00 03 E8 00 00 00 00 00 03 E8 00 00 03 E8 00 00"
    "03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 00 00 00 00 00 00 00 00";
// 138 bytes, sent as 50, 50 and 38. The second channel repeats the first one's layout 23 bytes
// further on: the decimals are at 17 and 40, the range limits at 23 and 46.
const char kRcImage[] =
    "03 00 00 01 00 01 00 00 00 00 00 00 00 00 00 00 1B 00 07 00 00 00 01 03 E8 00 00 03 E8 00 00 03"
    "E8 00 00 FF 06 03 E8 1B 00 07 00 00 00 01 03 E8 00 00 03 E8 00 00 03 E8 00 00 FF 06 03 E8 00 00"
    "00 00 00 00 00 32 00 05 00 00 00 00 00 32 00 05 00 00 00 00 00 32 00 05 00 00 00 00 00 32 00 05"
    "00 03 E8 00 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8"
    "00 00 00 00 00 00 00 00 00 00";
// The volume meter has two separate images: these 49 bytes go to 0x26, the 30 bytes of the next
// one to 0x120.
const char kVolRangeImage[] =
    "1B 01 01 01 02 0A 0D 0E 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 00 00 32 00 0A 00 00 32 00 0A 00"
    "00 32 00 0A 00 00 32 00 0A 03 E8 00 00 03 E8 00 00";
const char kVolFunctionImage[] =
    "03 00 00 01 00 00 00 00 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00";
// 222 bytes with three channel records of 16 bytes at 12, 28 and 44. In a record, byte 3 holds the
// decimals, bytes 8 to 11 the upper limit and bytes 12 to 15 the lower one, high byte first.
const char kHeatImage[] =
    "03 00 00 01 00 00 00 00 00 00 00 00 1B 01 07 03 01 01 00 00 00 01 86 A0 00 00 00 00 1B 01 07 03"
    "01 01 00 00 00 01 86 A0 00 00 00 00 1B 01 02 03 01 01 00 00 00 01 86 A0 00 00 00 00 00 01 01 00"
    "00 00 00 00 00 00 00 00 00 01 01 00 00 00 00 00 00 00 00 00 00 00 02 01 00 01 86 A0 00 00 00 00"
    "00 01 86 A0 00 00 00 00 05 01 00 01 86 A0 00 00 00 00 05 01 00 01 86 A0 00 00 00 00 05 01 00 01"
    "86 A0 00 00 00 00 05 01 00 01 86 A0 00 00 00 00 05 01 00 02 02 16 19 01 01 01 01 00 00 05 01 05"
    "05 05 05 05 03 03 00 00 27 95 00 00 00 00 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01"
    "86 A0 00 01 86 A0 00 01 86 A0 05 05 05 05 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0";

// The test framework builds a new fixture for each test, so the pages start from their
// constructors' values. Within one test a page keeps its state between presses, which several
// tests below rely on.
class MeterInitPages : public InitPageTest {
protected:
    // A failed exchange (exception 3) leaves "初始化" enabled and the read time-out at 4 s.
    void ExpectFailureSetsTheTimeoutBack(CWnd& page) {
        Clear();
        // The successful run before this has already left 4 s on the port. Without going back to 2
        // s first, the check below would pass even if a failed exchange restored nothing.
        main.m_comm[0].SetReadTimeout(kOpened);
        sim.InjectFault(ExceptionFault(3));
        Click(page, 1089);
        EXPECT_EQ(Boxes(), Texts{"仪表返回异常码3"});
        EXPECT_EQ(Timeout(), kBack);
        EXPECT_TRUE(Enabled(page, 1089));
    }

    CLedx1Init rb;
    CLedx2InitDlg rc;
    CLedRjyInitDlg vol;
    CLedRLInitDlg heat;
    CLedXjInitDlg xj;
    CLedXJ4InitDlg xj4;
    LedsPidInitDlg spid;
};

// ---- single-loop indicator -----------------------------------------------------------------

TEST_F(MeterInitPages, SingleLoopIndicatorImageFromAnOrderCode) {
    // The version picks the way out: with V4.00 the page writes a parameter image in chunks, with
    // V5.00 it sends the settings in one frame of function 0x42. The patrol meters use the frame
    // with V3.00 too.
    Open(rb, TypeId::RB00, "V4.00");
    Type(rb, 1691, "DUZ-RB00A-27-X/X/3/D3/");
    Type(rb, 1692, "-10.5");
    Type(rb, 1693, "150.25");
    Pick(rb, 1696, 2);
    Click(rb, 1089);

    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
    // 120 bytes in pieces of at most 50. The address moves on by one per byte: 0x140 + 50 = 0x172,
    // and 0x172 + 50 = 0x1A4.
    EXPECT_EQ(Chunks(), (ChunkList{{0x140, 50}, {0x172, 50}, {0x1A4, 20}}));
    EXPECT_EQ(Timeouts(), Times(3, kOpened));
    EXPECT_EQ(Timeout(), kOpened);
    Bytes want = Hex(kRbImage);
    Patch(want, 8, {0, 2, 1, 1, 1});  // communication, four relays, 1, break display, printing
    want[17] = 2;
    // Limits are scaled by the chosen decimals and stored as signed 16-bit numbers, high byte
    // first, upper limit before lower: 150.25 with two decimals becomes 15025, or 0x3AB1.
    Patch(want, 23, {0x3A, 0xB1, 0xFB, 0xE6});  // 15025, -1050
    // four alarm records: kinds 2, 2, 1, 1, values 400, 300, 200, 100
    Patch(want, 48, {2, 0, 0, 0, 0x01, 0x90});
    Patch(want, 56, {2, 0, 0, 0, 0x01, 0x2C});
    Patch(want, 64, {1, 0, 0, 0, 0x00, 0xC8});
    Patch(want, 72, {1, 0, 0, 0, 0x00, 0x64});
    EXPECT_EQ(init->Memory(0x140, 120), want);
    // The settings read from the code are also shown in the lists, so a later press by function
    // starts from them.
    EXPECT_EQ(Selection(rb, 1099), 2);
    EXPECT_EQ(Selection(rb, 1098), 0);
    EXPECT_EQ(Selection(rb, 1102), 1);
    EXPECT_TRUE(Enabled(rb, 1089));
}

TEST_F(MeterInitPages, SingleLoopIndicatorAlarmRecordsFollowTheRelayList) {
    Open(rb, TypeId::RB00, "V4.00");
    ByFunction(rb);
    for (int relays : {0, 1}) {
        SCOPED_TRACE(relays);
        Clear();
        Pick(rb, 1099, relays);
        Click(rb, 1089);
        Bytes want = Hex(kRbImage);
        Patch(want, 8, {1, static_cast<uint8_t>(relays), 1, 1, 0});
        // Both values are already 50 (0x32) in the base image, so only the kinds need patching.
        // With no relays the kinds stay 0.
        if (relays == 1) {  // two records, kinds 2 and 1, values 50 and 50
            want[48] = 2;
            want[56] = 1;
        }
        EXPECT_EQ(init->Memory(0x140, 120), want);
    }
}

TEST_F(MeterInitPages, SingleLoopIndicatorFrameCarriesTheRelayFlagAndSetsTheTimeoutBack) {
    Open(rb, TypeId::RB00, "V5.00");
    ByFunction(rb);
    Pick(rb, 1098, 0);
    Pick(rb, 1099, 1);
    Pick(rb, 1101, 0);
    Pick(rb, 1102, 1);
    Pick(rb, 1696, 1);
    Type(rb, 1692, "-5");
    Type(rb, 1693, "100");
    Click(rb, 1089);
    // relay flag 1 from the constructor
    EXPECT_EQ(Frames(), (std::vector<Bytes>{Hex("42 FF 00 01 01 00 01 FF CE 03 E8 01")}));
    EXPECT_EQ(Timeouts(), Times{20000});
    EXPECT_EQ(Timeout(), kBack);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});

    // The alarm code "1" sets the flag to 0; the lists keep it so.
    Clear();
    // 1694 is the order code radio button, needed again because ByFunction moved the page to the
    // lists.
    Click(rb, 1694);
    Type(rb, 1691, "DUZ-RB00A-27-X/X/1/D1/");
    Click(rb, 1089);
    ByFunction(rb);
    Click(rb, 1089);
    ASSERT_EQ(Frames().size(), 2u);
    // The flag has no list of its own. Equal frames show that a press by function sends what the
    // last order code left in it, so the result depends on what was done before.
    EXPECT_EQ(Frames()[0], Frames()[1]);
    EXPECT_EQ(Frames()[1][4], 0);

    ExpectFailureSetsTheTimeoutBack(rb);
}

TEST_F(MeterInitPages, RangesTheirFieldsCannotHoldAreRefused) {
    auto refused = [&](CWnd& page, const char* version, int decimals, int index, int edit, const char* value,
                       const char* box) {
        SCOPED_TRACE(box);
        Clear();
        // The version is changed on the main window while the page is open, so one page can be
        // tried on both ways out.
        main.m_strVersion = version;
        ByFunction(page);
        Pick(page, decimals, index);
        Type(page, edit, value);
        Click(page, 1089);
        EXPECT_EQ(sim.RequestCount(), 0u);
        EXPECT_EQ(Boxes(), Texts{box});
        // The refusal comes before the time-out is raised, so the port still has its opening
        // value.
        EXPECT_EQ(Timeout(), kOpened);
    };
    Open(rb, TypeId::RB00, "V4.00");
    // 1000 with three decimals would be 1000000, far beyond the 32767 a signed 16-bit field can
    // hold.
    refused(rb, "V4.00", 1696, 3, 1693, "1000", "量程上限超出范围(-32.768～32.767)");
    refused(rb, "V5.00", 1696, 0, 1692, "-32769", "量程下限超出范围(-32768～32767)");
    host.DestroyWindow();
    Open(rc, TypeId::RC00, "V5.00");
    // One step too far: 3276.8 with one decimal is 32768.
    refused(rc, "V5.00", 1699, 1, 1698, "3276.8", "通道二量程上限超出范围(-3276.8～3276.7)");
    host.DestroyWindow();
    Open(vol, TypeId::LG20, "V4.00");
    refused(vol, "V4.00", 1696, 2, 1693, "400", "量程上限超出范围(-327.68～327.67)");
    host.DestroyWindow();
    Open(heat, TypeId::LG10, "V5.00");
    // The heat meter's limits have 32 bits: 2147484 with three decimals is 2147484000, just above
    // 2147483647.
    refused(heat, "V5.00", 1084, 3, 1086, "2147484", "压力通道量程上限超出范围(-2147483.648～2147483.647)");
}

// ---- dual-loop indicator -------------------------------------------------------------------

TEST_F(MeterInitPages, DualLoopIndicatorImageAndFrame) {
    Open(rc, TypeId::RC00, "V4.00");
    Type(rc, 1703, "DUZ-RC00A-27/27-X/X/1/D1/Q");
    Type(rc, 1700, "-5");
    Type(rc, 1701, "12.5");
    Pick(rc, 1702, 1);
    Type(rc, 1698, "30");
    Pick(rc, 1699, 3);
    Click(rc, 1089);
    EXPECT_EQ(Chunks(), (ChunkList{{0x140, 50}, {0x172, 50}, {0x1A4, 38}}));
    Bytes want = Hex(kRcImage);
    Patch(want, 10, {1, 1, 1, 0, 0});  // communication, alarm, computation, break display, printing
    want[17] = 1;
    Patch(want, 23, {0x00, 0x7D, 0xFF, 0xCE});
    want[40] = 3;
    // 30 with three decimals is 30000, or 0x7530; the lower limit of 0 follows it.
    Patch(want, 46, {0x75, 0x30, 0x00, 0x00});
    EXPECT_EQ(init->Memory(0x140, 138), want);
    EXPECT_EQ(Selection(rc, 1112), 1);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});

    // the same settings by function in one frame; the time-out is not touched
    main.m_strVersion = "V5.00";
    Clear();
    ByFunction(rc);
    Pick(rc, 1112, 0);
    Pick(rc, 1101, 1);
    Click(rc, 1089);
    // The first channel is FF CE, 00 7D, 01: -50, 125 and one decimal. The second is 00 00, 75 30,
    // 03: 0, 30000 and three decimals.
    EXPECT_EQ(Frames(), (std::vector<Bytes>{Hex("42 FF 01 01 00 01 00 FF CE 00 7D 01 00 00 75 30 03")}));
    EXPECT_EQ(Timeouts(), Times{kOpened});
    EXPECT_EQ(Timeout(), kOpened);
}

// ---- volume meter --------------------------------------------------------------------------

TEST_F(MeterInitPages, VolumeMeterSendsTwoImages) {
    Open(vol, TypeId::LG20, "V4.00");
    Type(vol, 1691, "DUZ-LG20A-27-X/X/X/D3/");
    Pick(vol, 1696, 2);
    Type(vol, 1692, "-1");
    Type(vol, 1693, "50.5");
    Click(vol, 1089);
    // The chunks hold at most 30 bytes on this page. The 49 bytes of ranges go as 30 and 19 (0x26
    // + 30 = 0x44), and the functions follow as one chunk of 30.
    EXPECT_EQ(Chunks(), (ChunkList{{0x26, 30}, {0x44, 19}, {0x120, 30}}));
    EXPECT_EQ(Timeouts(), Times(3, kOpened));
    Bytes ranges = Hex(kVolRangeImage);
    ranges[1] = 2;
    // 50.5 with two decimals is 5050 (0x13BA), and -1 is -100 (0xFF9C).
    Patch(ranges, 9, {0x13, 0xBA, 0xFF, 0x9C});
    EXPECT_EQ(init->Memory(0x26, 49), ranges);
    Bytes functions = Hex(kVolFunctionImage);
    Patch(functions, 8, {0, 1});
    EXPECT_EQ(init->Memory(0x120, 30), functions);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
    EXPECT_TRUE(Enabled(vol, 1089));
}

TEST_F(MeterInitPages, VolumeMeterSendsTheSecondImageWhenTheFirstFails) {
    Open(vol, TypeId::LG20, "V4.00");
    ByFunction(vol);
    sim.InjectFault(ExceptionFault(4, 1));  // the first image's second chunk
    Click(vol, 1089);
    // Two requests for the first image, the second of which fails, and one for the second image.
    // The failure does not stop the page from sending the functions, but it does hold back the
    // success message.
    EXPECT_EQ(sim.RequestCount(), 3u);
    Bytes functions = Hex(kVolFunctionImage);
    functions[8] = 1;
    EXPECT_EQ(init->Memory(0x120, 30), functions);
    EXPECT_EQ(Boxes(), Texts{"仪表返回异常码4"});  // and no success
    EXPECT_TRUE(Enabled(vol, 1089));
    EXPECT_EQ(Timeout(), kOpened);
}

TEST_F(MeterInitPages, VolumeMeterFrame) {
    Open(vol, TypeId::LG20, "V5.00");
    ByFunction(vol);
    Click(vol, 1089);
    EXPECT_EQ(Frames(), (std::vector<Bytes>{Hex("42 FF 01 00 00 00 00 00 00 03 E8 01 00 00 00 00 00")}));
    // Unlike the single-loop indicator and the heat meter, this page sends its frame under the
    // time-out it finds and leaves that unchanged.
    EXPECT_EQ(Timeout(), kOpened);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
}

// ---- heat meter ----------------------------------------------------------------------------

TEST_F(MeterInitPages, HeatMeterImageFromAnOrderCode) {
    Open(heat, TypeId::LG10, "V4.00");
    Type(heat, 1704, "DUZ-LG10A-X/X/X-X/X/X/X/");
    Type(heat, 1082, "100");
    Pick(heat, 1084, 3);
    Type(heat, 1085, "-0.5");
    Pick(heat, 1111, 0);
    Type(heat, 1088, "2000");
    Click(heat, 1089);
    EXPECT_EQ(Chunks(), (ChunkList{{0x100, 50}, {0x132, 50}, {0x164, 50}, {0x196, 50}, {0x1C8, 22}}));
    EXPECT_EQ(Timeouts(), Times(5, kOpened));
    EXPECT_EQ(Timeout(), kOpened);
    Bytes want = Hex(kHeatImage);
    // The code's "X" leaves communication at the 1 its list shows, while printing is written as 0.
    Patch(want, 9, {1, 1, 0});  // communication as the list had it, compensation on, printing off
    Patch(want, 12, Hex("1B 01 07 01 01 01 00 00 00 00 03 E8 00 00 00 00"));
    // With three decimals the untouched upper limit of 100 becomes 100000 (0x186A0), and -0.5
    // becomes -500 (0xFFFFFE0C).
    Patch(want, 28, Hex("1B 03 07 03 03 01 00 00 00 01 86 A0 FF FF FE 0C"));
    Patch(want, 44, Hex("1B 00 02 00 00 01 00 00 00 00 07 D0 00 00 00 00"));
    EXPECT_EQ(init->Memory(0x100, 222), want);
    EXPECT_EQ(Selection(heat, 1094), 1);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
}

TEST_F(MeterInitPages, HeatMeterFrameRaisesTheTimeoutForItsExchangeOnly) {
    Open(heat, TypeId::LG10, "V5.00");
    ByFunction(heat);
    Pick(heat, 1098, 0);
    Pick(heat, 1094, 1);
    Pick(heat, 1102, 1);
    Click(heat, 1089);
    // The frame has the low byte first, the reverse of the image: lower limit 0, upper limit E8 03
    // 00 00 = 1000, then one decimal. The three channels have equal settings, so the same nine
    // bytes are sent three times.
    const char* channel = "00 00 00 00 E8 03 00 00 01";
    EXPECT_EQ(Frames(), (std::vector<Bytes>{Hex(std::string("42 FF 00 01 01") + channel + channel + channel)}));
    EXPECT_EQ(Timeouts(), Times{20000});
    EXPECT_EQ(Timeout(), kBack);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
    ExpectFailureSetsTheTimeoutBack(heat);
}

// ---- patrol meters -------------------------------------------------------------------------

TEST_F(MeterInitPages, PatrolFrameWhateverTheVersion) {
    Open(xj, TypeId::LJ00, "V3.00");
    Type(xj, 1691, "DUZ-LJ10A-27-01/1/D1/");
    Click(xj, 1089);
    // After 42 FE come communication, printing, board and output function. Output "01" gives the
    // last byte its 1.
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFE, 1, 0, 0, 1}}));
    EXPECT_EQ(Timeouts(), Times{12000});
    EXPECT_EQ(Timeout(), kBack);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
    EXPECT_EQ(Selection(xj, 1103), 1);
    EXPECT_TRUE(Enabled(xj, 1089));

    Clear();
    ByFunction(xj);
    EXPECT_TRUE(Enabled(xj, 1103));
    Pick(xj, 1098, 0);
    Pick(xj, 1102, 1);
    Pick(xj, 1104, 1);
    Pick(xj, 1103, 0);
    Click(xj, 1089);
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFE, 0, 1, 1, 0}}));
    ExpectFailureSetsTheTimeoutBack(xj);
}

TEST_F(MeterInitPages, PatrolMetersWithoutOutputFunctionChoice) {
    Open(xj, TypeId::LJ02, "V4.00");
    CString entry;
    ASSERT_EQ(xj.m_cbBoard.GetCount(), 2);
    xj.m_cbBoard.GetLBText(1, entry);
    EXPECT_EQ(entry, CString("2个"));
    // The output function list is empty for this type, so nothing can be selected in it; by
    // function the frame carries 0xFF in its place.
    EXPECT_EQ(xj.m_cbOutputFunction.GetCount(), 0);
    EXPECT_EQ(Selection(xj, 1104), 0);

    struct Row {
        const char* code;  // nullptr: by function
        Bytes frame;
    };
    // The rows run on one page in this order. An order code can put an output function into the
    // frame although the list has no entry for it, as in the second row. The third row shows that
    // this 1 does not linger: its code leaves the setting alone, and 0xFF goes out again.
    const Row rows[] = {
        {nullptr, {0x42, 0xFE, 1, 0, 0, 0xFF}},  // no output function: 0xFF
        {"DUZ-LJ10A-27-01/1/X/", {0x42, 0xFE, 1, 0, 0, 1}},
        {"DUZ-LJ20A-27-X/1/X/", {0x42, 0xFE, 1, 0, 1, 0xFF}},
        {"DUZ-LJ10A-27-X/2/X/", {0x42, 0xFE, 1, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code ? r.code : "by function");
        Clear();
        Click(xj, r.code ? 1694 : 1695);
        EXPECT_FALSE(Enabled(xj, 1103));
        if (r.code) Type(xj, 1691, r.code);
        Click(xj, 1089);
        EXPECT_EQ(Frames(), std::vector<Bytes>{r.frame});
        EXPECT_EQ(Boxes(), Texts{"初始化成功"});
    }
}

TEST_F(MeterInitPages, PatrolCodeRefusedSendsNothing) {
    Open(xj, TypeId::LJ00, "V4.00");
    // LJ20 selects board 1 before the output "1" is found not to go with it. The page has to drop
    // that half-read setting when it refuses the code.
    Type(xj, 1691, "DUZ-LJ20A-27-1/X/X/");
    Click(xj, 1089);
    EXPECT_EQ(sim.RequestCount(), 0u);
    EXPECT_EQ(Boxes(), Texts{"LJ20不能带变送和分别报警"});
    EXPECT_EQ(Timeout(), kOpened);
    EXPECT_EQ(xj.m_nBoard, 0);  // as the list shows it, not what the code set
    EXPECT_EQ(Selection(xj, 1104), 0);
}

TEST_F(MeterInitPages, FourChannelPatrolFrame) {
    Open(xj4, TypeId::LJ40, "V5.00");
    Type(xj4, 1691, "DUZ-LJ40A-27-01/2/D1/");
    Click(xj4, 1089);
    // Only communication and printing are sent. The output and alarm fields of the code are
    // checked but have no place in this frame.
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFE, 1, 0}}));
    EXPECT_EQ(Timeouts(), Times{12000});
    EXPECT_EQ(Timeout(), kBack);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});

    Clear();
    ByFunction(xj4);
    Pick(xj4, 1098, 0);
    Pick(xj4, 1102, 1);
    Click(xj4, 1089);
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFE, 0, 1}}));
    ExpectFailureSetsTheTimeoutBack(xj4);
}

// ---- simple regulator ----------------------------------------------------------------------

TEST_F(MeterInitPages, SimpleRegulatorSendsItsListsWhicheverRadioIsOn) {
    Open(spid, TypeId::KM00, "V4.00");
    EXPECT_FALSE(Enabled(spid, 1099));
    EXPECT_FALSE(Enabled(spid, 1894));
    // The page opens with the order code radio on and its lists disabled. The text is no valid
    // code, yet the press succeeds with 0, 0 from the lists.
    Type(spid, 1691, "not read");
    Click(spid, 1089);
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFF, 0, 0}}));
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});

    Clear();
    ByFunction(spid);
    EXPECT_TRUE(Enabled(spid, 1099));
    EXPECT_FALSE(Enabled(spid, 1691));
    Pick(spid, 1099, 1);
    Pick(spid, 1894, 2);
    Click(spid, 1089);
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFF, 1, 2}}));
    EXPECT_EQ(Timeouts(), Times{kOpened});
    EXPECT_EQ(Timeout(), kOpened);

    // nothing chosen stops it
    Clear();
    spid.m_nAlarmRelays = -1;
    // The -1 has to reach the list on the screen as well, so that it really has nothing selected
    // when the button is pressed.
    spid.UpdateData(FALSE);
    Click(spid, 1089);
    EXPECT_EQ(sim.RequestCount(), 0u);
    EXPECT_EQ(Boxes(), Texts{"请选择报警继电器数量"});
}

TEST_F(MeterInitPages, SimpleRegulatorFailedExchangeShowsOnlyTheLinksBox) {
    Open(spid, TypeId::KM00, "V4.00");
    ByFunction(spid);
    Pick(spid, 1099, 2);
    Pick(spid, 1894, 3);
    const struct {
        sim::Fault fault;
        const char* box;
    } cases[] = {
        {ExceptionFault(3), "仪表返回异常码3"},
        {{sim::Fault::kBadCrc, 0, 50, 0x42, 0}, "CRC校验错"},
        {{sim::Fault::kWrongFunction, 0, 50, 0x42, 0}, "接收数据错误"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Clear();
        // The fault hits one request only, so it is set again for each row, and the last press of
        // the test runs without one.
        sim.InjectFault(c.fault);
        Click(spid, 1089);
        EXPECT_EQ(sim.RequestCount(), 1u);
        EXPECT_EQ(Boxes(), Texts{c.box});  // no "初始化成功" after it
        EXPECT_EQ(Timeout(), kOpened);     // the page never changes the time-out
        EXPECT_TRUE(Enabled(spid, 1089));
        // Waits until the simulator has sent what is left of the faulty answer; otherwise those
        // bytes could run into the next row's exchange.
        ASSERT_TRUE(sim.WaitOutputDrained());
    }
    // The next press goes through.
    Clear();
    Click(spid, 1089);
    // The lists still hold 2 and 3 after three failures, and they go out without being picked
    // again.
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFF, 2, 3}}));
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
}

}  // namespace
