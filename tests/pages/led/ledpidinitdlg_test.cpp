// The five LED initialisation pages against the simulator: for each page and
// version the frames the instrument receives (bytes, lengths, order) and the
// read time-out each one arrives under and the port keeps afterwards, from an
// order code and from the function lists; and the refusals that send nothing.
#include <gtest/gtest.h>

#include "core/types/typeid.h"
#include "pages/led/ledllinitdlg.h"
#include "pages/led/ledmaninitdlg.h"
#include "pages/led/ledpidinitdlg.h"
#include "pages/led/ledppid1initdlg.h"
#include "pages/led/ledppidinitdlg.h"
#include "platform/headless.h"
#include "tests/support/initfixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using ChunkList = std::vector<std::pair<int, int>>;
using Texts = std::vector<CString>;

// The two values must differ: a test can then tell a time-out that was never touched (2000) from
// one that was raised and set again afterwards (4000). The page does not return to the value it
// found.
constexpr long long kOpened = 2000;  // the port's read time-out after opening
constexpr long long kBack = 4000;

// Parameter images as the instrument must receive them before any patch.
const char kFlowImage[] =
    "03 00 00 01 00 00 00 00 02 00 00 00 1B 01 07 03 01 01 00 00 00 01 86 A0 00 00 00 00 1B 01 03 03"
    "01 01 00 00 00 01 86 A0 00 00 00 00 1B 01 07 03 01 01 00 00 00 01 86 A0 00 00 00 00 00 01 01 00"
    "00 00 00 32 00 00 00 05 00 01 01 00 00 00 00 32 00 00 00 05 00 00 02 01 00 01 86 A0 00 00 00 00"
    "00 01 86 A0 00 00 00 00 05 01 00 01 86 A0 00 00 00 00 05 01 00 01 86 A0 00 00 00 00 05 01 00 01"
    "86 A0 00 00 00 00 05 01 00 01 86 A0 00 00 00 00 05 01 00 00 02 02 16 19 01 01 00 00 00 00 05 03"
    "05 05 05 05 05 05 05 05 03 03 00 00 27 95 FF FF 9E 58 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01"
    "86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0 05 05 05 05 00 01"
    "86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0";
// 176 bytes, sent to 0x140 in chunks of 50, 50, 50 and 26. Tests patch a copy at the offsets that
// depend on the settings, so the constant itself stays as it is.
const char kManImage[] =
    "03 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 1B 01 07 00 00 03 E8 00 00 03 E8 00 00 03 E8 00"
    "00 00 00 1B 01 07 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 FF 06 00 00 00 00 00 00 00 00 00 00"
    "00 00 00 32 00 0A 00 00 00 32 00 0A 00 00 00 32 00 0A 00 00 00 32 00 0A 00 00 00 00 00 00 00 00"
    "00 00 03 E8 00 00 00 00 03 E8 00 00 00 00 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00"
    "03 E8 00 00 03 E8 00 00 00 00 00 00 00 00 00 00 00 00 00 00 02 01 00 00 00 0A 03 E8 00 00 00 14"
    "01 F4 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
// 186 bytes from 0x140 on, which makes the last of the four chunks 36 bytes long.
const char kPidImage[] =
    "03 00 00 01 04 00 00 00 00 64 00 00 00 00 00 00 1B 01 07 00 00 03 E8 00 00 03 E8 00 00 03 E8 00"
    "00 FF 06 1B 01 07 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 FF 06 00 00 00 00 00 00 00 00 00 00"
    "00 00 00 32 00 0A 00 00 00 32 00 0A 00 00 00 32 00 0A 00 00 00 32 00 0A 00 00 00 00 00 00 00 00"
    "00 00 03 E8 00 00 00 00 03 E8 00 00 00 00 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00"
    "03 E8 00 00 03 E8 00 00 00 00 00 00 00 00 00 00 01 00 01 F4 00 64 00 19 00 00 00 00 00 00 00 00"
    "00 00 00 00 01 00 01 0A 01 01 00 00 00 0A 03 E8 00 00 00 14 00 00 01 F4 00 01";
const char kPPidImageHead[] =
    "03 00 00 01 00 00 00 00 00 64 00 00 00 1B 01 07 00 00 03 E8 00 00 03 E8 00 00 00 00 00 00 00 00"
    "00 00 00 00 00 00 00 32 00 0A 00 00 00 32 00 0A 00 00 00 32 00 0A 00 00 00 32 00 0A 00 00 03 E8"
    "00 00 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00"
    "00 00 01 01 F4 00 64 00 19 01 F4 00 64 00 19 0A 01 01 00 03 E8 00 00 00 14 00 01 02 00 00 00 00";

// The head fills the first 128 bytes, 0x00 to 0x7F, and resize adds zeros up to 367. What is not
// zero after the head is set by offset: three single bytes from 0x80 on, and the pairs at 0x0F7,
// 0x0F9 and 0x0FB, the last of which ends at 0x0FC.
Bytes PPidImage() {
    Bytes image = Hex(kPPidImageHead);
    image.resize(367, 0);
    image[0x80] = image[0x82] = image[0x84] = 0x0A;
    for (int i = 0x0F7; i <= 0x0FC; i += 2) {
        image[static_cast<size_t>(i)] = 0x03;
        image[static_cast<size_t>(i + 1)] = 0xE8;
    }
    return image;
}

// The simulator, the main window and the host window come from the base fixture. Every test gets
// all five pages and opens the ones it needs.
class LedInitPages : public InitPageTest {
protected:

    CLedLLInitDlg flow;
    CLedManInitDlg man;
    CLedPidInitDlg pid;
    CLedPPidInitDlg ppid;
    CLedPPid1InitDlg ppid1;
};

// ---- flow meter ----------------------------------------------------------------------------

TEST_F(LedInitPages, FlowMeterImageFromAnOrderCode) {
    Open(flow, TypeId::LG00, "V4.00");
    Type(flow, 1704, "DUZ-LG00B-27/27/X-1/5/2/D3/");
    Type(flow, 1081, "-50.5");  // temperature low, 2 decimals
    Type(flow, 1082, "150.25");
    // The decimals are chosen after the range texts were typed, and the image still holds scaled
    // values, so the scaling takes place at the click on 1089.
    Pick(flow, 1080, 2);
    Type(flow, 1088, "3000");   // flow high, no decimals
    Pick(flow, 1111, 0);
    Click(flow, 1089);

    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
    // The 238 bytes go out in steps of 50, and the addresses count bytes: 0x100 + 50 = 0x132. The
    // last chunk carries the remaining 38.
    EXPECT_EQ(Chunks(), (ChunkList{{0x100, 50}, {0x132, 50}, {0x164, 50}, {0x196, 50}, {0x1C8, 38}}));
    EXPECT_EQ(Timeouts(), std::vector<long long>(5, kOpened));  // the image leaves the time-out alone
    EXPECT_EQ(Timeout(), kOpened);
    Bytes want = Hex(kFlowImage);
    Patch(want, 9, {0, 1, 1});  // communication 0, compensation 1, printing 1
    // Ranges are stored as the value times ten to the decimals, in four bytes with the high-order
    // byte first, upper limit before lower. With 2 decimals 150.25 becomes 15025 = 0x3AB1, and
    // -50.5 becomes -5050 = 0xFFFFEC46.
    Patch(want, 12, {0x1B, 2, 0x07, 2, 2, 1, 0, 0, 0, 0, 0x3A, 0xB1, 0xFF, 0xFF, 0xEC, 0x46});
    Patch(want, 28, {0x1B, 1, 0x03, 1, 1, 1, 0, 0, 0, 0, 0x03, 0xE8, 0, 0, 0, 0});
    // With no decimals, 3000 goes in unscaled as 0x0BB8. The channel before it keeps its defaults,
    // 100 at one decimal, which is 1000 = 0x03E8.
    Patch(want, 44, {0x1B, 0, 0x07, 0, 0, 1, 0, 0, 0, 0, 0x0B, 0xB8, 0, 0, 0, 0});
    EXPECT_EQ(init->Memory(0x100, 238), want);
    // the lists show what the code set
    EXPECT_EQ(Selection(flow, 1098), 0);
    EXPECT_EQ(Selection(flow, 1102), 1);
    EXPECT_EQ(Selection(flow, 1094), 1);
    EXPECT_TRUE(Enabled(flow, 1089));
}

TEST_F(LedInitPages, FlowMeterFrameFromTheListsRaisesTheTimeoutForItsExchangeOnly) {
    Open(flow, TypeId::LG00, "V5.00");
    Type(flow, 1704, "not a code");  // ignored by function
    ByFunction(flow);
    Pick(flow, 1098, 1);
    Pick(flow, 1102, 1);  // communication and printing together go out as they stand
    Pick(flow, 1094, 0);
    Type(flow, 1082, "100");
    Type(flow, 1085, "-1.5");
    Pick(flow, 1084, 3);
    Click(flow, 1089);

    ASSERT_EQ(Frames().size(), 1u);
    // The frame orders its numbers differently from the image: low-order byte first, and the lower
    // limit before the upper, followed by the decimals. With 3 decimals -1.5 is -1500, sent as 24
    // FA FF FF, and 100 is 100000, sent as A0 86 01 00.
    EXPECT_EQ(Frames()[0], Hex("42 FF 01 00 01"
                               "00 00 00 00 E8 03 00 00 01"
                               "24 FA FF FF A0 86 01 00 03"
                               "00 00 00 00 E8 03 00 00 01"));
    EXPECT_EQ(Timeouts(), std::vector<long long>{20000});
    // The port was opened with 2000 but ends at 4000, so the page sets a fixed value after the
    // exchange.
    EXPECT_EQ(Timeout(), kBack);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
}

TEST_F(LedInitPages, FlowMeterSwitchesCommunication) {
    Open(flow, TypeId::LG00, "V4.00");
    Click(flow, 1090);
    Click(flow, 1092);
    // Both buttons send the same short frame and differ in the last byte, 1 for on and 0 for off.
    // The simulator's switch ends at 0 because the off button came last.
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFE, 0x01}, {0x42, 0xFE, 0x00}}));
    EXPECT_EQ(init->CommSwitch(), 0);
    EXPECT_EQ(Boxes(), (Texts{"设置成功", "设置成功"}));
    EXPECT_EQ(Timeout(), kOpened);
}

TEST_F(LedInitPages, AFailedMiddleChunkEndsTheImage) {
    Open(flow, TypeId::LG00, "V4.00");
    // Two requests are answered normally and the third gets exception 4, so the failure falls in
    // the middle of the five chunks.
    sim.InjectFault(ExceptionFault(4, 2));
    ByFunction(flow);
    Click(flow, 1089);
    EXPECT_EQ(sim.RequestCount(), 3u);  // no fourth chunk
    EXPECT_EQ(Boxes(), Texts{"仪表返回异常码4"});
    // The button has to be usable again after a failure too, otherwise the user could not repeat
    // the initialisation.
    EXPECT_TRUE(Enabled(flow, 1089));
    EXPECT_EQ(Timeout(), kOpened);
}

// ---- manual station ------------------------------------------------------------------------

TEST_F(LedInitPages, ManualStationImageTakesTheExternalInputEachTime) {
    Open(man, TypeId::RH00, "V4.00");
    Type(man, 1704, "DUZ-RH00A-27/X-K1/1/2/Y1/");
    Click(man, 1089);
    EXPECT_EQ(Chunks(), (ChunkList{{0x140, 50}, {0x172, 50}, {0x1A4, 50}, {0x1D6, 26}}));
    Bytes want = Hex(kManImage);
    want[8] = 0;   // communication
    want[10] = 0;  // printing
    want[11] = 1;  // external input
    want[70] = 3;
    EXPECT_EQ(init->Memory(0x140, 176), want);
    EXPECT_EQ(Selection(man, 1099), 1);

    Clear();
    ByFunction(man);
    Pick(man, 1099, 0);
    Pick(man, 1098, 1);
    Click(man, 1089);
    // The expected image starts afresh from the constant: bytes 11 and 70, which were 1 and 3
    // after the first click, must be back at 0. Settings of one click may not linger in the image
    // of the next.
    want = Hex(kManImage);
    want[8] = 1;
    EXPECT_EQ(init->Memory(0x140, 176), want);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
}

TEST_F(LedInitPages, ManualStationFrameScalesEachChannelByItsOwnDecimals) {
    Open(man, TypeId::RH00, "V5.00");
    ByFunction(man);
    Pick(man, 1080, 2);
    Type(man, 1081, "-1.25");
    Type(man, 1082, "12.345");  // rounds to nearest: 1235
    Pick(man, 1084, 1);
    Type(man, 1086, "50");
    Click(man, 1089);
    ASSERT_EQ(Frames().size(), 1u);
    // This frame holds 16-bit limits with the high-order byte first, lower limit before upper,
    // then the decimals. At 2 decimals -1.25 is -125 = 0xFF83 and 12.345 is rounded to 1235 =
    // 0x04D3. The second channel has 1 decimal, so 50 becomes 500 = 0x01F4.
    EXPECT_EQ(Frames()[0], Hex("42 FF 01 00 00 00 00 FF 83 04 D3 02 00 00 01 F4 01"));
    EXPECT_EQ(Timeouts(), std::vector<long long>{kOpened});
    EXPECT_EQ(Timeout(), kOpened);
}

// ---- regulator -----------------------------------------------------------------------------

TEST_F(LedInitPages, RegulatorImageFollowsTheFunctionModel) {
    Open(pid, TypeId::RD01, "V4.00");
    Type(pid, 1704, "DUZ-RD30A-27/X-5/5/1/Y2/");
    Click(pid, 1089);
    EXPECT_EQ(Chunks(), (ChunkList{{0x140, 50}, {0x172, 50}, {0x1A4, 50}, {0x1D6, 36}}));
    Bytes want = Hex(kPidImage);
    // Byte 4 depends on the model in list 1100 but is not its index: entry 0 gives 4, entry 1
    // gives 5 and entry 2 gives 3. Byte 13 holds the index itself. The RD30 code used here selects
    // entry 1.
    want[4] = 5;
    Patch(want, 10, {0, 0, 0, 1, 1, 1});  // communication, -, printing, model, modules
    EXPECT_EQ(init->Memory(0x140, 186), want);

    Clear();
    ByFunction(pid);
    Pick(pid, 1100, 0);
    Click(pid, 1089);
    EXPECT_EQ(init->MemoryAt(0x140 + 4), 4);
    EXPECT_EQ(init->MemoryAt(0x140 + 13), 0);
    Clear();
    Pick(pid, 1100, 2);
    Click(pid, 1089);
    EXPECT_EQ(init->MemoryAt(0x140 + 4), 3);
}

TEST_F(LedInitPages, RegulatorFrameRaisesTheTimeoutAndSetsItBackOnFailure) {
    // With the same "V4.00", an RD00 gets a single frame and an RD01 the whole image, so the
    // instrument type decides between the two ways.
    Open(pid, TypeId::RD00, "V4.00");
    Type(pid, 1704, "DUZ-RD20A-27/X-K5/X/1/D1/");
    Click(pid, 1089);
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFF, 1, 0, 2, 0, 0}}));
    EXPECT_EQ(Timeouts(), std::vector<long long>{40000});
    EXPECT_EQ(Timeout(), kBack);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});

    Clear();
    // The successful run left 4000 behind. Without going back to 2000 the check after the failure
    // would pass even if the page had not touched the time-out.
    main.m_comm[0].SetReadTimeout(kOpened);
    sim.InjectFault(ExceptionFault(3));
    Click(pid, 1089);
    EXPECT_EQ(Boxes(), Texts{"仪表返回异常码3"});
    EXPECT_EQ(Timeout(), kBack);
    EXPECT_TRUE(Enabled(pid, 1089));
}

TEST_F(LedInitPages, RegulatorSendsNothingInVersionFourOnOtherTypes) {
    Open(pid, TypeId::KM00, "V4.00");
    Type(pid, 1704, "DUZ-RD30A-27/X-5/5/1/Y2/");
    Click(pid, 1089);
    EXPECT_EQ(sim.RequestCount(), 0u);
    // No message at all: the page reports neither success nor an error when it has nothing to send
    // for this type and version.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(LedInitPages, RegulatorFrameInVersionFive) {
    Open(pid, TypeId::KM00, "V5.00");
    Type(pid, 1704, "DUZ-RD10A-27/X-5/X/1/D3/");
    Pick(pid, 1084, 0);
    Type(pid, 1085, "-40");
    Click(pid, 1089);
    ASSERT_EQ(Frames().size(), 1u);
    // The first channel has its defaults, 0 to 100 at one decimal, sent as 0 and 1000 = 0x03E8.
    // The second has no decimals, so -40 is 0xFFD8 and 100 is 0x0064.
    EXPECT_EQ(Frames()[0], Hex("42 FF 00 01 00 01 00 00 00 03 E8 01 FF D8 00 64 00"));
    EXPECT_EQ(Timeout(), kOpened);
}

// ---- program regulators --------------------------------------------------------------------

TEST_F(LedInitPages, SixtySegmentImage) {
    Open(ppid, TypeId::RF00_60, "V4.00");
    Type(ppid, 1691, "DUZ-RF00A-27-K3/X/X/D3/");
    Click(ppid, 1089);
    ChunkList want;
    // Seven full chunks cover 350 bytes from 0x73 on, and the eighth brings the 17 left of the
    // 367.
    for (int i = 0; i < 7; ++i) want.emplace_back(0x73 + 50 * i, 50);
    want.emplace_back(0x73 + 350, 17);
    EXPECT_EQ(Chunks(), want);
    Bytes image = PPidImage();
    image[10] = 0;
    image[12] = 1;
    image[14] = 1;
    Patch(image, 18, {0x03, 0xE8, 0x00, 0x00});
    EXPECT_EQ(init->Memory(0x73, 367), image);
    EXPECT_EQ(Timeout(), kOpened);
}

TEST_F(LedInitPages, ProgramRegulatorFramesRaiseTheTimeoutToSixtyFourSeconds) {
    struct Row {
        COrderInitPage* page;
        TypeId type;
        const char* version;
        int edit;
    };
    for (const Row& r : {Row{&ppid, TypeId::RF00_60, "V5.00", 1691}, Row{&ppid1, TypeId::RF00_50, "V1.00", 1691}}) {
        SCOPED_TRACE(r.version);
        if (r.page == &ppid) {
            Open(ppid, r.type, r.version);
        } else {
            // Both passes use the same host, so the window of the first has to go before the
            // second page is opened in it.
            host.DestroyWindow();
            Open(ppid1, r.type, r.version);
        }
        // Set anew on each pass so that 4000 at the end can only come from this pass's exchange.
        main.m_comm[0].SetReadTimeout(kOpened);
        Type(*r.page, r.edit, "DUZ-RF00A-27-K3/X/X/Y1/");
        // Typing replaces the earlier text, so on the second page only this later code is in the
        // edit when the button is clicked.
        if (r.page == &ppid1) Type(*r.page, r.edit, "DUZ-RF01A-27-K3/X/X/D1/");
        Click(*r.page, 1089);
        EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFF, static_cast<uint8_t>(r.page == &ppid ? 0 : 1), 0}}));
        EXPECT_EQ(Timeouts(), std::vector<long long>{64000});
        EXPECT_EQ(Timeout(), kBack);
        EXPECT_EQ(Boxes(), Texts{"初始化成功"});
        EXPECT_TRUE(Enabled(*r.page, 1089));
    }
}

// ---- refusals and modes --------------------------------------------------------------------

TEST_F(LedInitPages, NothingGoesOutWhenTheCodeOrAValueIsRefused) {
    struct Row {
        const char* name;
        const char* code;     // typed into the order-code edit; nullptr: by function
        int edit;
        const char* value;    // typed into edit
        const char* box;
    };
    // The limits follow from a signed 16-bit value at one decimal: 3276.7 is stored as 32767, so
    // 3276.8 would need 32768, and -3276.9 would need -32769. The shortened codes show that a
    // missing field and a missing final slash are refused with different messages.
    const Row rows[] = {
        {"code", "DUZ-RH00A-27/X-K2/1/2/D1/", 0, nullptr, "控制输出方式有误"},
        {"code cut short", "DUZ-RH00A-2", 0, nullptr, "信号类型参数有误"},
        {"code without its last /", "DUZ-RH00A-27/X-K1/1/2/Y1", 0, nullptr, "仪表选型格式有误"},
        {"range too high", "DUZ-RH00A-27/X-K1/1/2/D1/", 1082, "3276.8", "通道一量程上限超出范围(-3276.8～3276.7)"},
        {"range too low", nullptr, 1085, "-3276.9", "通道二量程下限超出范围(-3276.8～3276.7)"},
        {"not a number", nullptr, 1081, "abc", "请输入一个数字。"},
    };
    Open(man, TypeId::RH00, "V4.00");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Clear();
        Click(man, r.code ? 1694 : 1695);
        if (r.code) Type(man, 1704, r.code);
        // Valid limits are restored first, so that a bad value from the previous row cannot cause
        // this row's message. The row's own value is typed last and replaces one of them.
        Type(man, 1081, "0");
        Type(man, 1082, "100");
        Type(man, 1085, "0");
        if (r.value) Type(man, r.edit, r.value);
        Click(man, 1089);
        EXPECT_EQ(sim.RequestCount(), 0u);
        EXPECT_EQ(Boxes(), Texts{r.box});
    }
    // a failed code leaves the members as the lists show them
    EXPECT_EQ(man.m_nComm, 1);
    EXPECT_EQ(man.m_nExtInput, 0);
    EXPECT_EQ(Selection(man, 1098), 1);
    EXPECT_EQ(Selection(man, 1099), 0);
}

TEST_F(LedInitPages, AnotherVersionShowsTheCodesSettingsAndSendsNothing) {
    Open(pid, TypeId::RD01, "V3.00");
    Type(pid, 1704, "DUZ-RD30A-27/X-5/5/1/D3/");
    Click(pid, 1089);
    // The code is evaluated before the version decides what to send, so the lists below follow the
    // code although nothing goes out.
    EXPECT_EQ(sim.RequestCount(), 0u);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Selection(pid, 1100), 1);
    EXPECT_EQ(Selection(pid, 1104), 1);
    EXPECT_EQ(Selection(pid, 1102), 1);
}

TEST_F(LedInitPages, TheRadioButtonsSwitchBetweenTheCodeAndTheLists) {
    Open(pid, TypeId::RD01, "V4.00");
    // These are the lists an order code would set; they are locked while the code is in charge, so
    // the two sources cannot contradict each other.
    const int lists[] = {1098, 1102, 1100, 1103, 1104};
    auto expectMode = [&](bool byCode) {
        EXPECT_EQ(Enabled(pid, 1704), byCode);
        for (int id : lists) EXPECT_EQ(Enabled(pid, id), !byCode) << id;
        EXPECT_TRUE(Enabled(pid, 1081));  // ranges and decimals in both modes
        EXPECT_TRUE(Enabled(pid, 1084));
        EXPECT_EQ(pid.m_rbOrderCode.GetCheck(), byCode ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(pid.m_rbFunction.GetCheck(), byCode ? BST_UNCHECKED : BST_CHECKED);
    };
    // The page opens in order-code mode without any click. Button 1695 changes to the lists and
    // 1694 back again.
    expectMode(true);
    Click(pid, 1695);
    expectMode(false);
    Click(pid, 1694);
    expectMode(true);
}

}  // namespace
