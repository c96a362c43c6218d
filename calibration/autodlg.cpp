/*
 * Runs the calibration routines of the sheet's other pages in a fixed order and shows each range's
 * error per port in a grid. A button handler passes a sequence to RunCalibration, which reads the
 * controls, opens the auxiliary ports, runs the sequence and reports once at the end. Inside a
 * sequence, Range goes through Calibrate to the page's AutoCalibrate and then fills the grid row;
 * the first failure ends the run. Ports a page refused collect in m_strRefused, which is emptied
 * at the start of each run. Restoring the defaults is separate and sends blocks straight to the
 * instrument.
 */
#include "calibration/autodlg.h"

#include <cstring>

#include "calibration/biaodingsheet.h"
#include "calibration/dlgcold.h"
#include "core/maindlg.h"
#include "core/numcodec.h"
#include "core/types/typerow.h"

const int CAutoDlg::kRowIds[kRows][kColumns] = {
    {1100, 1101, 1102, 1114, 1118, 1122, 1162, 1172},  // 0-5V
    {1103, 1104, 1105, 1115, 1119, 1123, 1163, 1173},  // 0-20mA
    {1106, 1107, 1108, 1116, 1120, 1154, 1164, 1174},  // 0-10mA
    {1127, 1128, 1129, 1143, 1149, 1157, 1167, 1177},  // 0-100mV
    {1109, 1112, 1113, 1117, 1121, 1155, 1165, 1175},  // 0-20mV
    {1124, 1125, 1126, 1142, 1148, 1156, 1166, 1176},  // 0-40mV
    {1130, 1131, 1132, 1144, 1150, 1158, 1168, 1178},  // Pt100
    {1133, 1134, 1135, 1145, 1151, 1159, 1169, 1179},  // Cu50
    {1136, 1137, 1138, 1146, 1152, 1160, 1170, 1180},  // Cu100
    {1139, 1140, 1141, 1147, 1153, 1161, 1171, 1181},  // 线性电阻
};

CAutoDlg::CAutoDlg() : CCalPage(IDD), m_fAmbient(0) {}

CAutoDlg::~CAutoDlg() = default;

CEdit* CAutoDlg::Row(int r) {
    // The order here must match kRowIds, the Row enum and kRowNames, since all of them are indexed
    // by the same row number.
    CEdit* rows[kRows] = {m_edit5V,  m_edit20mA, m_edit10mA, m_edit100mV, m_edit20mV,
                          m_edit40mV, m_editPt100, m_editCu50, m_editCu100, m_editLinerR};
    return r >= 0 && r < kRows ? rows[r] : nullptr;
}

void CAutoDlg::DoDataExchange(CDataExchange* pDX) {
    CCalPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1096, m_btnRestore);
    DDX_Control(pDX, 1110, m_btnAutoNonCurrent);
    DDX_Control(pDX, 1182, m_btnAutoCurrent);
    DDX_Text(pDX, 1111, m_fAmbient);
    for (int r = 0; r < kRows; ++r) {
        CEdit* row = Row(r);
        for (int k = 0; k < kColumns; ++k) DDX_Control(pDX, kRowIds[r][k], row[k]);
    }
    // The column captions have consecutive control ids, 1683 for column 0 up to 1690 for column 7.
    for (int k = 0; k < kColumns; ++k) DDX_Control(pDX, 1683 + k, m_stChannel[k]);
}

namespace {

enum Row { kRow5V, kRow20mA, kRow10mA, kRow100mV, kRow20mV, kRow40mV, kRowPt100, kRowCu50, kRowCu100, kRowLinerR };
const char* const kRowNames[CAutoDlg::kRows] = {"0-5V",  "0-20mA", "0-10mA", "0-100mV", "0-20mV",
                                                "0-40mV", "Pt100",  "Cu50",   "Cu100",   "线性电阻"};
const char kUnwritten[] = "未写入";
const char kUnwrittenHead[] = "以下信号未写入：";

constexpr BYTE kRoute5V = '0';
constexpr BYTE kRouteCurrent = '1';
constexpr BYTE kRouteMillivolt = '2';

// Closes the calibrator's and the terminal box's ports on every way out of a run.
class AuxPorts {
public:
    explicit AuxPorts(CMainDlg* pMain) : m_pMain(pMain), m_bOpen(pMain->OpenAuxPorts()) {}
    ~AuxPorts() {
        // Ports are closed only if this object's own open succeeded.
        if (m_bOpen) m_pMain->CloseAuxPorts();
    }
    bool IsOpen() const { return m_bOpen; }

private:
    CMainDlg* m_pMain;
    bool m_bOpen;
};

}  // namespace

const BYTE CAutoDlg::kDefaultCoefBlock[40] = {
    0x4E, 0x20, 0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20, 0, 0,
    0x4E, 0x20, 0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20, 0, 0, 0x69, 0xB4, 0, 0, 0x4E, 0x20, 0, 0,
};

BEGIN_MESSAGE_MAP(CAutoDlg, CCalPage)
ON_BN_CLICKED(1110, &CAutoDlg::OnAutoCalNonCurrent)
ON_BN_CLICKED(1182, &CAutoDlg::OnAutoCalCurrent)
ON_BN_CLICKED(1096, &CAutoDlg::OnRestoreDefaults)
END_MESSAGE_MAP()

int CAutoDlg::Ports() const {
    CMainDlg* pMain = GetMainDlg();
    const int n = pMain ? pMain->m_nExtraPorts + 1 : 1;
    // Held within 1 to 8 because the result bounds the indexes into the grid rows and the pages'
    // per-port arrays: 9 extra ports would make 10 and give 8.
    return n < 1 ? 1 : (n > kColumns ? kColumns : n);
}

template <class Page>
void CAutoDlg::ShowRow(int r, const Page& page) {
    CEdit* row = Row(r);
    for (int p = 0; p < Ports(); ++p) {
        CString text;
        if (page.m_strAutoRefused[p].IsEmpty())
            text.Format("%f", static_cast<double>(page.m_fAutoError[p]));
        else
            text = kUnwritten;
        row[p].SetWindowText(text);
    }
}

template <class Page>
bool CAutoDlg::Range(Page& page, int r) {
    // After a failure the row is not redrawn, so it keeps what it showed before the run.
    if (!Calibrate(page, r)) return false;
    ShowRow(r, page);
    return true;
}

template <class Page>
bool CAutoDlg::Calibrate(Page& page, int r) {
    const bool ok = page.AutoCalibrate() != 0;
    // Also after a failure: ports refused before it were not written either.
    for (int p = 0; p < Ports(); ++p) {
        const CString& why = page.m_strAutoRefused[p];
        if (why.IsEmpty()) continue;
        CString line;
        // The port is named only when there are several; index 0 appears as port 1. Each line
        // starts with a line feed, so it can be appended directly to the heading.
        if (Ports() == 1)
            line.Format("\n%s：%s", kRowNames[r], why.GetString());
        else
            line.Format("\n%s(端口%d)：%s", kRowNames[r], p + 1, why.GetString());
        m_strRefused += line;
    }
    return ok;
}

void CAutoDlg::EnableButtons(BOOL bEnable) {
    m_btnRestore.EnableWindow(bEnable);
    m_btnAutoNonCurrent.EnableWindow(bEnable);
    m_btnAutoCurrent.EnableWindow(bEnable);
}

void CAutoDlg::RunCalibration(bool (CAutoDlg::*sequence)(), const char* pszDone, bool bAmbient) {
    CMainDlg* pMain = GetMainDlg();
    // The sequences use the main window and the sheet without testing them again, so both must be
    // present here.
    if (!pMain || !m_pCalSheet) return;
    // What the run needs from the controls is taken and checked before anything is sent.
    if (!UpdateData(TRUE)) return;
    int tenths = 0;
    // The converted tenths serve only as the range check; the sequence passes m_fAmbient itself to
    // the cold-junction page.
    if (bAmbient && !ColdJunctionTenths(m_fAmbient, &tenths)) {
        MessageBox(kAmbientRangeText, "错误", MB_OK | MB_ICONERROR);
        return;
    }
    EnableButtons(FALSE);
    m_strRefused.Empty();
    bool done = false;
    {
        // The inner scope closes the auxiliary ports before a message box waits for the user. If
        // they did not open, the sequence is not called and the run counts as failed.
        AuxPorts ports(pMain);
        done = ports.IsOpen() && (this->*sequence)();
    }
    // Routes left unwritten are named last, after the end of the run or its failure.
    const CString refused = m_strRefused.IsEmpty() ? CString() : CString(kUnwrittenHead) + m_strRefused;
    // Four outcomes: finished, finished with refused ports, failed with refused ports, and failed
    // with none, for which no message is shown here.
    if (done && refused.IsEmpty())
        MessageBox(pszDone, "消息", MB_OK);
    else if (done)
        MessageBox(CString(pszDone) + "\n" + refused, "消息", MB_OK | MB_ICONWARNING);
    else if (!refused.IsEmpty())
        MessageBox(refused, "消息", MB_OK | MB_ICONWARNING);
    EnableButtons(TRUE);
    UpdateData(FALSE);
}

bool CAutoDlg::SequenceNonCurrent() {
    CMainDlg* pMain = GetMainDlg();
    CBiaoDingSheet* s = m_pCalSheet;
    const bool led = Type().IsLed();
    const bool first = pMain->m_nChannel == 0;
    if (led) {
        // The terminal box has to be switched before the ranges that use its route. The || chain
        // stops at the first failure, so later ranges are not touched.
        if (!pMain->TerminalBoxSelect(kRoute5V) || !Range(s->m_dlg5v, kRow5V)) return false;
        if (!pMain->TerminalBoxSelect(kRouteMillivolt) || !Range(s->m_dlg20ma, kRow20mV) ||
            !Range(s->m_dlg40mv, kRow40mV) || !Range(s->m_dlg100mv, kRow100mV))
            return false;
    } else if (first) {
        if (!pMain->TerminalBoxSelect(kRoute5V) || !Range(s->m_dlg5v, kRow5V)) return false;
        // m_dlg20ma belongs to the 0-20 mV row despite its name: its traits carry the label
        // 0~20mV. Types other than LED have no 40 mV step.
        if (!pMain->TerminalBoxSelect(kRouteMillivolt) || !Range(s->m_dlg20ma, kRow20mV) ||
            !Range(s->m_dlg100mv, kRow100mV))
            return false;
    }
    // The resistance ranges run without switching the terminal box, and on every channel; for a
    // type that is not LED they are all that runs on channel index 1 and above.
    if (!Range(s->m_dlgpt100, kRowPt100) || !Range(s->m_dlgcu50, kRowCu50) || !Range(s->m_dlgcu100, kRowCu100))
        return false;
    if (led && !Range(s->m_linerR, kRowLinerR)) return false;
    // On any other channel the sequence ends here as a success, without the cold-junction step.
    return !first || s->m_dlgcold.AutoCalibrate(m_fAmbient);
}

bool CAutoDlg::SequenceCurrent() {
    CMainDlg* pMain = GetMainDlg();
    CBiaoDingSheet* s = m_pCalSheet;
    // The counterpart of the swap above: m_dlg20mv is the 0-20 mA page and fills the 20 mA row.
    if (!pMain->TerminalBoxSelect(kRouteCurrent) || !Range(s->m_dlg20mv, kRow20mA)) return false;
    return !Type().IsLed() || Range(s->m_dlg10ma, kRow10mA);
}

void CAutoDlg::OnAutoCalNonCurrent() {
    // The cold-junction step, with the ambient temperature, comes on channel index 0 only.
    CMainDlg* pMain = GetMainDlg();
    // This condition must stay the same as the one for the cold-junction step in
    // SequenceNonCurrent, otherwise the temperature would be written unchecked or checked for
    // nothing.
    RunCalibration(&CAutoDlg::SequenceNonCurrent, "非电流信号自动标定完成", pMain && pMain->m_nChannel == 0);
}

void CAutoDlg::OnAutoCalCurrent() { RunCalibration(&CAutoDlg::SequenceCurrent, "电流信号自动标定完成", false); }

void CAutoDlg::OnRestoreDefaults() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain) return;
    // The default blocks the type's row names.
    const TypeRow& type = Type();
    struct Block {
        int nOffset, nLength;
    };
    // Room for at most 16 full blocks and the short one, which is why the loop below stops at 16.
    Block blocks[17] = {};
    int count = 0;
    // Full blocks are 40 bytes long and 100 apart: k = 0, 1, 2 give offsets 60, 160, 260.
    for (int k = 0; k < type.cal.defaultBlocks && count < 16; ++k) blocks[count++] = {60 + 100 * k, 40};
    if (type.cal.defaultShortBlock > 0) blocks[count++] = {type.cal.defaultShortBlock, 12};
    // A type without a default block has nothing to restore: no success to report.
    if (count == 0) return;
    EnableButtons(FALSE);
    bool ok = true;
    // The first failed transfer ends both loops and suppresses the success message; blocks already
    // sent stay written.
    for (int b = 0; b < count && ok; ++b) {
        for (int port = 0; port < Ports() && ok; ++port) {
            // Six header bytes, up to 40 data bytes and two more that are not counted in the
            // length passed on: 46 for a full block, 18 for the short one.
            BYTE buf[6 + 40 + 2] = {};
            buf[1] = 0x42;
            buf[2] = 0xFF;
            numcodec::PutBE16(buf + 3, blocks[b].nOffset);
            buf[5] = static_cast<BYTE>(blocks[b].nLength);
            // The short block takes the first 12 bytes of the same table. A length above 40 would
            // overrun both the table and the buffer's data part.
            std::memcpy(buf + 6, kDefaultCoefBlock, static_cast<size_t>(blocks[b].nLength));
            ok = pMain->Transact(buf, 3, 6 + blocks[b].nLength, port) != FALSE;
        }
    }
    if (ok) MessageBox("恢复成功", nullptr, MB_OK);
    EnableButtons(TRUE);
}
