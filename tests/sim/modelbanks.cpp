#include "tests/sim/modelbanks.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/types/typerow.h"
#include "platform/textcodec.h"
#include "tests/support/pagepdus.h"

namespace sim {

namespace {

using Banks = std::vector<SelectBank>;

Banks Cat(std::initializer_list<Banks> parts) {
    Banks all;
    for (const Banks& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// ---- patrol meters ------------------------------------------------------------------------
// Channels behind 42 (the selected channel's alarms in a window of their own), alarm outputs
// behind 66, analog outputs behind 74.
Banks Patrol(int channels, uint16_t alarms, int contacts, int outWindow, int outputs) {
    Banks b{{42, 23, channels}, {66, 7, contacts}, {74, outWindow, outputs}};
    if (alarms) b[0].more.push_back({alarms, 10});
    return b;
}

// ---- LCD series -----------------------------------------------------------------------------
// Inputs behind 40 (window 41..54), contacts behind 55, outputs behind 62, trim channels
// behind 69 (four inputs, four outputs).
Banks Lcd(int inputs, int contacts, int outputs) {
    return {{40, 14, inputs}, {55, 6, contacts}, {62, 6, outputs}, {69, 4, 8}};
}
const Banks kLcdSv = {{97, 3, 62}};                              // single-loop setpoint program
const Banks kLcdMPidLoops = {{102, 19, 4}, {90, 7, 4}, {98, 3, 32, 90}};    // GF00: control, program
const Banks kLcdMPPidLoops = {{106, 32, 4}, {90, 11, 4}, {102, 3, 62, 90}}; // GC00: control, program

// ---- flow meters ------------------------------------------------------------------------------
// Inputs behind 40 (window 41..59), contacts behind 60, outputs behind 67, meter-coefficient
// segments behind 114, the three shifts of the report behind `shift`.
Banks Flow(int inputs, int contacts, int outWindow, int outputs, bool meter, uint16_t shift) {
    Banks b{{40, 19, inputs}, {60, 6, contacts}, {67, outWindow, outputs}};
    if (meter) b.push_back({114, 4, 8});
    b.push_back({shift, 4, 3});
    return b;
}

// ---- V16 recorders and ultra-thin types -------------------------------------------------------
struct Recorder {
    uint16_t chanSel;   // channel select R: window R+1 .. R+20, alarm levels behind R+21
    int channels;
    uint16_t aoSel;     // output select: window of 10
    int outputs;
    uint16_t screen;    // display block: curve groups behind screen+3, their curves behind screen+5
};
Banks V16(const Recorder& r) {
    return {{r.chanSel, 20, r.channels},
            {static_cast<uint16_t>(r.chanSel + 21), 6, 4, r.chanSel},
            {r.aoSel, 10, r.outputs},
            {static_cast<uint16_t>(r.screen + 3), 1, 10},
            {static_cast<uint16_t>(r.screen + 5), 3, 6, r.screen + 3}};
}
constexpr Recorder Small(int channels, int outputs) { return {14, channels, 42, outputs, 53}; }
constexpr Recorder Thin(int channels, int outputs) { return {100, channels, 200, outputs, 250}; }

// Flow records behind the flow select (the per-flow blocks up to the alarms), with their
// coefficient segments, gas components and alarms nested; shift times behind a select of their own.
Banks FlowRecorder(uint16_t sel, int flows, uint16_t seg, uint16_t gas, uint16_t alarm, uint16_t shift) {
    return {{sel, alarm + 8 - sel, flows},
            {seg, 4, 8, sel},
            {gas, 2, 18, sel},
            {alarm, 8, 4, sel},
            {shift, 2, 5}};
}
Banks XP00Flow(int flows) { return FlowRecorder(77, flows, 134, 164, 167, 177); }
Banks ThinFlow(int flows) { return FlowRecorder(400, flows, 517, 650, 700, 721); }

// Loops behind the loop select (control block, curve head), their curve segments and alarms.
Banks PidLoops(uint16_t sel, int window, int loops, uint16_t seg, uint16_t alarm) {
    return {{sel, window, loops}, {seg, 3, 36, sel}, {alarm, 7, 4, sel}};
}

// ---- rail-mount types -------------------------------------------------------------------------
// Inputs behind 40, alarms behind 60, outputs behind 70, trims behind 80.
Banks Rail(int inputs, int alarms, int outputs, int trims) {
    return {{40, 11, inputs}, {60, 6, alarms}, {70, 6, outputs}, {80, 4, trims}};
}
// BQ30 loops: the set-point block 111..117 and the control block 140..156 follow the loop; the
// program segments behind 118 are kept per loop.
const Banks kBq30Loops = {{110, 7, 16, -1, {{140, 17}}}, {118, 3, 32, 110}};

// ---- large recorders --------------------------------------------------------------------------
// ZD00: channels behind 30 (98 analog, digital input n as 100 + n), their alarm levels behind
// 55; outputs behind 70; curve groups behind 93 and their curves behind 95; mail recipients
// behind 143.
const Banks kZD00 = {{30, 24, 106}, {55, 6, 4, 30}, {70, 10, 14}, {93, 1, 20}, {95, 4, 6, 93}, {143, 16, 3}};
// XT00: channels behind 30 (kind k channel n as 100k + n), alarm levels behind 64; outputs
// behind 80; curve groups behind 107.
const Banks kXT00 = {{30, 33, 300}, {64, 6, 4, 30}, {80, 10, 12}, {107, 19, 50}};

std::array<Banks, 59> BuildTable() {
    std::array<Banks, 59> t;
    t[13] = Patrol(16, 86, 16, 11, 8);
    t[14] = Patrol(4, 0, 8, 11, 4);
    t[15] = Patrol(16, 87, 16, 12, 8);
    t[16] = Patrol(16, 87, 16, 12, 8);

    t[18] = Lcd(3, 6, 3);
    t[19] = Cat({Lcd(1, 2, 2), kLcdSv});
    t[20] = Flow(3, 2, 10, 2, true, 203);
    t[21] = Flow(3, 2, 6, 2, false, 401);
    t[22] = {{40, 19, 3}};
    t[23] = Lcd(4, 6, 4);
    t[24] = Cat({Lcd(4, 6, 4), kLcdMPPidLoops});
    t[25] = Cat({Lcd(2, 6, 4), kLcdSv});
    t[26] = Cat({Lcd(4, 6, 4), kLcdMPidLoops});
    t[27] = Lcd(2, 6, 4);
    t[28] = Flow(4, 6, 10, 4, true, 203);
    t[29] = Cat({Lcd(2, 6, 4), {{92, 8, 2}}});
    t[30] = Flow(4, 6, 10, 4, true, 203);

    t[32] = V16(Small(60, 12));
    t[33] = Cat({V16(Small(24, 12)), XP00Flow(8)});
    t[34] = V16(Thin(24, 12));
    t[35] = Cat({V16(Small(24, 12)), PidLoops(77, 19, 8, 97, 101)});
    t[36] = V16(Small(32, 12));
    t[37] = Cat({V16(Small(24, 12)), XP00Flow(8)});
    t[38] = Cat({V16(Small(24, 12)), PidLoops(77, 19, 8, 97, 101)});
    t[39] = V16(Small(12, 6));
    t[42] = kZD00;
    t[44] = V16(Thin(4, 1));
    t[45] = Cat({V16(Thin(3, 1)), ThinFlow(1)});
    t[46] = Cat({V16(Thin(4, 1)), PidLoops(400, 45, 1, 446, 460)});
    t[47] = V16(Thin(8, 3));
    t[48] = Cat({V16(Thin(6, 2)), ThinFlow(2)});
    t[49] = Cat({V16(Thin(6, 2)), PidLoops(400, 45, 2, 446, 460)});
    t[50] = V16(Thin(10, 4));
    t[51] = Cat({V16(Thin(8, 2)), ThinFlow(2)});
    t[52] = Cat({V16(Thin(8, 2)), PidLoops(400, 45, 2, 446, 460)});
    t[56] = V16(Thin(8, 4));

    t[53] = Rail(16, 16, 16, 32);
    t[54] = Cat({Rail(16, 16, 16, 32), kBq30Loops});
    t[55] = Rail(3, 3, 4, 7);
    t[58] = kXT00;
    return t;
}

const std::array<Banks, 59>& Table() {
    static const std::array<Banks, 59> t = BuildTable();
    return t;
}

}  // namespace

const std::vector<SelectBank>& ModelBanks(int modelIndex) {
    static const Banks none;
    return modelIndex >= 0 && modelIndex < 59 ? Table()[static_cast<size_t>(modelIndex)] : none;
}

std::optional<SelectBank> ModelBank(int modelIndex, uint16_t sel) {
    for (const SelectBank& b : ModelBanks(modelIndex))
        if (b.sel == sel) return b;
    return std::nullopt;
}

bool AddModelBank(InstrumentSim& s, int modelIndex, uint16_t sel) {
    std::optional<SelectBank> b = ModelBank(modelIndex, sel);
    if (!b) return false;
    if (s.HasBank(sel)) return true;
    if (b->parentSel >= 0 && !s.HasBank(static_cast<uint16_t>(b->parentSel)))
        AddModelBank(s, modelIndex, static_cast<uint16_t>(b->parentSel));
    s.AddSelectBank(b->sel, b->window, b->items, b->parentSel);
    for (auto [first, count] : b->more) s.AddSelectWindow(b->sel, first, count);
    return true;
}

void AddModelBanks(InstrumentSim& s, int modelIndex) {
    for (const SelectBank& b : ModelBanks(modelIndex)) AddModelBank(s, modelIndex, b.sel);
}

namespace {

// Text of `bytes` bytes from register first on, two bytes a register, the first in the high byte.
void SetItemText(InstrumentSim& s, uint16_t sel, int item, uint16_t first, int bytes, const std::string& text) {
    s.SetItemRegs(sel, item, first, pagetest::TextRegs(text.c_str(), bytes));
}

std::string Numbered(const char* prefix, int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
    return buf;
}

// Channels of the recorders: a tag, a signal type, a unit, one decimal and the range 0 to 100.
void FillRecorderChannels(InstrumentSim& s, uint16_t sel, int channels, int tagBytes, int typeOff, int unitBytes) {
    const uint16_t tag = static_cast<uint16_t>(sel + 1), type = static_cast<uint16_t>(tag + typeOff);
    const uint16_t unit = static_cast<uint16_t>(type + 1), point = static_cast<uint16_t>(unit + unitBytes / 2);
    for (int c = 0; c < channels; ++c) {
        SetItemText(s, sel, c, tag, tagBytes, Numbered("CH", c + 1));
        s.SetItemReg(sel, c, type, 4);
        SetItemText(s, sel, c, unit, unitBytes, "mA");
        s.SetItemReg(sel, c, point, 1);
        s.SetItemFloat(sel, c, static_cast<uint16_t>(point + 1), 0.0f);
        s.SetItemFloat(sel, c, static_cast<uint16_t>(point + 3), 100.0f);
    }
}

// The signal type and unit codes of the first three inputs where a type's lists do not hold
// code 1: the flow meters' and the BQ60's flow, temperature and pressure inputs (the
// temperature's only unit, "℃", is code 0).
struct InputCodes {
    int model;
    int signal[3];
    int unit[3];
};
const InputCodes kInputCodes[] = {
    {20, {19, 1, 1}, {1, 0, 1}},     // NW00: the flow input's signals count from 18
    {21, {22, 22, 22}, {1, 0, 1}},   // NW60: "4-20mA" on each
    {22, {22, 22, 22}, {1, 0, 1}},   // NW70
    {55, {24, 24, 24}, {1, 0, 1}},   // BQ60: "4-20mA" on each
};

// Inputs behind 40 of the LCD, flow and rail-mount types: signal type 41, unit 42, decimals 44,
// range 45..48.
void FillInputs(InstrumentSim& s, int modelIndex, int channels) {
    const InputCodes* codes = nullptr;
    for (const InputCodes& k : kInputCodes)
        if (k.model == modelIndex) codes = &k;
    for (int c = 0; c < channels; ++c) {
        s.SetItemReg(40, c, 41, codes && c < 3 ? codes->signal[c] : 1);
        s.SetItemReg(40, c, 42, codes && c < 3 ? codes->unit[c] : 1);
        s.SetItemReg(40, c, 44, 1);
        s.SetItemFloat(40, c, 45, 0.0f);
        s.SetItemFloat(40, c, 47, 100.0f);
    }
}

// The types that keep their inputs in flat blocks (the LED series and the simple regulators):
// a signal type, one decimal and the range 0 to 100 on each input; -1: no such register.
struct FlatInput {
    int model;
    int signal, point, low, high;  // low and high: floats
};
const FlatInput kFlatInputs[] = {
    {2, 48, 49, 91, 93},    {3, 58, 59, 91, 93},    {3, 97, 98, 130, 132}, {4, 70, 71, 127, 129},
    {5, 57, 58, 113, 115},  {6, 62, 63, 109, 111},  {7, 62, 63, 113, 115}, {8, 62, 63, 113, 115},
    {9, 75, -1, 96, 98},    {10, 77, -1, 106, 108}, {11, 70, -1, 99, 101}, {12, 48, -1, 101, 103},
};

// A float with its high-order word first (the Ethernet PID board).
void SetFloatHighFirst(InstrumentSim& s, uint16_t addr, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    s.SetU32(addr, bits);
}

void FillFlatInputs(InstrumentSim& s, int modelIndex) {
    for (const FlatInput& f : kFlatInputs) {
        if (f.model != modelIndex) continue;
        s.SetReg(static_cast<uint16_t>(f.signal), 1);
        if (f.point >= 0) s.SetReg(static_cast<uint16_t>(f.point), 1);
        s.SetFloat(static_cast<uint16_t>(f.low), 0.0f);
        s.SetFloat(static_cast<uint16_t>(f.high), 100.0f);
    }
    if (modelIndex == 0 || modelIndex == 1) {
        // Signal type 20, decimals 21; the range 32..33 in units of the decimals (0 to 100.0);
        // the sampling filter 43 from code 1.
        s.SetRegs(20, {1, 1});
        s.SetRegs(32, {0, 1000});
        s.SetReg(43, 1);
    } else if (modelIndex == 31 || modelIndex == 40 || modelIndex == 57) {
        // The acquisition boards: a signal type on each of their fourteen channels from 30.
        for (uint16_t c = 0; c < 14; ++c) s.SetReg(static_cast<uint16_t>(30 + c), 1);
    } else if (modelIndex == 43) {
        // The Ethernet PID board's fourteen loops: signal type, range low and high, both in the
        // runs from 4000 and in each loop's window from 100 + 100 * loop.
        for (int m = 0; m < 14; ++m) {
            s.SetReg(static_cast<uint16_t>(4000 + m), 1);
            SetFloatHighFirst(s, static_cast<uint16_t>(4028 + 2 * m), 0.0f);
            SetFloatHighFirst(s, static_cast<uint16_t>(4056 + 2 * m), 100.0f);
            const uint16_t w = static_cast<uint16_t>(100 + 100 * m);
            s.SetReg(w, 1);
            SetFloatHighFirst(s, static_cast<uint16_t>(w + 2), 0.0f);
            SetFloatHighFirst(s, static_cast<uint16_t>(w + 4), 100.0f);
        }
    }
}

// Counts and choices outside the input blocks whose lists hold no code 0: the shift count
// before each flow type's shift select (as many shifts as the select keeps), the NW70's valve
// and preset counts and stop bits, the XT00's alarm channel of the record page (channel number 1,
// "0001").
struct FirstCode {
    int model;
    uint16_t reg;
    uint16_t value;
};
const FirstCode kFirstCodes[] = {
    {20, 202, 3}, {28, 202, 3}, {30, 202, 3}, {21, 400, 3},  // three shifts
    {33, 176, 5}, {37, 176, 5}, {45, 720, 5}, {48, 720, 5}, {51, 720, 5},  // five shifts
    {22, 160, 1}, {22, 170, 1}, {22, 84, 1},
    {58, 136, 1},
};

// The flow recorders' flow records: one coefficient segment each (the count at the record's 17th
// register, from code 1).
void FillFlowRecords(InstrumentSim& s, int modelIndex) {
    struct FlowMap {
        uint16_t sel, data, segments;
    };
    for (const FlowMap& m : {FlowMap{77, 117, 134}, FlowMap{400, 500, 517}}) {
        const std::optional<SelectBank> flows = ModelBank(modelIndex, m.sel);
        if (!flows || !ModelBank(modelIndex, m.segments)) continue;  // loops, not flows
        for (int f = 0; f < flows->items; ++f) s.SetItemReg(m.sel, f, static_cast<uint16_t>(m.data + 16), 1);
    }
}

// The ZD00 keeps the live-data check's register 39 inside its channel window, on a channel's
// unit: the id goes into channel item 99, which no page shows, and the select stays there.
constexpr int kSpareChannel = 99;

void FillXt00(InstrumentSim& s) {
    // Analog channels (select value n): tag 31..42, unit 43..47, type 48, decimals 49, range 50..53.
    for (int c = 0; c < 32; ++c) {
        SetItemText(s, 30, c, 31, 24, Numbered("CH", c + 1));
        SetItemText(s, 30, c, 43, 10, "mA");
        s.SetItemRegs(30, c, 48, {4, 1});
        s.SetItemFloat(30, c, 50, 0.0f);
        s.SetItemFloat(30, c, 52, 100.0f);
    }
    // Digital inputs (100 + n) count in Hz, custom inputs (200 + n) in percent.
    for (int d = 0; d < 12; ++d) SetItemText(s, 30, 100 + d, 43, 10, "Hz");
    for (int h = 0; h < 100; ++h) SetItemText(s, 30, 200 + h, 43, 10, "%");
    // Each curve group shows one channel (its count at 116, from code 1).
    for (int g = 0; g < 50; ++g) s.SetItemReg(107, g, 116, 1);
}

}  // namespace

void SetUpModel(InstrumentSim& s, int modelIndex) {
    s.SetModel(modelIndex);
    AddModelBanks(s, modelIndex);
    const std::optional<SelectBank> inputs = ModelBank(modelIndex, 40);
    const std::optional<SelectBank> channels = ModelBank(modelIndex, 42);
    if (modelIndex >= 2 && modelIndex <= 12) {
        // Measured values, so the live values are not all zero.
        const float values[] = {25.0f, 50.0f, 75.0f, 100.0f, 12.5f};
        for (int i = 0; i < 5; ++i) s.SetFloat(static_cast<uint16_t>(2 * i), values[i]);
    } else if (modelIndex >= 13 && modelIndex <= 16 && channels) {
        // Patrol channels: on, signal type 1, one decimal, unit 1, range 0 to 100.
        for (int c = 0; c < channels->items; ++c) {
            s.SetItemRegs(42, c, 43, {1, 1, 1, 1});
            s.SetItemFloat(42, c, 58, 0.0f);
            s.SetItemFloat(42, c, 60, 100.0f);
        }
    } else if (modelIndex == 58) {
        FillXt00(s);
    } else if (modelIndex == 42) {
        // ZD00: 98 analog channels, and the six digital inputs (100 + n) in Hz.
        FillRecorderChannels(s, 30, 98, 14, 7, 8);
        for (int d = 0; d < 6; ++d) SetItemText(s, 30, 100 + d, 39, 8, "Hz");
    } else if (std::optional<SelectBank> v16 = ModelBank(modelIndex, modelIndex == 34 || modelIndex >= 44 ? 100 : 14);
               v16 && v16->window == 20) {
        FillRecorderChannels(s, v16->sel, v16->items, 8, 4, 6);
    } else if (inputs) {
        FillInputs(s, modelIndex, inputs->items);
    }
    FillFlatInputs(s, modelIndex);
    FillFlowRecords(s, modelIndex);
    for (const FirstCode& k : kFirstCodes)
        if (k.model == modelIndex) s.SetReg(k.reg, k.value);
    // The id last: no value above lands on an id register.
    if (modelIndex == 42) s.SetReg(30, kSpareChannel);
    s.SetModel(modelIndex);
}

const char* ModelName(int modelIndex) {
    static const std::array<std::string, kTypeCount> names = [] {
        std::array<std::string, kTypeCount> n;
        for (int i = 0; i < kTypeCount; ++i) n[static_cast<size_t>(i)] = platform::GbkToUtf8(kTypeRows[i].name);
        return n;
    }();
    return modelIndex >= 0 && modelIndex < kTypeCount ? names[static_cast<size_t>(modelIndex)].c_str() : "";
}

}  // namespace sim
