// One poll of the live-data window per family of instrument types: the exact
// requests of a tick and what the window shows after it.
#include <ostream>
#include <string>

#include "tests/core/livefixture.h"
#include "tests/sim/modelbanks.h"

namespace {

using R = CRealDataDlg;

// One row of the table. The poll must send exactly these requests in this order, and every value
// and lamp slot is compared, including those the type leaves empty.
struct PollCase {
    const char* name;
    TypeId model;
    int idReg;                                       // register of the command's model check
    std::function<void(sim::InstrumentSim&)> setup;  // the instrument's registers
    std::vector<Pdu> requests;                       // one tick
    std::vector<const char*> values;                 // value slots from 0; later slots show ""
    const char* lamps;                               // per slot: '1' on, '0' off; later slots ""
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PollCase; failures then print the row's name.
void PrintTo(const PollCase& c, std::ostream* os) { *os << c.name; }

// Any other character, such as the blank passed for slots past the end of the lamp string, means
// an empty text, not an unlit lamp.
std::string LampText(char c) { return c == '1' ? "●" : c == '0' ? "○" : ""; }

// Requests of the types that read one decimal count per register and then the block.
std::vector<Pdu> Reads(std::vector<std::pair<int, int>> reads) {
    std::vector<Pdu> out;
    for (auto [start, count] : reads) out.push_back(ReadPdu(start, count));
    return out;
}

// Channel selection and decimal count per channel, then the block.
std::vector<Pdu> PerChannel(int selReg, int decReg, int channels, int blockCount) {
    // The selection must precede each read, because one decimal register answers for whichever
    // channel is selected. With 16 channels this makes 32 requests plus the block, 33 in all.
    std::vector<Pdu> out;
    for (int i = 0; i < channels; ++i) {
        out.push_back(SelectPdu(selReg, i));
        out.push_back(ReadPdu(decReg, 1));
    }
    out.push_back(ReadPdu(0, blockCount));
    return out;
}

// Flow and heat meters share the block: five values, three totals, two lamps.
void FlowHeatBlock(sim::InstrumentSim& s) {
    s.SetFloat(0, 36.6f);
    s.SetFloat(2, 1.25f);
    s.SetFloat(4, 12.345f);
    s.SetFloat(6, 88.4f);
    s.SetFloat(8, 7.7f);
    s.SetU32(10, 1000);
    s.SetFloat(12, 0.5f);
    // 70000 is 1 * 65536 + 4464, so a poll that lost the high word would show 4464.250 instead of
    // 70000.250.
    s.SetU32(14, 70000);  // needs the high word
    s.SetFloat(16, 0.25f);
    s.SetU32(18, 5);
    s.SetFloat(20, 0.125f);
    s.SetReg(22, 1);
    s.SetReg(23, 0);
}
// Totals join an integer and a fraction: 1000 and 0.5 give "1000.500". The list is copied into two
// rows of kCases during static initialisation, so it must stay defined above that table.
const std::vector<const char*> kFlowHeatValues = {"36.6", "1.25", "12.345", "88", "7.7", "1000.500", "70000.250", "5.125"};

// Board channels: signal codes 0..39 give their decimals; codes beyond the table show no number.
void BoardBlock(sim::InstrumentSim& s, const std::vector<uint16_t>& codes) {
    // The codes start at register 30 and the floats take two registers per channel from 0. Even 14
    // channels end at register 27, so the two never overlap. 12.3456 reads differently at each
    // count from 0 to 3: "12", "12.3", "12.35", "12.346".
    s.SetRegs(30, codes);
    for (size_t i = 0; i < codes.size(); ++i) s.SetFloat(static_cast<uint16_t>(2 * i), 12.3456f);
}

const PollCase kCases[] = {
    {"SingleDisplay", TypeId::RB00, 29,
     [](sim::InstrumentSim& s) {
         s.SetReg(49, 2);
         s.SetFloat(0, 23.456f);
         s.SetRegs(2, {1, 0, 1, 2});  // only 1 lights a lamp
     },
     Reads({{49, 1}, {0, 6}}), {"23.46"}, "1010"},
    {"DualDisplay", TypeId::RC00, 29,
     [](sim::InstrumentSim& s) {
         s.SetReg(59, 1);
         s.SetReg(98, 3);
         s.SetFloat(0, -5.27f);
         s.SetFloat(2, 0.1234f);
         s.SetRegs(6, {0, 1, 0, 1});
     },
     Reads({{59, 1}, {98, 1}, {0, 10}}), {"-5.3", "0.123"}, "0101"},
    {"ManualStation", TypeId::RH00, 29,
     [](sim::InstrumentSim& s) {
         // No decimals must round, not cut: 49.6 shows as "50".
         s.SetReg(76, 0);
         s.SetReg(103, 2);
         s.SetFloat(0, 49.6f);
         s.SetFloat(2, 3.14159f);
         s.SetRegs(6, {1, 1, 0, 0});
     },
     Reads({{76, 1}, {103, 1}, {0, 10}}), {"50", "3.14"}, "1100"},
    {"SixtySegment", TypeId::RF01, 29,
     [](sim::InstrumentSim& s) {
         // Both values take their decimals from register 63, and the poll reads it once for each,
         // hence the repeated request below.
         s.SetReg(63, 1);
         s.SetFloat(0, 100.06f);
         s.SetFloat(2, 99.94f);
         s.SetRegs(6, {0, 0, 0, 1});
     },
     Reads({{63, 1}, {63, 1}, {0, 10}}), {"100.1", "99.9"}, "0001"},
    {"RegulatorWithValve", TypeId::RD00, 29,
     [](sim::InstrumentSim& s) {
         // The count in 58 serves the first two values, so 30.04 shows as "30.0"; the 2 in
         // register 120 belongs to the valve, 45.678 to "45.68". Register 74 must be 1 for the
         // valve row to appear.
         s.SetReg(58, 1);
         s.SetReg(120, 2);
         s.SetReg(74, 1);
         s.SetFloat(0, 25.57f);
         s.SetFloat(2, 30.04f);
         s.SetFloat(4, 45.678f);
         s.SetRegs(8, {1, 0, 0, 1});
     },
     Reads({{58, 1}, {120, 1}, {74, 1}, {0, 12}}), {"25.6", "30.0", "45.68"}, "1001"},
    {"FlowMeter", TypeId::LG00, 29,
     [](sim::InstrumentSim& s) {
         // The first value takes its 1 from register 73 and the fourth its 0 from 69, so 88.4
         // shows as "88". The 9s fill registers 70 and 71, which no shown value uses.
         s.SetRegs(69, {0, 9, 9, 1, 1, 2, 3});  // D3 = 69, D4 = 72, D0..D2 = 73..75
         FlowHeatBlock(s);
     },
     Reads({{69, 7}, {0, 24}}), kFlowHeatValues, "10"},
    {"HeatMeter", TypeId::LG10, 29,
     [](sim::InstrumentSim& s) {
         // Same layout as the flow meter, seven registers lower.
         s.SetRegs(62, {0, 9, 9, 1, 1, 2, 3});  // D3 = 62, D4 = 65, D0..D2 = 66..68
         FlowHeatBlock(s);
     },
     Reads({{62, 7}, {0, 24}}), kFlowHeatValues, "10"},
    {"VolumeMeter", TypeId::LG20, 29,
     [](sim::InstrumentSim& s) {
         s.SetRegs(61, {0, 1, 2});
         s.SetFloat(0, 1500.4f);
         s.SetFloat(2, 2.36f);
         // As a single-precision float 0.555 lies just above the half, so two decimals give
         // "0.56".
         s.SetFloat(4, 0.555f);
         s.SetRegs(6, {0, 1, 1, 0});
     },
     Reads({{61, 3}, {0, 10}}), {"1500", "2.4", "0.56"}, "0110"},
    {"PatrolMeter", TypeId::LJ00, 29,
     [](sim::InstrumentSim& s) {
         sim::AddModelBank(s, IndexOf(TypeId::LJ00), 42);
         const int decimals[16] = {2, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
         for (int i = 0; i < 16; ++i) {
             s.SetItemReg(42, i, 45, static_cast<uint16_t>(decimals[i]));
             s.SetReg(static_cast<uint16_t>(i), static_cast<uint16_t>(10 * i));
         }
         // The readings are signed 16-bit integers scaled by the channel's decimals: -1234 shows
         // as "-12.34" with two and as "-1234" with none. These lines replace the first four
         // values set by the loop.
         s.SetReg(0, static_cast<uint16_t>(-1234));
         s.SetReg(1, static_cast<uint16_t>(-1234));
         s.SetReg(2, 255);
         s.SetReg(3, 1500);
         // One bit per channel from the lowest: 0x8005 has bits 0, 2 and 15 set, lighting lamps 0,
         // 2 and 15.
         s.SetReg(16, 0x8005);
     },
     PerChannel(42, 45, 16, 17),
     {"-12.34", "-1234", "25.5", "1.500", "40", "50", "60", "70", "80", "90", "100", "110", "120", "130", "140",
      "15.0"},
     "1010000000000001"},
    {"ThreeChannelFlow", TypeId::NW00, 39,
     [](sim::InstrumentSim& s) {
         s.AddSelectBank(40, 4, 4);  // the poll selects four channels; the type has three
         const uint16_t decimals[4] = {1, 2, 0, 3};
         for (int i = 0; i < 4; ++i) s.SetItemReg(40, i, 44, decimals[i]);
         s.SetFloat(0, 12.34f);
         s.SetFloat(2, 0.456f);
         s.SetFloat(4, 1013.6f);
         s.SetFloat(6, 777.0f);  // not shown
         s.SetFloat(8, 123.456f);
         s.SetFloat(10, 0.5f);
         s.SetFloat(12, 4567.125f);
         s.SetFloat(14, 89.5f);
         // Only the low six bits drive lamps: 0x25 sets bits 0, 2 and 5, giving "101001". The
         // filled high byte must have no effect.
         s.SetReg(22, 0xFF25);
     },
     PerChannel(40, 44, 4, 23), {"12.3", "0.46", "1014", "123.456", "   0.5", "4567.125", "89.500"}, "101001"},
    {"SimpleFlow", TypeId::NW60, 39,
     [](sim::InstrumentSim& s) {
         s.AddSelectBank(40, 4, 4);  // the poll selects four channels; the type has three
         // Three decimals apply to the channel values only; slots 3 and 4 ignore them and pad a
         // plain zero to six characters.
         for (int i = 0; i < 4; ++i) s.SetItemReg(40, i, 44, 3);
         s.SetReg(22, 0x02);
     },
     PerChannel(40, 44, 4, 23), {"0.000", "0.000", "0.000", "     0", "     0", "0.000", "0.000"}, "010000"},
    {"TradeSettlement", TypeId::GK00, 39,
     [](sim::InstrumentSim& s) {
         sim::AddModelBank(s, IndexOf(TypeId::GK00), 40);
         s.SetFloat(12, 1.0f);
     },
     PerChannel(40, 44, 4, 23), {"0", "0", "0", "     0", "     0", "1.000", "0.000"}, "000000"},
    {"AcquisitionBoard", TypeId::XB00, 29,
     [](sim::InstrumentSim& s) { BoardBlock(s, {0, 17, 22, 33, 29, 16, 21, 28, 32, 39, 40, 255}); },
     Reads({{30, 12}, {0, 24}}), {"12.3", "12.35", "12.346", "12", "12.35", "12.3", "12.35", "12.346", "12.35", "12", "", ""},
     ""},
    {"V32AcquisitionBoard", TypeId::ZC00Acq, 29,
     [](sim::InstrumentSim& s) { BoardBlock(s, {0, 17, 22, 33, 29, 16, 21, 28, 32, 39, 1, 2, 5, 35}); },
     Reads({{30, 14}, {0, 28}}),
     {"12.3", "12.35", "12.346", "12", "12.35", "12.3", "12.35", "12.346", "12.35", "12", "12.3", "12.3", "12.3", "12"},
     ""},
};

class LivePollTable : public LiveDataTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(LivePollTable, OneTickSendsTheTypesRequestsAndShowsItsValues) {
    const PollCase& c = GetParam();
    Select(c.model);
    c.setup(sim);
    // Drops whatever was sent before the command, so the model check is the only request the next
    // comparison can find.
    ClearRequests();
    RunLive([&](CRealDataDlg& dlg) {
        EXPECT_EQ(Pdus(), std::vector<Pdu>{ReadPdu(c.idReg, 1)});
        ClearRequests();
        Tick();
        EXPECT_EQ(Pdus(), c.requests);
        EXPECT_EQ(Shows(dlg, R::kOkCountId).str(), "1");
        EXPECT_EQ(Shows(dlg, R::kFailCountId).str(), "0");
        const std::string lamps = c.lamps;
        // Runs over all slots, not just the filled ones, so text left in a slot the type does not
        // use fails the row.
        for (int k = 0; k < R::kSlots; ++k) {
            const std::string value = k < static_cast<int>(c.values.size()) ? c.values[static_cast<size_t>(k)] : "";
            EXPECT_EQ(Shows(dlg, R::kValueIds[k]).str(), value) << "value slot " << k;
            EXPECT_EQ(Shows(dlg, R::kLampIds[k]).str(), LampText(k < static_cast<int>(lamps.size()) ? lamps[k] : ' '))
                << "lamp slot " << k;
        }
    });
    // The checks above sit in the callback and would pass unnoticed if no window opened, so this
    // one must stay outside it.
    EXPECT_TRUE(m_bRan);
    EXPECT_EQ(headless::ForcedEnds(), 0);
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

// Row names become part of the test names, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Types, LivePollTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
