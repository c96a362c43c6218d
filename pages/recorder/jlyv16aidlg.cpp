/*
 * Exchanges up to six analog input channels, each with four alarm levels, with the instrument.
 * DescribeColumns is the single description behind reads, writes and files: it selects a channel,
 * maps its window of registers, then selects each alarm level in turn. The sheet sets the first
 * channel, the counts and the titles before the window starts; OnInitDialog then picks the select
 * registers and lists by type. Copy only notes a page index in the sheet, and paste fetches the
 * channels from that page.
 */
#include "pages/recorder/jlyv16aidlg.h"

#include <cstring>
#include <iterator>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "pages/common/contactlist.h"
#include "pages/common/pagelink.h"
#include "pages/recorder/alarmlevels.h"
#include "pages/recorder/chanpaste.h"
#include "platform/ddx.h"

namespace {

// DescribeColumns indexes the shared alarm name and key tables by this page's levels, so the two
// counts have to agree.
static_assert(CJlyV16AiDlg::kLevels == kRecorderAlarmLevels);

// The 27 signal types every list starts with.
#define V16_COMMON_SIGNALS                                                                                       \
    "B", "S", "K", "E", "T", "J", "R", "N", "F2", "Wre3-25", "Wre5-26", "Cu50", "Cu53", "Cu100", "Pt100", "BA1", \
        "BA2", "0-400Ω", "0-20mV", "0-100mV", "±20mV", "±100mV", "0-20mA", "0-10mA", "4-20mA", "0-5V", "1-5V"

// The position in a list is the code in the register. Codes 0 to 26 agree in all four signal
// lists, but later ones do not: 29 is "PI" here, "PI1" in the two-pulse list and "√0-10mA" in the
// standard one. Inserting or reordering entries changes what a stored code means.
const CListTable kFlowSignalTypes({V16_COMMON_SIGNALS, "±5V", "0-10V", "PI", "无"});
const CListTable kTwoPulseSignalTypes({V16_COMMON_SIGNALS, "±5V", "0-10V", "PI1", "PI2", "无"});
// The two "Rsved" entries hold places 27 and 28, so that "√0-10mA" stays at 29 and "无" at 33 as in
// the standard list.
const CListTable kNz10SignalTypes(
    {V16_COMMON_SIGNALS, "Rsved", "Rsved", "√0-10mA", "√4-20mA", "√0-5V", "√1-5V", "无"});

const CListTable kFlowUnits({"℃",    "Kgf",  "Pa",    "KPa",   "MPa",   "mmHg",  "mmH6O", "bar",  "Kg/h", "Kg/m", "Kg/s",
                             "t/h",  "t/m",  "t/s",   "L/h",   "L/m",   "L/s",   "m3/h",  "m3/m", "m3/s", "Nm3/h", "Nm3/m",
                             "Nm3/s", "KJ/h", "KJ/m", "KJ/s",  "MJ/h",  "MJ/m",  "MJ/s",  "GJ/h", "GJ/m", "GJ/s", "KC/h",
                             "KC/m", "KC/s", "Kg",    "t",     "L",     "m3",    "Nm3",   "KJ",   "MJ",   "GJ",   "KC",
                             "Hz",   "g",    "V",     "A",     "KW",    "%",     "mm",    "rpm"});

const CListTable kAlarmFunctionList({"关闭", "开启"});
const CListTable kTotalisingList({"关", "开"});

// The flow recorders' inputs: one or two pulse inputs.
bool HasPulseInputs(const TypeRow& type) {
    return type.page.signals == InputSignals::Pulse || type.Has(kCapTwoPulseInputs);
}

// Every control of one column, for enabling it as a whole.
std::vector<int> ColumnControls(int c) {
    std::vector<int> ids = {CJlyV16AiDlg::kTitleId + c,  CJlyV16AiDlg::kTagId + c,        CJlyV16AiDlg::kSTypeId + c,
                            CJlyV16AiDlg::kUnitId + c,   CJlyV16AiDlg::kPointId + c,      CJlyV16AiDlg::kLowId + c,
                            CJlyV16AiDlg::kRangeId + c,  CJlyV16AiDlg::kFilterId + c,     CJlyV16AiDlg::kCutOffId + c,
                            CJlyV16AiDlg::kPercentId + c, CJlyV16AiDlg::kSumId + c,       CJlyV16AiDlg::kShiftZeroId + c,
                            CJlyV16AiDlg::kShiftRatioId + c};
    // Ten ids are set aside per level: the alarm value of level 2 in column 3 is 1340 + 20 + 3 =
    // 1363. The fourth level ends at base + 35, below the next base, which lies 40 further on.
    for (int L = 0; L < CJlyV16AiDlg::kLevels; ++L)
        for (int base : {CJlyV16AiDlg::kAlmFuncId, CJlyV16AiDlg::kAlmValueId, CJlyV16AiDlg::kAlmDBandId,
                         CJlyV16AiDlg::kAlmNumberId})
            ids.push_back(base + 10 * L + c);
    return ids;
}

}  // namespace

const CListTable CJlyV16AiDlg::kResourceSignalTypes(
    {V16_COMMON_SIGNALS, "±5V", "0-10V", "√0-10mA", "√4-20mA", "√0-5V", "√1-5V", "无"});

const CListTable CJlyV16AiDlg::kResourceUnits(
    {"℃",    "Kgf",  "Pa",   "KPa",  "MPa",  "mmHg", "mmH6O", "bar",  "t/h",  "Kg/h", "L/h",  "m3/h",
     "Nm3/h", "t/m",  "Kg/m", "L/m",  "m3/m", "Nm3/m", "t/s",  "Kg/s", "L/s",  "m3/s", "Nm3/s", "t",
     "Kg",   "g",    "Nm3",  "m3",   "L",    "KJ/h", "KJ/m",  "KJ/s", "MJ/h", "MJ/m", "MJ/s", "GJ/h",
     "GJ/m", "GJ/s", "KJ",   "MJ",   "GJ",   "V",    "A",     "KW",   "Hz",   "%",    "mm",   "rpm"});

const CListTable& CJlyV16AiDlg::SignalTypeList(const TypeRow& type) {
    // Tested before the switch, so this capability decides the list whatever page.signals says.
    if (type.Has(kCapTwoPulseInputs)) return kTwoPulseSignalTypes;
    switch (type.page.signals) {
    case InputSignals::Pulse: return kFlowSignalTypes;
    case InputSignals::Reserved: return kNz10SignalTypes;
    case InputSignals::Standard: break;
    }
    // OnInitDialog compares the address of the returned table with this one, so the table itself
    // must be returned and not a copy.
    return kResourceSignalTypes;
}

const CListTable& CJlyV16AiDlg::UnitList(const TypeRow& type) {
    return HasPulseInputs(type) ? kFlowUnits : kResourceUnits;
}

int CJlyV16AiDlg::ChanSelRegOf(const TypeRow& type) { return type.page.map == RecorderMap::Wide ? 100 : 14; }

BEGIN_MESSAGE_MAP(CJlyV16AiDlg, CRegPage)
    ON_BN_CLICKED(1033, &CJlyV16AiDlg::OnCopy)
    ON_BN_CLICKED(1495, &CJlyV16AiDlg::OnPaste)
END_MESSAGE_MAP()

CJlyV16AiDlg::CJlyV16AiDlg() : CRegPage(IDD), m_nFirstChan(0), m_nChanCount(6), m_nDoCount(18) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
    // The ids of the "读取" and "写入" buttons in the template.
    m_lockButtons = {1087, 1022};
    for (CString& label : m_strChanLabel) label = "通道01";
    for (int c = 0; c < kColumns; ++c) {
        // -1 marks a list in which nothing has been chosen, as distinct from code 0, which is a
        // real entry.
        m_SType[c] = -1;
        m_point[c] = 0;
        m_Range[c] = 0.0f;
        m_Low[c] = 0.0f;
        m_SumFlag[c] = -1;
        m_FilterK[c] = 0.0f;
        m_CutOff[c] = 0.0f;
        m_k[c] = 0.0f;
        m_b[c] = 0.0f;
        for (int L = 0; L < kLevels; ++L) {
            m_AlmFunc[c][L] = -1;
            m_AlmNumber[c][L] = -1;
            m_AlmValue[c][L] = 0.0f;
            m_AlmDBand[c][L] = 0.0f;
        }
    }
}

CJlyV16AiDlg::~CJlyV16AiDlg() = default;

void CJlyV16AiDlg::DescribeExchange(CPagePlan& plan) {
    // The count is held to 0..kColumns because the member arrays have only kColumns elements: -1
    // gives no column, 9 gives six.
    DescribeColumns(plan, m_nChanCount < 0 ? 0 : m_nChanCount > kColumns ? kColumns : m_nChanCount);
}

// A file carries every column, those not in use included.
void CJlyV16AiDlg::DescribeFile(CPagePlan& plan) { DescribeColumns(plan, kColumns); }

void CJlyV16AiDlg::DescribeColumns(CPagePlan& plan, int columns) {
    const int R = m_nChanSelReg;
    const int A = m_nAlmSelReg;
    // A failed channel exchange ends everything; a failed alarm level ends that channel's alarms.
    plan.Loop(
        columns,
        [&](CPagePlan& chan, int c) {
            // The select register takes the instrument's channel, not the column: with
            // m_nFirstChan at 12, column 2 selects 14. The 20 registers of the window are R + 1 to
            // R + 20.
            CRegBlock& w = chan.SelectWindow(R, 20, m_nFirstChan + c);
            // Eight bytes fill R + 1 to R + 4, so the signal type comes at R + 5; the six bytes of
            // the unit likewise fill R + 6 to R + 8.
            w.Text(R + 1, 8, m_ChanName[c], "ChanName", Titled(c, "位号"), kTagId + c).CutToWidth();
            w.List(R + 5, m_SType[c], "SType", Titled(c, "信号类型"), kSTypeId + c)
                .Entries(kResourceSignalTypes);
            w.Text(R + 6, 6, m_UnitName[c], "UnitName", Titled(c, "单位"), kUnitId + c).CutToWidth();
            w.List(R + 9, m_point[c], "point", Titled(c, "小数点"), kPointId + c).Entries(kDecimalPointList);
            // A float takes two registers, hence the steps of two from here to the list at R + 14.
            w.Float(R + 10, m_Low[c], "Low", Titled(c, "测量量程下限"), kLowId + c);
            w.Float(R + 12, m_Range[c], "Range", Titled(c, "测量量程上限"), kRangeId + c);
            w.List(R + 14, m_SumFlag[c], "SumFlag", Titled(c, "累积功能"), kSumId + c).Entries(kTotalisingList);
            // Tenths in a byte: 12.5 travels as 125, and 25.5 is the most that fits.
            w.Scaled(R + 15, RegEnc::kByte, 1, m_FilterK[c], "FilterK", Titled(c, "滤波系数"), kFilterId + c);
            w.Scaled(R + 16, RegEnc::kSWord, 1, m_CutOff[c], "CutOff", Titled(c, "小信号切除"), kCutOffId + c);
            w.Float(R + 17, m_k[c], "k", Titled(c, "输入迁移比例"), kShiftRatioId + c);
            // Ends at R + 20, the last register of the window; the alarm select register comes
            // right after it.
            w.Float(R + 19, m_b[c], "b", Titled(c, "输入迁移零点"), kShiftZeroId + c);
            chan.Loop(
                kLevels,
                [&, c](CPagePlan& level, int L) {
                    const char* const* name = kAlarmLevelFieldNames[L];
                    const char* const* key = kAlarmLevelKeys[L];
                    // The level select acts on the channel selected last, so this loop has to stay
                    // inside the channel's. Its window is A + 1 to A + 6: function, contact, then
                    // two floats.
                    CRegBlock& a = level.SelectWindow(A, 6, L);
                    a.List(A + 1, m_AlmFunc[c][L], key[0], Titled(c, name[0]), kAlmFuncId + 10 * L + c)
                        .Entries(kAlarmFunctionList);
                    a.List(A + 2, m_AlmNumber[c][L], key[1], Titled(c, name[1]), kAlmNumberId + 10 * L + c)
                        .Entries({"无"});  // the page fills the instrument's contacts
                    a.Float(A + 3, m_AlmValue[c][L], key[2], Titled(c, name[2]), kAlmValueId + 10 * L + c);
                    a.Float(A + 5, m_AlmDBand[c][L], key[3], Titled(c, name[3]), kAlmDBandId + 10 * L + c);
                },
                CPagePlan::kEndLoop);
        },
        CPagePlan::kStopAll);
}

void CJlyV16AiDlg::DoDataExchange(CDataExchange* pDX) {
    // All six columns are attached, whatever the count in use, because OnInitDialog fills the
    // lists of every column.
    for (int c = 0; c < kColumns; ++c) {
        DDX_Control(pDX, kSTypeId + c, m_cbSType[c]);
        DDX_Control(pDX, kUnitId + c, m_cbUnit[c]);
        for (int L = 0; L < kLevels; ++L) DDX_Control(pDX, kAlmNumberId + 10 * L + c, m_cbAlmNumber[c][L]);
    }
    CRegPage::DoDataExchange(pDX);
}

BOOL CJlyV16AiDlg::OnInitDialog() {
    CRegPage::OnInitDialog();
    const TypeRow& type = Type();
    m_nChanSelReg = ChanSelRegOf(type);
    // The select register and its 20-register window come first: 14 gives 35, and 100 gives 121.
    m_nAlmSelReg = m_nChanSelReg + 21;

    const CListTable& signals = SignalTypeList(type);
    const CListTable& units = UnitList(type);
    for (int c = 0; c < kColumns; ++c) {
        SetDlgItemText(kTitleId + c, m_strChanLabel[c]);
        // The template already holds the standard lists, so a refill is needed only when the type
        // uses another table.
        if (&signals != &kResourceSignalTypes) {
            m_cbSType[c].ResetContent();
            for (int i = 0; i < signals.GetCount(); ++i) m_cbSType[c].AddString(signals.GetEntry(i));
        }
        if (&units != &kResourceUnits) {
            m_cbUnit[c].ResetContent();
            for (int i = 0; i < units.GetCount(); ++i) m_cbUnit[c].AddString(units.GetEntry(i));
        }
        for (int L = 0; L < kLevels; ++L) FillContactList(m_cbAlmNumber[c][L], m_nDoCount);
        // Totalising is set only where the row says; the template has it disabled. Elsewhere the
        // operator cannot choose it, so a flag nothing set yet is "关" rather than a choice
        // that would stop every write.
        const bool totalising = type.page.totalising;
        if (CWnd* sum = GetDlgItem(kSumId + c)) sum->EnableWindow(totalising);
        if (!totalising && m_SumFlag[c] == -1) m_SumFlag[c] = 0;
    }
    // Must follow the loop above, which may enable the totalising list in every column; the
    // columns not in use end up disabled here.
    for (int c = m_nChanCount < 0 ? 0 : m_nChanCount; c < kColumns; ++c)
        for (int id : ColumnControls(c))
            if (CWnd* w = GetDlgItem(id)) w->EnableWindow(FALSE);
    // Refilled lists have lost their selection, and m_SumFlag may just have changed, so the
    // members are shown again.
    UpdateData(FALSE);
    return TRUE;
}

void CJlyV16AiDlg::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    // Returns before the buttons are touched, so a refused model leaves them as they were.
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    EnableButtons(FALSE);
    ReadFromDevice();
    EnableButtons(TRUE);
}

void CJlyV16AiDlg::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    EnableButtons(FALSE);
    WriteToDevice();
    EnableButtons(TRUE);
}

void CJlyV16AiDlg::ReadFromDevice() {
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    // The result is not tested: ShowPlan also has to show the channels that arrived before a
    // failure.
    RunPlan(plan);
    ShowPlan(plan);
}

void CJlyV16AiDlg::WriteToDevice() {
    if (!UpdateData(TRUE)) return;  // a field that is no number ends the write
    CPagePlan plan(CPagePlan::kWrite);
    DescribeExchange(plan);
    // The check covers the whole plan before RunPlan, so a bad value in the last column stops the
    // write before the first channel is sent.
    if (!CheckFields(plan)) return;
    if (RunPlan(plan)) MessageBox("写入成功");
}

void CJlyV16AiDlg::OnCopy() {
    // Stores the page's index, not its values: first channel 12 gives page 2. This relies on each
    // page starting at a multiple of kColumns. Edits made to the source page after the copy can
    // therefore still reach a later paste.
    if (auto* sheet = dynamic_cast<CSetCfgSheet*>(GetSheet())) sheet->m_nCopySource = m_nFirstChan / kColumns;
}

void CJlyV16AiDlg::OnPaste() {
    auto* sheet = dynamic_cast<CSetCfgSheet*>(GetSheet());
    if (!sheet) return;
    const int from = sheet->m_nCopySource;
    // Rejects an index outside the sheet's array of pages, a negative one included.
    if (from < 0 || from >= static_cast<int>(std::size(sheet->m_jlyV16AiDlg))) return;
    const CJlyV16AiDlg& src = sheet->m_jlyV16AiDlg[from];
    // Limited to the columns in use here, so a paste into a page with four channels leaves columns
    // 4 and 5 alone.
    chanpaste::Channels(*this, src, m_nChanCount < kColumns ? m_nChanCount : kColumns, Snapshot(), src.Snapshot());
    UpdateData(FALSE);
}
