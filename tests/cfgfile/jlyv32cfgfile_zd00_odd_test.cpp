// The ZD00 sheet against the simulator holding codes that no list of its pages holds (serial
// settings past their tables among them), read page by page, written back unchanged, and saved
// as the key table prints those codes (zd00_odd.kvf, written by hand); then a hand-written file
// with indexes past the lists, negative ones and serial texts no table holds loads, and every
// page sends what the file gave or refuses what it cannot send. A serial code no table holds
// is never sent as another code.
//
// The file also carries display and input pages that this type keeps without showing; the
// sheet holds zd00.kvf first, so those sections are the golden's.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/types/typeid.h"
#include "platform/headless.h"
#include "platform/textcodec.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/pagepdus.h"
#include "tests/support/sheetfilesim.h"

namespace {

using pagetest::TextRegs;

const std::string kGoldenDir = filetest::GoldenDir(__FILE__, "zd00");

// Select banks of the type: channels (analog n, digital 100 + n) with their alarm levels,
// outputs, curve groups with their curves, mail recipients.
constexpr uint16_t kChan = 30, kLevel = 55, kOut = 70, kGroup = 93, kCurve = 95, kMail = 143;

void HoldOddCodes(sim::InstrumentSim& sim) {
    // System: language, name, cold junction -1.5, burn-out, mail, print, interval, start hour, minute.
    sim.SetRegs(1, {5});
    sim.SetRegs(2, TextRegs("ZD-ODD", 14));
    sim.SetRegs(9, {0xFFF1, 9, 7, 255, 65535, 24, 60});
    // Record: mode, interval, type, power-on, condition, manual, alarm channel -5, alarm kind,
    // relay, start and end times.
    sim.SetRegs(100, {3, 20, 7, 4, 9, 2, 0xFFFB, 6, 99, 24, 61, 99, 200, 60, 255});
    // Display (not in the file): switch-off, cycling, start screen; group 1 and its first curve,
    // the last curve of group 20.
    sim.SetRegs(90, {9, 4, 12});
    sim.SetItemReg(kGroup, 0, kGroup + 1, 5);
    sim.SetItemRegs(kCurve, 0, kCurve + 1, {7, 99, 3, 8}, 0);
    sim.SetItemRegs(kCurve, 5, kCurve + 1, {2, 200, 9, 61}, 19);
    // Serial: address, baud rate, data bits, parity, stop bits, byte order.
    sim.SetRegs(120, {255, 9, 4, 200, 1, 255});
    // Network: address assignment, IP, mask, gateway, DNS assignment, DNS servers, port; one
    // recipient and the user.
    sim.SetRegs(130, {9, 0xC0A8, 0x0114, 0xFFFF, 0xFF00, 0xC0A8, 0x0101, 255, 0x0808, 0x0808, 0, 0, 502});
    sim.SetItemRegs(kMail, 1, kMail + 1, TextRegs("odd@example.com", 32));
    sim.SetRegs(192, TextRegs("zd", 24));
    // Outputs 1 and 14: channel and type past their lists, ranges of both scaling rules.
    sim.SetItemRegs(kOut, 0, kOut + 1, {200, 9});
    sim.SetItemFloat(kOut, 0, kOut + 5, 20.0f);
    sim.SetItemRegs(kOut, 13, kOut + 1, {255, 7});
    sim.SetItemFloat(kOut, 13, kOut + 3, -0.5f);
    sim.SetItemFloat(kOut, 13, kOut + 5, 250000.0f);
    // Inputs (not in the file): channel 1 and its first alarm, channel 98, digital input 6.
    sim.SetItemReg(kChan, 0, kChan + 8, 99);
    sim.SetItemRegs(kChan, 0, kChan + 9, TextRegs("mA", 8));  // else the simulator's type id at 39
    sim.SetItemReg(kChan, 0, kChan + 13, 9);
    sim.SetItemRegs(kChan, 0, kChan + 18, {5, 255, 0xFFFF});
    sim.SetItemRegs(kLevel, 0, kLevel + 1, {7, 40}, 0);
    sim.SetItemReg(kChan, 97, kChan + 8, 200);
    sim.SetItemReg(kChan, 105, kChan + 8, 9);
    sim.SetItemReg(kLevel, 3, kLevel + 2, 30, 105);
}

// What the pages send after zd00_load.kvf: the values it gives. Its serial texts no table
// holds choose nothing: the serial page sends nothing, and the instrument keeps what was read.
const std::vector<filetest::SimReg> kSent = {
    {0, 0, 1, 2},      {0, 0, 9, 0xFFF1},  {0, 0, 10, 4},  {0, 0, 11, 2},   {0, 0, 12, 3},  {0, 0, 13, 120},
    {0, 0, 14, 25},    {0, 0, 15, 59},     {0, 0, 120, 255}, {0, 0, 121, 9},  {0, 0, 122, 4}, {0, 0, 123, 200},
    {0, 0, 124, 1},    {0, 0, 125, 255},   {0, 0, 130, 2}, {0, 0, 131, 0xC0A8}, {0, 0, 132, 0x0164},
    {0, 0, 137, 3},    {kMail, 1, kMail + 1, 0x6161},
};

using ZD00OddCodes = SheetFileSimTest;

TEST_F(ZD00OddCodes, ReadSavedAsTheKeyTablePrintsItAndLoadedIndexesSentOrRefused) {
    UseType(TypeId::ZD00, "V5.00");
    HoldOddCodes(sim);
    CSetCfgSheet& sheet = Open();
    LoadFile(filetest::Slurp(kGoldenDir + "zd00.kvf"));
    ASSERT_TRUE(Boxes().empty()) << Boxes()[0].str();
    ExpectReadWrittenBackAndSaved(filetest::Slurp(kGoldenDir + "zd00_odd.kvf"));

    ExpectLoadedAndWritten(filetest::Slurp(kGoldenDir + "zd00_load.kvf"),
                           {{&sheet.m_dlgJlyV16Rec, "请选择报警触发"},  // a negative channel names no channel
                            {&sheet.m_jlyV32ComCfgDlg, "请选择波特率"},  // "MARK" is no rate
                            {&sheet.m_jlyV32AoDlg, "请选择输出通道7输出类型"}});
    ExpectHeld(kSent);
    // The refusing pages sent nothing.
    EXPECT_EQ(sim.GetReg(100), 3);
    EXPECT_EQ(sim.GetItemReg(kOut, 0, kOut + 1), 200);
}

// The serial page's fields as the file gives them back: an empty field (what a code no table
// holds is saved as) keeps that code on the sheet that read it and chooses nothing on another;
// a text no table holds chooses nothing; an entry's text sends its code.
TEST_F(ZD00OddCodes, SerialCodesNoTableHoldsAreSentAsReadOrNotAtAll) {
    UseType(TypeId::ZD00, "V5.00");
    HoldOddCodes(sim);
    Open();
    LoadFile(filetest::Slurp(kGoldenDir + "zd00.kvf"));
    ASSERT_TRUE(Boxes().empty());
    ASSERT_TRUE(m_sheet->SetActivePage(&m_sheet->m_jlyV32ComCfgDlg));
    m_sheet->m_jlyV32ComCfgDlg.OnRead();
    const std::string saved = SaveFile();
    ASSERT_TRUE(Boxes().empty());
    ASSERT_NE(saved.find(std::string("\nBaudrate=") + std::string(7, '\0') + "\n"), std::string::npos);
    const std::vector<filetest::SimReg> read = {{0, 0, 120, 255}, {0, 0, 121, 9}, {0, 0, 122, 4},
                                                {0, 0, 123, 200}, {0, 0, 124, 1}, {0, 0, 125, 255}};
    const struct {
        const char* what;
        bool fresh;  // a sheet that read nothing
        std::string file;
        const char* box;
        std::vector<filetest::SimReg> sent;  // after the instrument was cleared
    } cases[] = {
        {"empty fields, the sheet that read", false, saved, "写入成功", read},
        {"a text no table holds", false,
         filetest::Replaced(saved, std::string("Data_bits=") + std::string(2, '\0'), std::string("Data_bits=9") + '\0'),
         "请选择数据位", {{0, 0, 121, 0}}},
        {"an entry's text", false,
         filetest::Replaced(saved, std::string("Baudrate=") + std::string(4, '\0'), "Baudrate=9600"), "写入成功",
         {{0, 0, 120, 255}, {0, 0, 121, 3}, {0, 0, 122, 4}}},
        {"empty fields, another sheet", true, saved, "请选择波特率", {{0, 0, 121, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hold(read);
        if (c.fresh) Open();
        CJlyV32ComCfgDlg& page = m_sheet->m_jlyV32ComCfgDlg;
        ASSERT_TRUE(m_sheet->SetActivePage(&page));
        if (!c.fresh) page.OnRead();
        LoadFile(c.file);
        ASSERT_TRUE(Boxes().empty());
        sim.ClearAll();
        ASSERT_TRUE(m_sheet->SetActivePage(&page));
        headless::ClearMessageBoxes();
        page.OnWrite();
        EXPECT_EQ(Boxes(), std::vector<CString>{c.box});
        ExpectHeld(c.sent);
    }
}

}  // namespace
