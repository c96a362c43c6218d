// What an instrument type is: one row per type, in the order of the main
// window's type list. Code finds a type's row once (TypeRowOf, or
// CMainDlg::Type()) and asks the row for a family, a capability or a count.
#pragma once

#include <cstdint>

#include "platform/cstring.h"
#include "platform/types.h"

// The types, valued by their position in the type list: the settings file stores that
// position (unittype=), so the values never change and a new type is appended.
enum class TypeId : int {
    None = -1,  // no type chosen
    KM00, KM40, RB00, RC00, RD00, RD01,
    RF00_60,   // RF00 sixty segments
    RF01,
    RF00_50,   // RF00 fifty segments
    RH00, LG00, LG10, LG20,
    LJ00, LJ40, LJ02, GL02, LJ03,
    NS00, NU00, NW00, NW60, NW70, GA00, GC00, GE00, GF00, GH00, GK00, GK20, GK30,
    XB00, XD00, XP00, XR00F, XF00, XD00C, XP00C, XF00C, NZ10,
    ZC00Acq,   // ZC00 acquisition board
    ZC00Tx,    // ZC00 transmitter board
    ZD00,
    EtherPid,  // Ethernet PID board
    VB10, VB60, VB30, VE10, VE60, VE30, VH10, VH60, VH30,
    BQ10, BQ30, BQ60,
    GA00T,
    GA00TAcq,  // GA00T acquisition board
    XT00,
};

inline constexpr int kTypeCount = 59;

constexpr int IndexOf(TypeId id) { return static_cast<int>(id); }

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
    kCapAutoCal = 1u << 2,         // an automatic calibration page
    kCapAutoCalBelowV500 = 1u << 3,  // ... only for firmware below V5.00
    kCapTwoPulseInputs = 1u << 4,  // two pulse inputs on the input page
    kCapTouchSound = 1u << 5,      // the display page shows the touch sound
    kCapTouchSoundReg = 1u << 6,   // ... and exchanges it with the instrument
    kCapLiveData = 1u << 7,        // a live-data window
    kCapSettings = 1u << 8,        // "参数设置" opens a configuration sheet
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

// Filled by the calibration side: which calibration pages a type has.
enum class CalRecipe : uint8_t { Unassigned };
// ---- Order-code initialisation ----
// The type's order-code or option-set (initialisation) page; the sheet holds one object of each
// (CSetCfgSheet::InitPageOf).
enum class InitPage : uint8_t {
    None,  // the type has none
    LedSimplePid, LedX1, LedX2, LedPid, LedProgram60, LedProgram50, LedManual, LedFlow, LedHeat, LedVolume,
    LedPatrol, LedPatrol4,
    Lcd,
    Recorder,  // the V16 page: recorders, flow recorders and regulators, ZD00, Ethernet PID board
    Rail30, Rail60,
    Xt00,      // the option set
};

// The LCD initialisation page's order-code grammar, by the family code behind "DUZ-".
enum class LcdOrderCode : uint8_t { None, NS, NW, GA, GE, GF, GH, GK };
// Functions the LCD page's lists do not offer, as flags of LcdInitForm::fixed.
enum LcdInitFixed : uint8_t {
    kLcdInitChannels = 1 << 0,  // the channel count is the type's: the list shows the last entry
    kLcdInitRecord = 1 << 1,    // recording: "无"
    kLcdInitMemory = 1 << 2,    // SD and USB: "无"
    kLcdInitPrint = 1 << 3,     // printer: as the page starts
};
// What the LCD initialisation page does on a type: its own are the LCD rows; the others keep
// what the page always did on them.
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
    const char* calCaption = nullptr;  // the calibration sheet's caption stem; null: no sheet
    bool calCaptionNamesChannel = true;
    CalRecipe cal = CalRecipe::Unassigned;
    // ---- order-code initialisation ----
    InitPage init = InitPage::None;
    LcdInitForm lcdInit;
    LedPidV4Init ledPidV4 = LedPidV4Init::None;
    // ---- the shared LED patrol and LCD pages ----
    PatrolForm patrol;
    uint8_t lcdPages = 0;  // LcdPageTrait flags

    int Index() const { return IndexOf(id); }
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

// The 59 rows, in list order.
extern const TypeRow kTypeRows[kTypeCount];

// The row of list position `index`; an empty row (TypeFamily::None, no capability, no counts, no
// pages) for a position outside the list.
const TypeRow& TypeRowOf(int index);
inline const TypeRow& TypeRowOf(TypeId id) { return TypeRowOf(IndexOf(id)); }
inline bool IsTypeIndex(int index) { return index >= 0 && index < kTypeCount; }
