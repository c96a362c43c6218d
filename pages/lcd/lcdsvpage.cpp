/*
 * Runs a setpoint-program page: a header block and a series of segments, each reached through a
 * select register. DescribeHeader and DescribeSegments tie registers, members and controls
 * together, and reading, writing and the dialog exchange all build their plans from these two. A
 * read brings the header and then the segments into the members before showing them; a write takes
 * the dialog into the members, checks everything and sends in the same order. The layout settles
 * the register numbers, whether gain and zero exist and how many segments travel.
 */
#include "pages/lcd/lcdsvpage.h"

#include <algorithm>
#include <map>

#include "core/maindlg.h"
#include "pages/common/itemlabel.h"
#include "pages/common/pagefields.h"
#include "pages/common/pagelink.h"
#include "pages/common/segmentctrls.h"
#include "pages/lcd/lcdloopof.h"
#include "platform/ddx.h"
#include "platform/dlglayout.h"

namespace {

const char kWriteDone[] = "写入成功";

enum {
    kReadButton = 1087,
    kWriteButton = 1022,
    kUnitCtrl = 1080,
    kSvTypeCtrl = 1081,
    kPoTypeCtrl = 1082,
    kLoopCtrl = 1101,
    kStartCtrl = 1102,
    kSvCtrl = 1103,
    kSvkCtrl = 1104,
    kSvbCtrl = 1105,
    kHeadingCtrl = CLcdLoopOf::kHeadingCtrl,
};

// Segment columns of the dialog: first segment and count.
constexpr int kColumnFirst[4] = {0, 16, 32, 48};
// The rows add up to 62, and each column starts where the one before ends; the last one covers
// segments 48 to 61.
constexpr int kColumnRows[4] = {16, 16, 16, 14};

}  // namespace

CLcdSvPage::CLcdSvPage(UINT idd, const Layout& layout)
    : CRegPage(idd), m_svtype(-1), m_SV(0.0f), m_m_potype(-1), m_unit(-1), m_start(0), m_loop(0), m_segSV{},
      m_segtime{}, m_layout(layout) {
    // OnRead and OnWrite pass this pair to CheckModel and go no further when it fails.
    m_nModelReg = 39;
    m_nModelMode = 1;
    m_lockButtons = {kReadButton, kWriteButton};
}

int CLcdSvPage::TimeCtrl(int seg) { return SegmentTimeCtrl(seg); }

int CLcdSvPage::SvCtrl(int seg) { return SegmentSvCtrl(seg); }

// The loop selection enters the plan ahead of the header block. DescribeSegments makes no such
// selection, so a segment plan has to run after a header plan.
void CLcdSvPage::DescribeHeader(CPagePlan& plan) {
    DescribeLoopSelect(plan);
    const int h = m_layout.header;
    // Type and set value take 1 + 2 registers, gain and zero 4 more. Header 91 with gain gives p =
    // 98 and a block of 11 registers, 91..101; header 90 without gain gives p = 93 and 7
    // registers, 90..96.
    const int p = h + (m_layout.gainZero ? 7 : 3);  // power-on mode, behind the floats
    CRegBlock& b = plan.Block(h, p + 4 - h);
    b.List(h, m_svtype, "svtype", "设定类型", kSvTypeCtrl).Entries({"单段PID", "多段PID"});
    b.Float(h + 1, m_SV, "SV", "设定值", kSvCtrl);
    // The derived page must fill exactly four registers here, since p is computed on that
    // assumption.
    if (m_layout.gainZero) DescribeGainZero(b, h + 3);
    b.List(p, m_m_potype, "m_potype", "上电模式", kPoTypeCtrl).Entries({"起始段运行", "测量值起步", "记忆段运行"});
    b.List(p + 1, m_unit, "unit", "时间单位", kUnitCtrl).Entries({"秒", "分", "时"});
    b.Byte(p + 2, m_start, "start", "起始段号", kStartCtrl);
    b.Byte(p + 3, m_loop, "loop", "循环段号", kLoopCtrl);
}

void CLcdSvPage::DescribeSegments(CPagePlan& plan) {
    const int s = m_layout.segSelect;
    plan.Loop(m_layout.segments, [this, s](CPagePlan& item, int i) {
        // Index i goes to register s and the segment appears in the three behind it. With s = 97
        // the set value is in 98..99 and the time in 100, for every segment.
        CRegBlock& w = item.SelectWindow(s, 3, i);
        w.Float(s + 1, m_segSV[i], "SV", ItemLabel("第%d段", i + 1, "设定值"), SvCtrl(i));
        w.Word(s + 3, m_segtime[i], "time", ItemLabel("第%d段", i + 1, "时间"), TimeCtrl(i));
    });
}

void CLcdSvPage::DescribeExchange(CPagePlan& plan) {
    DescribeHeader(plan);
    DescribeSegments(plan);
}

// Header and segments run as separate plans because they fail differently: a failed header leaves
// the dialog as it was, while a failed segment still lets the values read so far be shown.
void CLcdSvPage::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(m_nModelReg, m_nModelMode)) return;
    CPageLink link = Link(pMain);
    CPagePlan head(CPagePlan::kRead);
    DescribeHeader(head);
    if (!link.Run(head)) return;  // nothing shown
    CPagePlan segments(CPagePlan::kRead);
    DescribeSegments(segments);
    // The buttons are off only during the long segment loop, and they come back on whether it
    // succeeds or not.
    EnableButtons(FALSE);
    link.Run(segments);  // segments read before a failure show their new values
    UpdateData(FALSE);
    EnableButtons(TRUE);
}

void CLcdSvPage::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(m_nModelReg, m_nModelMode) || !UpdateData(TRUE)) return;
    // This plan covers header and segments but is only checked, never run, so a bad value in a
    // late segment stops the write before the first register is sent.
    CPagePlan all(CPagePlan::kWrite);
    DescribeExchange(all);
    if (!CheckFields(all)) return;
    CPageLink link = Link(pMain);
    CPagePlan head(CPagePlan::kWrite);
    DescribeHeader(head);
    // When the header fails, no segment is sent. A segment failure leaves the header already
    // written.
    if (!link.Run(head)) return;
    CPagePlan segments(CPagePlan::kWrite);
    DescribeSegments(segments);
    EnableButtons(FALSE);
    // The success message appears only after both parts have gone through.
    if (link.Run(segments)) MessageBox(kWriteDone);
    EnableButtons(TRUE);
}

void CLcdSvPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // The plan serves as a catalogue of fields and is not run, so nothing is sent from here.
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    // The map points into the plan's own fields, so the plan must outlive every exchange below.
    // Where two fields name the same control, emplace keeps the first.
    std::map<int, const CRegField*> byCtrl;
    plan.ForEachField([&byCtrl](const CRegField& f) { byCtrl.emplace(f.Control(), &f); });
    auto exchange = [&](int ctrl) {
        // A control without a described field is passed over silently.
        auto it = byCtrl.find(ctrl);
        if (it != byCtrl.end()) it->second->Exchange(pDX, &Snapshot());
    };

    ExchangeHeading(pDX);
    DDX_Control(pDX, kReadButton, m_btnRead);
    DDX_Control(pDX, kWriteButton, m_btnWrite);
    // The exchange follows this order and not that of the registers. A new header field has to be
    // added to this list too, or it is described but never reaches the dialog.
    for (int ctrl : {kPoTypeCtrl, kSvCtrl, kSvTypeCtrl, kLoopCtrl, kStartCtrl, kUnitCtrl}) exchange(ctrl);
    if (m_layout.gainZero) {
        exchange(kSvkCtrl);
        exchange(kSvbCtrl);
    }
    // Segments beyond the layout's count have no described field, so their edits are bound
    // straight to the members. All set values are exchanged before the first time.
    for (int i = 0; i < kSegments; ++i) {
        if (i < m_layout.segments)
            exchange(SvCtrl(i));
        else
            DDX_Text(pDX, SvCtrl(i), m_segSV[i]);
    }
    for (int i = 0; i < kSegments; ++i) {
        if (i < m_layout.segments)
            exchange(TimeCtrl(i));
        else
            DDX_Text(pDX, TimeCtrl(i), m_segtime[i]);
    }
}

// Column titles come from the first segment's fields, as every segment has the same two names.
DlgTemplate CLcdSvPage::Template(const CPageFields& f, const Layout& layout, bool heading, bool disableRest) {
    // Segments that do not travel have no field: plain edits.
    return Build(
        layout, heading, disableRest,
        [&f](int ctrl) { return f.Has(ctrl) ? f.Field(ctrl) : DlgField{"", EditBox(ctrl)}; }, f.Name(TimeCtrl(0)),
        f.Name(SvCtrl(0)));
}

// The layout is computed in three parts: the header lines, four segment columns placed below
// whatever the header needed, and the buttons below the tallest column.
DlgTemplate CLcdSvPage::Build(const Layout& layout, bool heading, bool disableRest,
                              const std::function<DlgField(int ctrl)>& field, const CString& timeName,
                              const CString& svName) {
    DlgTemplate t;
    t.caption = "设定参数";
    DlgLayout l(t);
    if (heading) l.Row(Label("第一控制回路", kHeadingCtrl).At(0, 0, 120, 8));
    // A header field: its label, then its edit or list.
    auto pair = [&field](std::vector<DlgControl>& line, int ctrl, bool list) {
        DlgField f = field(ctrl);
        line.push_back(Label(f.label).At(0, 0, 36, 8));
        // A list's height of 80 includes its drop-down part; an edit's 12 is its real height.
        line.push_back(list ? f.control.At(0, 0, 60, 80) : f.control.At(0, 0, 56, 12));
    };
    std::vector<DlgControl> first;
    pair(first, kSvTypeCtrl, true);
    pair(first, kSvCtrl, false);
    pair(first, kPoTypeCtrl, true);
    pair(first, kUnitCtrl, true);
    l.Line(first);
    std::vector<DlgControl> second;
    pair(second, kStartCtrl, false);
    pair(second, kLoopCtrl, false);
    if (layout.gainZero) {
        pair(second, kSvkCtrl, false);
        pair(second, kSvbCtrl, false);
    }
    l.Line(second);
    l.Skip(4);

    // Four columns of segments side by side below the header.
    const int top = [&t] {
        int bottom = 0;
        // Lists count with their closed height of 12, or the drop-down height of 80 would push the
        // columns far down.
        for (const DlgControl& c : t.controls) bottom = std::max(bottom, c.y + (c.kind == WndKind::ComboList ? 12 : c.cy));
        return bottom + 8;
    }();
    // A column is 12 + 2 * 44 = 100 units wide and starts 120 after the last, at x = 7, 127, 247
    // and 367.
    for (int col = 0; col < 4; ++col) {
        DlgGrid g;
        g.rows = kColumnRows[col];
        g.cols = 2;
        g.cellWidth = 44;
        g.cellHeight = 12;
        g.rowLabelWidth = 12;
        g.columnTitles = {timeName, svName};
        const int first = kColumnFirst[col];
        // Segments are numbered from 1 on the page and from 0 in the code: the first row of the
        // second column is index 16 and reads 17.
        for (int r = 0; r < g.rows; ++r) g.rowLabels.push_back(CString::Formatted("%d", first + r + 1));
        // layout and field are captured by reference, so the grid has to be laid out before this
        // function returns, as it is right below.
        g.cell = [first, &layout, disableRest, &field](int r, int c) {
            const int seg = first + r;
            DlgControl e = field(c == 0 ? TimeCtrl(seg) : SvCtrl(seg)).control;
            // This applies only to indexes from the layout's count upwards; with 62 segments none
            // of the 62 edits is disabled.
            if (disableRest && seg >= layout.segments) e.Style(WS_DISABLED);
            return e;
        };
        DlgLayout column(t, 7 + col * 120, top);
        column.Grid(g);
    }
    // The offset allows 12 for the titles, 14 for each of the 16 rows of a full column and a gap
    // of 10, so the buttons start 246 below top.
    DlgLayout buttons(t, 7, top + 12 + 16 * 14 + 10);
    buttons.Line({PushButton(kReadButton, "读取").At(0, 0, 50, 14), PushButton(kWriteButton, "写入").At(0, 0, 50, 14)},
                 40);
    buttons.Fit();
    return t;
}
