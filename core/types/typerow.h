// What an instrument type is: one row per type, in the order of the main
// window's type list. Code finds a type's row once (TypeRowOf, or
// CMainDlg::Type()) and asks the row for a family, a capability or a count.
#pragma once

#include <cstdint>

#include "core/types/typeid.h"
#include "platform/cstring.h"
#include "platform/types.h"

// Product lines: types of one family share their pages, register map and calibration.
enum class TypeFamily : uint8_t {
    None,          // no type chosen
    LedRegulator,  // LED regulators, indicators and meters
    LedPatrol,     // LED patrol meters
    Lcd,           // LCD instruments
    Board,         // acquisition and transmitter boards
    V16Recorder,   // the V16 recorders, flow recorders and regulators
    Zd00,
    EtherPid,
    UltraThin,     // ultra-thin recorders, flow recorders and regulators
    Rail,          // rail-mounted collectors and regulators
    Xt00,
};

// What a type can do, as flags of TypeRow::caps.
enum TypeCap : uint32_t {
    kCapTcp = 1u << 0,             // Modbus/TCP besides the serial link
    kCapCal16Bit = 1u << 1,        // calibration coefficients in 16-bit registers
    kCapTwoPulseInputs = 1u << 2,  // two pulse inputs on the input page
    kCapSettings = 1u << 3,        // "参数设置" opens a configuration sheet
};

// Which of the two recorder system pages applies: the older one (CDlgJlyV16Sys) or the newer
// one (CJlyVH00SysCfg).
struct SystemRule {
    enum Kind : uint8_t { Newer, Older, OlderInVersion } kind = Newer;
    const char* version = nullptr;  // OlderInVersion: the older page for this version only
    bool UsesOlder(const CString& strVersion) const {
        return kind == Older || (kind == OlderInVersion && strVersion == version);
    }
};

// The configuration sheet's page recipes (core/setcfgsheet.cpp): which pages, in tab order.
enum class PageSet : uint8_t {
    None,  // a sheet without pages
    LedSimplePid, LedSimplePidProgram, LedX1, LedX2, LedPid1, LedPid, LedProgram60, LedProgram50Dual,
    LedProgram50, LedManual, LedFlow, LedHeat, LedVolume, LedPatrol, LedPatrol4,
    LcdRecorder3, LcdSimplePid, LcdFlow3, LcdFlowSimple, LcdBatch, LcdRecorder, LcdMultiProgram, LcdPid,
    LcdMultiPid, LcdManual, LcdTrade, LcdVolume, LcdGas,
    Board, BoardV32,
    Recorder,  // system page by the row's rule, recorder group, input pages, flow or loop pages
    Zd00, EtherPid, Rail10, Rail30, Rail60, Xt00,
};

// The configuration file: what the file page does and in which layout.
enum class FileKind : uint8_t {
    NoPage,    // the sheet has no file page
    NoFile,    // the page is there and says the type keeps no file
    KeyValue,  // key=value lines of a layout
    Tabbed,    // tab-separated sections
};
enum class FileLayout : uint8_t {
    None,
    RB00, RC00, RH00, RD00, RD01, RF01, Dorvik, RF00, LG00, LG10, LG20, LJ00, LJ40,
    NS00, GA00, GE00, GC00, GF00, GH00, GK20, NW00, GK00, GK30,
    V16Recorder, XF00, FlowRecorder, UltraThin, ZD00, XT00,
};
struct FileForm {
    FileKind kind = FileKind::NoPage;
    FileLayout layout = FileLayout::None;
    const char* header = nullptr;  // the header line where the layout takes it from the type
    // The file's system section; it may keep the older page's section where the sheet shows the
    // newer page.
    SystemRule system;
};

// ---- calibration: the sheet's recipe and what the calibration pages ask of a type ----
// Which pages the calibration sheet adds (calibration/biaodingsheet.cpp), per channel; the
// automatic page comes first where the type has it. "Lead channel": the first channel of each
// group of CalForm::rangeGroup channels.
enum class CalRecipe : uint8_t {
    None,          // no calibration sheet
    LedRegulator,  // the voltage and current ranges; every range on the first two channels; the cold
                   // junction and the output on channel 0
    LedPatrol,     // every range on each channel; the cold junction and the output on channel 0
    LedPatrolMv,   // the 0-100 mV range; the cold junction on channel 0
    Lcd,           // the voltage ranges on a lead channel, the current and resistance ranges on each;
                   // the cold junction and the output on channel 0
    LcdBatch,      // 0-20 mA on each channel, 0-100 mV and Pt100 on the second; the output on channel 0
    Boards,        // the voltage ranges and the board Pt100 (ohms) on a lead channel, the board Pt100
                   // and 0-20 mA on the others
    BoardsOutput,  // ... and the output on channel 0
    BoardsCounts,  // ... with the board Pt100 in raw counts, and the output on channel 0
    Output,        // the output page only
    Pt100,         // the board Pt100 (ohms) page only
};

// When the calibration sheet puts the automatic page first.
enum class AutoCalPage : uint8_t {
    None,       // never
    Always,
    BelowV500,  // only for firmware below V5.00
};

// A type's calibration.
struct CalForm {
    CalRecipe recipe = CalRecipe::None;
    const char* caption = nullptr;    // the sheet's caption stem (with a recipe)
    bool captionNamesChannel = true;  // the caption ends with the channel
    AutoCalPage autoPage = AutoCalPage::None;
    int rangeGroup = 0;       // channels that share the voltage ranges' calibration; 0: all channels
    int autoColumns = 0;      // channels the automatic page shows per instrument; 0: all four
    int defaultBlocks = 0;    // "恢复默认": 40-byte coefficient blocks from offset 60, one every 100 bytes
    int defaultShortBlock = 0;  // ... and then a 12-byte block at this offset; 0: none
    bool cu50On20mV = false;  // a 32-bit type whose Cu50 reference is the 0-20 mV range, as on the LED types
    // The extended 32-bit pairs of coefficient types 18, 19 and 23 live in channel 0's block, except
    // on channels 0-2 (ownExtBlockLow) or 3-15 (ownExtBlockHigh) of a type that keeps them per channel.
    bool ownExtBlockLow = false;
    bool ownExtBlockHigh = false;
};

// ---- Order-code initialisation ----
// The configuration sheet constructs every order-code and option-set (initialisation) page and
// adds none; what a page takes of the type is below.

// The LCD initialisation page's order-code grammar, by the family code behind "DUZ-".
enum class LcdOrderCode : uint8_t { None, NS, NW, GA, GE, GF, GH, GK };
// Functions the LCD page's lists do not offer, as flags of LcdInitForm::fixed.
enum LcdInitFixed : uint8_t {
    kLcdInitChannels = 1 << 0,  // the channel count is the type's: the list shows the last entry
    kLcdInitRecord = 1 << 1,    // recording: "无"
    kLcdInitMemory = 1 << 2,    // SD and USB: "无"
    kLcdInitPrint = 1 << 3,     // printer: as the page starts
};
// What the LCD initialisation page does on an LCD instrument; on any other type the page has no
// grammar and sends its lists under the port's time-out.
struct LcdInitForm {
    LcdOrderCode code = LcdOrderCode::None;  // None: no grammar, the lists go out as they stand
    DWORD timeoutMs = 0;                     // the frame's read time-out; 0: the port's own
    int channels = 4;  // entries of the channel list, the most an order code may name
    uint8_t fixed = 0;
};

// How the LED regulator page's "V4.00" initialisation goes out.
enum class LedPidV4Init : uint8_t {
    None,   // nothing is sent
    Frame,  // one frame under a raised read time-out
    Image,  // the parameter image in chunks
};

// ---- The shared LED patrol and LCD pages (pages/led, pages/lcd) ----
// What tells the types of the patrol pages apart: their register map and lists.
enum class PatrolKind : uint8_t {
    None,                // the pages keep their templates' lists; alarms from register 87
    WithOutputFunction,  // alarms from register 86, the first signal names, no output type,
                         // an acquisition board "无"/"有" and the output-function choice
    WithOutputTypes,     // alarms from register 87, the second signal names, an output type per
                         // output, one or two boards and no output-function choice
};
struct PatrolForm {
    PatrolKind kind = PatrolKind::None;
    bool fixedAlarms = false;  // alarm memory always on and no flashing alarm: not choices
};
// What the LCD pages several types share show of a type, as flags of TypeRow::lcdPages.
enum LcdPageTrait : uint8_t {
    kLcdRecorderLists = 1 << 0,     // the recorder pages list the type's inputs and outputs
    kLcdExternalSetpoint = 1 << 1,  // the set-value page offers "外给定"
    kLcdLoopControlSources = 1 << 2,  // each output may carry its loop's control output
    kLcdControlSource = 1 << 3,       // each output may carry the control output
};

// ---- live data ----
// The live-data window ("实时数据"): core/realdatadlg.cpp lays it out and core/maindlg_realdata.cpp
// polls for it. One recipe per window that exists: caption, labels and places, and one tick's
// requests.
enum class LiveRecipe : uint8_t {
    None,          // no window of its own: the bare template, and ticks send nothing
    Single,        // one measured value in large print, four lamps
    Dual,          // two channels in large print
    Manual,        // set value and valve position
    SixtySegment,  // measured and set value
    Regulator,     // measured and set value, the valve row while the instrument reports a valve
    Volume,        // level, volume and mass
    Flow,          // LED flow meter: five values, three totals, two lamps
    Heat,          // LED heat meter: the flow meter's rows from other registers
    Patrol,        // sixteen channels, each selected for its decimals, sixteen lamps
    LcdFlow3,      // the LCD flow meters: three values, four more, six lamps; captions differ
    LcdFlowSimple,
    LcdTrade,
    Board,     // V16 acquisition board: twelve channels, their signal codes give the decimals
    BoardV32,  // V32 acquisition board: fourteen channels
};
struct LiveForm {
    LiveRecipe recipe = LiveRecipe::None;
    BYTE idReg = 29;  // the register the window's model check reads
};

// ---- What the recorder, controller and flow pages read (pages/recorder, pages/controller,
// pages/flow): the register map and lists a type's pages take; counts stay in TypeCounts. ----

// Where the recorder pages (input, output, display, system, flow and loop pages) find their
// blocks.
enum class RecorderMap : uint8_t {
    None,  // not a recorder of these pages
    V16,   // inputs select at 14, outputs at 42, display at 53, flows and loops at 77
    Wide,  // inputs select at 100, outputs at 200, display at 250, flows and loops at 400
};
// The input page's signal types behind the 27 every list has (two pulse inputs: kCapTwoPulseInputs).
enum class InputSignals : uint8_t {
    Standard,  // ±5V, 0-10V and the four rooted signals
    Pulse,     // ±5V, 0-10V and a pulse input; the flow units
    Reserved,  // two reserved entries, then the four rooted signals
};
// What the recorder display page does with the touch sound.
enum class TouchSound : uint8_t {
    None,       // not shown
    Shown,      // shown, not exchanged with the instrument
    Exchanged,  // shown and exchanged
};
// A system page's baud list.
enum class BaudList : uint8_t {
    None,    // empty
    Narrow,  // 2400 .. 19200
    Wide,    // 1200 .. 57600
};
// The flow meters' trade, class and payment blocks.
enum class FlowMeterMap : uint8_t {
    Lcd,     // the LCD flow meters' registers
    Simple,  // the simple flow meter's, further up
    Rail,    // the rail-mounted flow meter's
};
// The V16 order-code page (CDlgJlyV16Init): which code it parses and which lists it sets.
enum class OrderForm : uint8_t {
    None,       // the page keeps its template's lists
    Lists,      // lists set from the row; the code's text is not parsed
    Recorder,   // "DUZ-XD"/"DUZ-XR" codes
    Flow,       // "DUZ-XP" codes
    Regulator,  // "DUZ-XF" codes
};
enum class OrderMemory : uint8_t {
    Template,  // the template's four sizes, "64M" chosen
    Up48M,     // 16M, 32M, 48M; 48M chosen
    Only200M,
    Only16M,
};
struct OrderFacts {
    OrderForm form = OrderForm::None;
    int inputs = 0;      // analog inputs offered; 0: the input channels
    int inputPick = 0;   // analog inputs chosen at first; 0: all offered
    int loops = 0;       // loops offered (all chosen); 0: the control loops
    OrderMemory memory = OrderMemory::Template;
    bool analogOutput = false;  // the analog-output list is offered, its first entry chosen
    bool digital = false;       // digital inputs in place of the analog outputs; only the lists
                                // are sent, with a longer time-out
    bool noSd = false;          // no SD memory to offer
};
struct PageFacts {
    RecorderMap map = RecorderMap::None;
    InputSignals signals = InputSignals::Standard;
    bool totalising = false;     // the input page's totalising flag may be set
    BaudList olderBauds = BaudList::None;  // the older system page (CDlgJlyV16Sys)
    bool newerWideBauds = false;           // the newer one (CJlyVH00SysCfg) offers 1200 .. 57600
    int displayCurves = 0;       // curves of a display group; 0: six
    TouchSound touchSound = TouchSound::None;
    bool heatCool = false;       // loop 1 may heat and cool
    bool railAcquisition = false;  // a rail-mounted unit without control loops: its outputs carry
                                   // only its inputs
    FlowMeterMap flowMap = FlowMeterMap::Lcd;
    bool clearingTotalAlarms = false;  // the totaliser alarms have clearing variants
    OrderFacts order;
};

struct TypeVersions {
    int count = 0;
    const char* text[2] = {};
    // The version selected when the type is chosen: the last one.
    const char* Default() const { return count > 0 ? text[count - 1] : nullptr; }
};

struct TypeCounts {
    int channels = 0;        // measuring channels: the main window's channel list
    int outputs = 0;         // analog outputs
    int inputChannels = 0;   // rows of the recorder input pages, six to a page
    int flows = 0;
    int loops = 0;           // control loops
    int inputRelays = 0;     // relays an input channel's alarm may drive
    int flowRelays = 0;      // relays the flow alarms may drive
    int loopRelays = 0;      // relays the loop alarms may drive
    int recordRelays = 0;    // relays the record page offers
    int recordRegBase = 0;   // first register of the record page; 0: none
    int digitalInputs = 0;   // the XT00 input pages' digital channels
    int customInputs = 0;    // ... and custom channels
};

struct TypeRow {
    TypeId id = TypeId::None;
    const char* name = "";      // the type list's text
    const char* templateName = nullptr;  // the dialog template's list text; null: "DUZ-" and name
    BYTE idBytes[2] = {};       // what the model-id register must hold
    const char* mismatch = "";  // the model check's error text
    TypeFamily family = TypeFamily::None;
    uint32_t caps = 0;
    TypeCounts counts;
    uint64_t absentChannels = 0;  // bit c: channel c + 1 is not fitted though counted
    TypeVersions versions;
    PageSet pages = PageSet::None;
    SystemRule sheetSystem;     // the sheet's system page (recorders)
    FileForm file;
    CalForm cal;
    // ---- order-code initialisation ----
    LcdInitForm lcdInit;  // LCD instruments
    LedPidV4Init ledPidV4 = LedPidV4Init::None;
    // ---- the shared LED patrol and LCD pages ----
    PatrolForm patrol;
    uint8_t lcdPages = 0;  // LcdPageTrait flags
    PageFacts page;  // the recorder, controller and flow pages

    // Live data: the window's recipe and where its model check reads the id.
    LiveForm live;

    constexpr int Index() const { return IndexOf(id); }
    bool Has(TypeCap cap) const { return (caps & cap) != 0; }
    bool Is(TypeFamily f) const { return family == f; }
    bool IsLed() const { return family == TypeFamily::LedRegulator || family == TypeFamily::LedPatrol; }
    bool HasChannel(int c) const {
        return c >= 0 && c < counts.channels && (c >= 64 || ((absentChannels >> c) & 1) == 0);
    }
    // Recorder input pages: six rows a page, the last page's rows in use.
    int InputPages() const { return (counts.inputChannels + 5) / 6; }
    int LastPageChannels() const { return counts.inputChannels - 6 * (InputPages() - 1); }
};

// One row per type, in list order (kTypeRows[i].id is TypeId i).
extern const TypeRow kTypeRows[kTypeCount];

// The row of list position `index`; an empty row (TypeFamily::None, no capability, no counts, no
// pages) for a position outside the list.
const TypeRow& TypeRowOf(int index);
inline const TypeRow& TypeRowOf(TypeId id) { return TypeRowOf(IndexOf(id)); }
