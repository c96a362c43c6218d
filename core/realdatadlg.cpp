/*
 * Arranges the live-data window for the recipe of the main window's current type. MakeLayout turns
 * the recipe into a Layout of texts and boxes, and OnInitDialog moves the template's controls into
 * those boxes and fills the label strings. The main window's timer poll then writes values and
 * lamps into the string members and calls UpdateData(FALSE), which shows them through
 * DoDataExchange. Both sides meet only in the slot numbers, so a layout and the poll of the same
 * recipe have to change together.
 */
#include "core/realdatadlg.h"

#include <vector>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "resources/coretemplates.h"

// Indexed by slot, like m_strValue. The ids do not follow slot order: slot 2 is 1266, while slots
// 3 to 7 are 1261 to 1265, so an id cannot be computed from its slot.
const int CRealDataDlg::kValueIds[kSlots] = {1258, 1260, 1266, 1261, 1262, 1263, 1264, 1265,
                                             1267, 1268, 1269, 1270, 1271, 1272, 1273, 1274};
const int CRealDataDlg::kLabelIds[kSlots] = {1366, 1367, 1369, 1370, 1371, 1372, 1373, 1374,
                                             1375, 1376, 1377, 1378, 1379, 1380, 1381, 1382};
const int CRealDataDlg::kLampIds[kSlots] = {1259, 1275, 1276, 1277, 1278, 1279, 1280, 1281,
                                            1282, 1283, 1284, 1285, 1286, 1287, 1288, 1289};

namespace {

// Where a layout puts one slot's control, in client pixels.
struct Box {
    // Index into the id table of the list holding the box; the alarm box does not use it.
    int slot;
    int x, y, cx, cy;
};

struct Layout {
    CString caption;
    bool bLarge = false;                // large fonts (up to three rows) or row fonts
    // Indexed by slot, not by position in labelBoxes. OnInitDialog reads it unchecked, so each
    // label box needs an entry here.
    std::vector<CString> labels;        // label text per label slot
    std::vector<Box> labelBoxes, valueBoxes, lampBoxes;
    bool bAlarmLabel = false;
    Box alarm{0, 0, 0, 0, 0};
};

// One to three rows in large print, four lamps below the last row.
void Large(Layout& l, const char* caption, std::vector<CString> rows) {
    l.caption = caption;
    l.bLarge = true;
    const int n = static_cast<int>(rows.size());
    // Three rows start higher to leave room below: values at 150, 250 and 350, then the alarm
    // label at 450 and the lamps at 455.
    const int y0 = n <= 2 ? 200 : 150;
    for (int r = 0; r < n; ++r) {
        l.valueBoxes.push_back({r, 200, y0 + 100 * r, 300, 80});
        l.labelBoxes.push_back({r, 100, y0 + 30 + 100 * r, 100, 30});
    }
    l.labels = std::move(rows);
    l.bAlarmLabel = true;
    l.alarm = {0, 100, y0 + 100 * n, 100, 30};
    for (int k = 0; k < 4; ++k) l.lampBoxes.push_back({k, 200 + 50 * k, y0 + 100 * n + 5, 30, 30});
}

// Rows 50 pixels apart in one column: labels, then `values` value slots, `lamps` lamps in a line.
void Rows(Layout& l, const char* caption, std::vector<CString> rows, int values, int lamps) {
    l.caption = caption;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) l.labelBoxes.push_back({r, 100, 125 + 50 * r, 100, 20});
    // Row 7 ends at 510, just above the alarm line fixed at 525, so eight rows are the most that
    // fit.
    for (int r = 0; r < values; ++r) l.valueBoxes.push_back({r, 200, 110 + 50 * r, 300, 50});
    // The move has to follow the label loop, which still reads rows.size().
    l.labels = std::move(rows);
    l.bAlarmLabel = true;
    l.alarm = {0, 100, 525, 100, 20};
    for (int k = 0; k < lamps; ++k) l.lampBoxes.push_back({k, 200 + 50 * k, 530, 30, 30});
}

// The LCD flow meters: seven labelled rows; value slot 7 sits in row 7 without a label and stays
// empty.
void LcdFlow(Layout& l, const char* caption) {
    // The six lamps show the low six bits of register 22, as the poll splits them.
    Rows(l, caption, {"流量：", "温度：", "压力：", "瞬时：", "瞬热：", "累积流量：", "累积热量："}, 8, 6);
}

// Channel values of the acquisition boards in two columns of `perColumn` rows.
void Boards(Layout& l, const char* caption, int channels, int perColumn) {
    l.caption = caption;
    for (int i = 0; i < channels; ++i) {
        // Fills the first column before the second: with 8 per column, channel 9 (i = 8) lands in
        // column 1, row 0, its label at x 350 and its value at x 420.
        const int c = i / perColumn;
        const int r = i % perColumn;
        l.labels.push_back(CString::Formatted("通道%d：", i + 1));
        l.labelBoxes.push_back({i, 100 + 250 * c, 125 + 50 * r, 70, 20});
        l.valueBoxes.push_back({i, 170 + 250 * c, 110 + 50 * r, 170, 50});
    }
}

// Row order is a contract with the poll, which writes values by slot. On false l is unchanged and
// the caller has nothing to place.
bool MakeLayout(LiveRecipe recipe, Layout& l) {
    switch (recipe) {
    case LiveRecipe::None: return false;
    case LiveRecipe::Single: Large(l, "单路表", {"测量值："}); return true;
    case LiveRecipe::Dual: Large(l, "双路表", {"通道1：", "通道2："}); return true;
    case LiveRecipe::Manual: Large(l, "手操器", {"给定值：", "阀位值："}); return true;
    case LiveRecipe::SixtySegment: Large(l, "60段调节器", {"测量值：", "设定值："}); return true;
    case LiveRecipe::Regulator: Large(l, "DUZ调节器", {"测量值：", "设定值：", "阀位值："}); return true;
    case LiveRecipe::Volume: Large(l, "DUZ数字容积仪", {"液位：", "容积：", "质量："}); return true;
    case LiveRecipe::Flow:
        // Slots 0 to 4 take the measured values of PollFlowHeat and slots 5 to 7 its three totals.
        Rows(l, "DUZ流量仪", {"温度：", "压力：", "流量：", "瞬时：", "瞬热：", "累积流量：", "累积热量：", "本次累积："}, 8, 2);
        return true;
    case LiveRecipe::Heat:
        Rows(l, "DUZ热量仪", {"入温：", "出温：", "流量：", "瞬时：", "瞬热：", "累积流量：", "累积热量：", "本次累积："}, 8, 2);
        return true;
    case LiveRecipe::LcdFlow3: LcdFlow(l, "三通道流量仪"); return true;
    case LiveRecipe::LcdFlowSimple: LcdFlow(l, "简易流量仪"); return true;
    case LiveRecipe::LcdTrade: LcdFlow(l, "贸易结算仪"); return true;
    case LiveRecipe::Patrol:
        l.caption = "DUZ巡检仪";
        for (int i = 0; i < 16; ++i) {
            const int c = i / 8;
            const int r = i % 8;
            // The first label of each column carries no colon.
            l.labels.push_back(r == 0 ? CString::Formatted("通道%d", i + 1) : CString::Formatted("通道%d：", i + 1));
            l.labelBoxes.push_back({i, 100 + 250 * c, 125 + 50 * r, 100, 20});
            l.valueBoxes.push_back({i, 200 + 250 * c, 110 + 50 * r, 150, 50});
        }
        l.bAlarmLabel = true;
        l.alarm = {0, 100, 525, 100, 20};
        // Lamps stand in pairs, odd channels above even ones: k = 3 puts slots 6 and 7, channels 7
        // and 8, at x 290.
        for (int k = 0; k < 8; ++k) {
            l.lampBoxes.push_back({2 * k, 200 + 30 * k, 520, 30, 30});
            l.lampBoxes.push_back({2 * k + 1, 200 + 30 * k, 540, 30, 30});
        }
        return true;
    // The channel counts 12 and 14 match those the poll passes to PollBoard.
    case LiveRecipe::Board: Boards(l, "采集板卡", 12, 8); return true;
    case LiveRecipe::BoardV32: Boards(l, "V32采集板卡", 14, 7); return true;
    }
    return false;
}

// An id without a control is skipped, and a null font leaves the control's current one, as for the
// lamps.
void Place(CWnd& dlg, int id, const Box& b, CFont* pFont) {
    CWnd* w = dlg.GetDlgItem(id);
    if (!w) return;
    w->MoveWindow(b.x, b.y, b.cx, b.cy);
    if (pFont) w->SetFont(pFont);
}

}  // namespace

BEGIN_MESSAGE_MAP(CRealDataDlg, CDialog)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CRealDataDlg::CRealDataDlg(CMainDlg* pParent)
    : CDialog(IDD, pParent), m_nFailCount(0), m_nOkCount(0), m_pMainDlg(pParent) {
    EnsureCoreTemplate(IDD, &RealDataDlgTemplate);
}

CRealDataDlg::~CRealDataDlg() = default;

// Rebuilds the whole layout to fetch one text; no layout or a slot out of range gives an empty
// string. The regulator poll uses it to restore the valve label it had emptied.
CString CRealDataDlg::LayoutLabel(LiveRecipe recipe, int nSlot) {
    Layout l;
    if (!MakeLayout(recipe, l) || nSlot < 0 || nSlot >= static_cast<int>(l.labels.size())) return CString();
    return l.labels[static_cast<size_t>(nSlot)];
}

void CRealDataDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kFailCountId, m_nFailCount);
    DDX_Text(pDX, kOkCountId, m_nOkCount);
    // Every slot is exchanged, placed or not, so emptying a string blanks its control at the next
    // refresh. The regulator poll hides its valve row this way.
    for (int i = 0; i < kSlots; ++i) DDX_Text(pDX, kValueIds[i], m_strValue[i]);
    for (int i = 0; i < kSlots; ++i) DDX_Text(pDX, kLabelIds[i], m_strLabel[i]);
    for (int i = 0; i < kSlots; ++i) DDX_Text(pDX, kLampIds[i], m_strLamp[i]);
    DDX_Text(pDX, kAlarmLabelId, m_strAlarmLabel);
}

BOOL CRealDataDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Layout l;
    // Without a layout the controls stay where the template put them and no fonts are created.
    if (!m_pMainDlg || !MakeLayout(m_pMainDlg->Type().live.recipe, l)) return TRUE;

    SetWindowText(l.caption);
    // Font heights must fit the boxes: 73 in the 80-pixel values of Large, 43 in the 50-pixel
    // values elsewhere; labels take 25 in 30, or 20 in 20.
    const int labelH = l.bLarge ? 25 : 20, labelW = l.bLarge ? 10 : 8;
    const int valueH = l.bLarge ? 73 : 43, valueW = l.bLarge ? 31 : 20;
    // The fonts are members because a control uses the font it is given without copying it; they
    // must outlive the controls.
    m_fontLabel.CreateFont(labelH, labelW, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
    m_fontValue.CreateFont(valueH, valueW, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
    for (const Box& b : l.labelBoxes) {
        Place(*this, kLabelIds[b.slot], b, &m_fontLabel);
        m_strLabel[b.slot] = l.labels[static_cast<size_t>(b.slot)];
    }
    for (const Box& b : l.valueBoxes) {
        Place(*this, kValueIds[b.slot], b, &m_fontValue);
        // No number stands here until a poll has succeeded.
        m_strValue[b.slot].Empty();
    }
    for (const Box& b : l.lampBoxes) Place(*this, kLampIds[b.slot], b, nullptr);
    if (l.bAlarmLabel) {
        Place(*this, kAlarmLabelId, l.alarm, &m_fontLabel);
        m_strAlarmLabel = "报警状态：";
    }
    // The texts appear with the first refresh by the poll.
    return TRUE;
}

// Ends DoModal, after which OnRealData stops the timer, destroys this dialog and closes the port.
void CRealDataDlg::OnClose() { CDialog::OnCancel(); }
