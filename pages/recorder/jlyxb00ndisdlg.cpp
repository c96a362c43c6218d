/*
 * Holds the screen settings and 50 curve groups in memory and shows five groups at a time through
 * one set of controls. m_nCurPage decides which records those controls stand for, so edits must be
 * saved before it changes and the controls filled again afterwards. DescribeScreen and
 * DescribeGroup serve the register exchange, the file and the dialog data exchange alike. Channels
 * exist twice, as codes in the group records and as numbers in m_nChanNum: a read derives codes
 * from numbers, and CheckCodes derives numbers from codes before a write.
 */
#include "pages/recorder/jlyxb00ndisdlg.h"

#include "core/maindlg.h"
#include "pages/common/itemlabel.h"
#include "pages/common/listtable.h"
#include "pages/common/pagelink.h"
#include "pages/recorder/chancode.h"
#include "pages/recorder/readchannumber.h"
#include "platform/ddx.h"

namespace {

constexpr int kEnableIds[] = {2034, 2035, 2044, 2045, 1541};
constexpr int kNameIds[] = {2032, 2036, 2038, 2040, 2042};
constexpr int kCountIds[] = {2060, 2073, 2084, 2095, 2106};
constexpr int kFrameIds[] = {2056, 1972, 1973, 1975, 1979};
constexpr int kFirstChanIds[] = {2064, 2074, 2085, 2096, 2107};  // group 1: 2072, 2061, then 2064..

const char kGroupFormat[] = "组合%d";

const CListTable kCounts({"1通道", "2通道", "3通道", "4通道", "5通道", "6通道", "7通道", "8通道", "9通道", "10通道"});

// Returns a pointer that outlives the call, which is why the labels are static. Each is formatted
// once, on first use, and not changed again, so pointers handed out earlier stay valid.
const char* SlotLabel(int g, int j) {
    static CString labels[CJlyXB00NDisDlg::kGroups][CJlyXB00NDisDlg::kSlots];
    CString& l = labels[g][j];
    if (l.IsEmpty()) l = CString::Formatted("组合%d通道%d", g + 1, j + 1);
    return l.GetString();
}

}  // namespace

int CJlyXB00NDisDlg::EnableId(int i) { return kEnableIds[i]; }
int CJlyXB00NDisDlg::NameId(int i) { return kNameIds[i]; }
int CJlyXB00NDisDlg::CountId(int i) { return kCountIds[i]; }
int CJlyXB00NDisDlg::FrameId(int i) { return kFrameIds[i]; }
// From the second group on, the ten slots follow the group's count id: 2073 is a count, 2074 to
// 2083 are its slots and 2084 is the next count. The first group is irregular, with slots 2 to 9
// at 2064 to 2071.
int CJlyXB00NDisDlg::ChanId(int i, int j) {
    if (i == 0) return j == 0 ? 2072 : j == 1 ? 2061 : 2064 + j - 2;
    return kFirstChanIds[i] + j;
}

BEGIN_MESSAGE_MAP(CJlyXB00NDisDlg, CRegPage)
    ON_BN_CLICKED(1023, &CJlyXB00NDisDlg::OnWriteAll)
    ON_BN_CLICKED(1088, &CJlyXB00NDisDlg::OnReadGroup)
    ON_BN_CLICKED(1024, &CJlyXB00NDisDlg::OnWriteGroup)
    ON_COMMAND_RANGE(2046, 2055, &CJlyXB00NDisDlg::OnPageButton)
    ON_CONTROL_RANGE(CBN_SELENDOK, 2060, 2106, &CJlyXB00NDisDlg::OnCountChanged)
END_MESSAGE_MAP()

CJlyXB00NDisDlg::CJlyXB00NDisDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_lockButtons = {kWriteAllId, kReadAllId, kWriteGroupId, kReadGroupId};
}

CJlyXB00NDisDlg::~CJlyXB00NDisDlg() = default;

void CJlyXB00NDisDlg::DescribeScreen(CPagePlan& plan) {
    // With the default base the seven registers are 100 to 106, ending just before the group
    // select register 107.
    CRegBlock& s = plan.Block(m_nDispReg, 7);
    s.List(m_nDispReg, m_CurveGrid, "CurveGrid", "纵轴栅格", kCurveGridId)
        .Entries({"4格", "5格", "6格", "7格", "8格", "9格", "10格", "11格", "12格"});
    s.List(m_nDispReg + 1, m_CurveWidth, "CurveWidth", "线宽", kCurveWidthId).Entries({"粗", "标准", "细"});
    s.List(m_nDispReg + 2, m_BarDir, "BarDir", "棒图方向", kBarDirId).Entries({"纵向", "横向"});
    s.List(m_nDispReg + 3, m_LedOff, "LedOff", "关闭液晶", kLedOffId)
        .Entries({"5分钟后", "10分钟后", "30分钟后", "1小时后", "从不"});
    s.List(m_nDispReg + 4, m_TouchBeep, "TouchBeep", "触摸声音", kTouchBeepId).Entries({"无", "有"});
    s.List(m_nDispReg + 5, m_GroupTime, "GroupTime", "循环间隔", kGroupTimeId).Entries({"4秒", "8秒", "15秒", "30秒"});
    s.List(m_nDispReg + 6, m_PiconPower, "PiconPower", "开机画面", kPiconPowerId)
        .Entries({"趋势曲线", "数显画面", "棒图画面", "文件列表", "掉电记录", "自定义画面", "掉电之前"});
}

void CJlyXB00NDisDlg::DescribeGroup(CPagePlan& item, int g) {
    XB00NGroupRec& r = m_group[g];
    const int R = m_nGroupReg;
    // Ten groups share each control, one per page. Group 12 sits at position 2 of page 2, and Ctrl
    // is given both the control and the page so that the field belongs to the right record.
    const int i = g % kShown;
    // The 19 registers are one for the enable flag, seven for the 14 name bytes, one for the count
    // and ten for the channels. With R at 108 the name starts at 109, the count is 116 and the
    // channels are 117 to 126.
    CRegBlock& w = item.SelectWindow(m_nGroupSelReg, 19, g);
    w.List(R, r.Enable, "Enable", ItemLabel(kGroupFormat, g + 1, "启用"), m_shown.Ctrl(EnableId(i), g / kShown))
        .Entries({"否", "是"});
    // A longer name goes out cut at the last whole character that fits.
    w.Text(R + 1, kNameBytes, r.GroupName, "GroupName", ItemLabel(kGroupFormat, g + 1, "组名称"),
           m_shown.Ctrl(NameId(i), g / kShown))
        .CutToWidth();
    // Shown as a list index one less; lists keep a count no entry shows (one read from the
    // instrument or loaded) while nothing is chosen.
    w.Byte(R + 8, r.ChanCount, "ChanCount", ItemLabel(kGroupFormat, g + 1, "通道数"), m_shown.Ctrl(CountId(i), g / kShown))
        .Range(1, kSlots)
        .ListFrom(1, kCounts);
    // The numbers travel; the slots show their channels' codes.
    for (int j = 0; j < kSlots; ++j)
        w.Word(R + 9 + j, m_nChanNum[g][j], nullptr, SlotLabel(g, j), m_shown.Ctrl(ChanId(i, j), g / kShown))
            .ShownAsText(r.Chan[j]);
    // The numbers are there only once the window has been read, so the conversion is queued as a
    // step of the plan instead of being done while describing it.
    if (item.IsRead())
        // A number that is no channel leaves the slot's code as it was, and is kept to go back
        // as read.
        item.Call([this, g](CPageLink&) {
            for (int j = 0; j < kSlots; ++j) ReadChanNumber(Snapshot(), m_nChanNum[g][j], m_group[g].Chan[j]);
            return true;
        });
}

void CJlyXB00NDisDlg::DescribeExchange(CPagePlan& plan) {
    // The range comes from m_nFirstPage and m_nPageCount, which Exchange sets beforehand. First
    // page 3 with a count of 1 gives groups 15 to 19.
    plan.Loop(m_nPageCount, [this](CPagePlan& pagePlan, int k) {
        const int p = m_nFirstPage + k;
        DescribeScreen(pagePlan);
        pagePlan.Loop(kShown, [this, p](CPagePlan& item, int i) { DescribeGroup(item, 5 * p + i); });
    });
}

void CJlyXB00NDisDlg::DescribeFile(CPagePlan& plan) {
    DescribeScreen(plan);
    // Goes over the whole store whatever page range the last exchange left behind.
    plan.Loop(kGroups, [this](CPagePlan& item, int g) { DescribeGroup(item, g); });
}

CTabSection CJlyXB00NDisDlg::DescribeDispSection() {
    // Codes and counts carry what their registers hold (a count past the slots included).
    CTabSection s("[DISP Config]");
    // The key order differs from the register order, where the grid comes before the width; the
    // names tie each key to its field.
    s.Fields(*this)
        .Key("CurveWidth")
        .Key("CurveGrid")
        .Key("BarDir")
        .Key("GroupTime")
        .Key("LedOff")
        .Key("TouchBeep")
        .Key("PiconPower");
    s.Blocks("[Group]", kGroups);
    s.KeyAt("Enable");
    s.KeyAt("ChanCount");
    // The file may hold one byte more than the 14 that travel, so a 15-byte name is shortened when
    // it is written to the instrument.
    s.TextAt("GroupName", kFileNameBytes).Cut();
    s.TextsAt("Chan",
              [this](int g) {
                  std::vector<CString*> codes;
                  for (CString& c : m_group[g].Chan) codes.push_back(&c);
                  return codes;
              },
              kCodeBytes)
        .Cut()
        .Label([](int g) { return std::string(ItemLabel(kGroupFormat, g + 1, "通道").Text()); });
    s.OnCommit([this] { ShowGroupPage(m_nCurPage); });
    return s;
}

void CJlyXB00NDisDlg::ShowGroupPage(int page) {
    m_nCurPage = page;
    m_shown.Reshow();
    // The page number is kept even without a window; OnSetActive calls this again when there are
    // controls to show.
    if (!m_hWnd) return;
    // A count of 3 shows slots 0 to 2, and a count of 0 hides all ten.
    for (int i = 0; i < kShown; ++i)
        for (int j = 0; j < kSlots; ++j)
            if (CWnd* w = GetDlgItem(ChanId(i, j))) w->ShowWindow(j < m_group[5 * page + i].ChanCount ? SW_SHOW : SW_HIDE);
}

void CJlyXB00NDisDlg::SetFrameCaptions() {
    // Captions count from 1 across all pages: position 0 of page 2 is group 11.
    for (int i = 0; i < kShown; ++i)
        if (CWnd* w = GetDlgItem(FrameId(i))) w->SetWindowText(CString::Formatted(kGroupFormat, 5 * m_nCurPage + i + 1));
}

void CJlyXB00NDisDlg::DoDataExchange(CDataExchange* pDX) {
    for (int i = 0; i < kShown; ++i)
        for (int j = 0; j < kSlots; ++j) DDX_Control(pDX, ChanId(i, j), m_cbChan[i][j]);
    // The screen settings through their fields.
    CPagePlan screen(CPagePlan::kRead);
    // This plan is never run. It only lists the fields, and pDX decides the direction, so a read
    // plan serves for saving the controls too.
    DescribeScreen(screen);
    screen.ForEachField([this, pDX](const CRegField& f) { f.Exchange(pDX, &Snapshot()); });
    // The groups of the page shown through their fields. Lists keep a code no entry shows (one
    // read from the instrument or loaded) while nothing is chosen.
    for (int i = 0; i < kShown; ++i) {
        CPagePlan group(CPagePlan::kRead);
        DescribeGroup(group, kShown * m_nCurPage + i);
        group.ForEachField([this, pDX](const CRegField& f) { f.Exchange(pDX, &Snapshot()); });
    }
}

BOOL CJlyXB00NDisDlg::OnInitDialog() {
    CRegPage::OnInitDialog();
    m_nDispReg = 100;
    m_nGroupSelReg = 107;
    m_nGroupReg = 108;
    m_nCurPage = 0;
    return TRUE;
}

BOOL CJlyXB00NDisDlg::OnSetActive() {
    CRegPage::OnSetActive();
    // The lists are filled before UpdateData(FALSE) below, which puts the stored codes into the
    // controls last.
    for (int i = 0; i < kShown; ++i)
        for (int j = 0; j < kSlots; ++j) FillChanCodeCombo(&m_cbChan[i][j]);
    SetFrameCaptions();
    ShowGroupPage(m_nCurPage);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CJlyXB00NDisDlg::OnKillActive() {
    UpdateData(TRUE);  // leaving the page is never refused
    return TRUE;
}

void CJlyXB00NDisDlg::OnPageButton(UINT id) {
    const int p = static_cast<int>(id) - 2046;
    // The save has to come before ShowGroupPage moves m_nCurPage, or the edits of the old page
    // would land in the records of the new one. A failed save keeps the current page.
    if (p < 0 || p >= kPages || !UpdateData(TRUE)) return;
    ShowGroupPage(p);
    SetFrameCaptions();
    UpdateData(FALSE);
}

void CJlyXB00NDisDlg::OnCountChanged(UINT id) {
    bool count = false;
    // The mapped id range 2060 to 2106 also contains channel slots, such as 2074, so ids that are
    // no count control are dropped here.
    for (int c : kCountIds) count = count || static_cast<int>(id) == c;
    // The save brings the new count into its record, where ShowGroupPage reads it to show or hide
    // the slots.
    if (!count || !UpdateData(TRUE)) return;
    ShowGroupPage(m_nCurPage);
    UpdateData(FALSE);
}

bool CJlyXB00NDisDlg::CheckCodes(int firstPage, int pages) {
    for (int g = 5 * firstPage; g < 5 * (firstPage + pages) && g < kGroups; ++g) {
        const XB00NGroupRec& r = m_group[g];
        for (int j = 0; j < kSlots; ++j) {
            // A held number is left as it was read and its text is not parsed, even in a used
            // slot.
            if (HeldChanNumber(Snapshot(), r.Chan[j], m_nChanNum[g][j])) continue;
            const short n = ChanCodeToNumber(r.Chan[j]);
            // Slots past the group's count are not shown; what they hold that is no code goes as 1.
            if (n < 0 && j < r.ChanCount) {
                MessageBox(CString::Formatted("请选择%s", SlotLabel(g, j)), "错误", MB_OK | MB_ICONERROR);
                return false;
            }
            // With a count of 3, a text that is no code stops the write in slot 2 but sends 1 from
            // slot 3.
            m_nChanNum[g][j] = n < 0 ? 1 : n;
        }
    }
    return true;
}

void CJlyXB00NDisDlg::Exchange(CPagePlan::Direction dir, int firstPage, int pages) {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    // Both must be set before DescribeExchange, which takes its range from them.
    m_nFirstPage = firstPage;
    m_nPageCount = pages;
    CPagePlan plan(dir);
    if (dir == CPagePlan::kRead) {
        DescribeExchange(plan);
        EnableButtons(FALSE);
        RunPlan(plan, pMain);
        // Runs whatever RunPlan returned, so groups that arrived before a failure are shown.
        // Counts may have changed, so the slots are shown or hidden anew before the controls are
        // filled.
        ShowGroupPage(m_nCurPage);
        UpdateData(FALSE);
        EnableButtons(TRUE);
        return;
    }
    if (!UpdateData(TRUE)) return;  // a field that is no number ends the write
    // The numbers must be settled before the plan is described and checked, since they are what
    // the registers carry.
    if (!CheckCodes(firstPage, pages)) return;
    DescribeExchange(plan);
    if (!CheckFields(plan)) return;
    // The buttons are disabled only after the last check, so none of the early returns has to
    // enable them again.
    EnableButtons(FALSE);
    const bool ok = RunPlan(plan, pMain);
    EnableButtons(TRUE);
    if (ok) MessageBox("写入成功");
}

void CJlyXB00NDisDlg::OnReadAll() { Exchange(CPagePlan::kRead, 0, kPages); }
void CJlyXB00NDisDlg::OnWriteAll() { Exchange(CPagePlan::kWrite, 0, kPages); }
// A single page means the screen settings and the five groups shown, not one group.
void CJlyXB00NDisDlg::OnReadGroup() { Exchange(CPagePlan::kRead, m_nCurPage, 1); }
void CJlyXB00NDisDlg::OnWriteGroup() { Exchange(CPagePlan::kWrite, m_nCurPage, 1); }
