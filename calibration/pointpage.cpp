/*
 * Holds what the point-based calibration pages share: common controls and values, the start and
 * write buttons, the refusal texts of an automatic run and the filling of a record. The write
 * handler fixes the order of steps and leaves their content to functions derived pages override,
 * such as CoefficientsWritable and WriteCoefficients.
 */
#include "calibration/pointpage.h"

#include "core/maindlg.h"

namespace {

const char kSuccess[] = "成功";

}  // namespace

CPointCalPage::CPointCalPage(UINT idTemplate, float fInLow, float fInHigh, float fInCheck)
    : CCalPage(idTemplate), m_fError(0), m_fInLow(fInLow), m_fInHigh(fInHigh), m_fInCheck(fInCheck), m_nRaw32{} {}

CPointCalPage::~CPointCalPage() = default;

void CPointCalPage::DoDataExchange(CDataExchange* pDX) {
    CCalPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1022, m_btnWrite);
    DDX_Control(pDX, 1031, m_btnCalibrate);
    DDX_Control(pDX, 1030, m_btnSampleCheck);
    DDX_Control(pDX, 1024, m_btnSampleHigh);
    DDX_Control(pDX, 1001, m_btnSampleLow);
    DDX_Control(pDX, 1073, m_btnStart);
    DDX_Control(pDX, 1087, m_btnRead);
    DDX_Text(pDX, 1069, m_strWriteStatus);
    DDX_Text(pDX, 1068, m_strStartStatus);
    // Pages such as CLinerR clear the flag in their constructor, which keeps m_strWiringStatus out
    // of the exchange.
    if (m_bWiringStatic) DDX_Text(pDX, 1070, m_strWiringStatus);
    DDX_Text(pDX, 1021, m_fError);
    DDX_Text(pDX, 1039, m_fInLow);
    DDX_Text(pDX, 1042, m_fInHigh);
    DDX_Text(pDX, 1045, m_fInCheck);
}

const char CPointCalPage::kInvalidText[] = "标定数据无效，请重新采样";

void CPointCalPage::ShowInvalid() { MessageBox(kInvalidText, "错误", MB_OK | MB_ICONERROR); }

void CPointCalPage::BeginAutoRun() {
    // Without this, a port that passes now would still carry the refusal of an earlier run.
    for (CString& why : m_strAutoRefused) why.Empty();
}

void CPointCalPage::RefuseAutoPort(int port, const CString& why) {
    // A port outside 0 to 7 is ignored, which keeps the index inside the range used here.
    if (port >= 0 && port < 8) m_strAutoRefused[port] = why;
}

void CPointCalPage::OnStart() {
    if (ApplySignalType())
        m_strStartStatus = kSuccess;
    else
        m_strStartStatus.Empty();
    UpdateData(FALSE);
}

void CPointCalPage::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !UpdateData(TRUE)) return;
    // A failed step clears the write status (and the start status when the signal type failed).
    auto fail = [this](bool startFailed) {
        if (startFailed) m_strStartStatus.Empty();
        m_strWriteStatus.Empty();
        UpdateData(FALSE);
    };
    // Wired the wrong way round: the instrument gets the signal type only.
    if (!m_strWiringStatus.IsEmpty()) return fail(!ApplySignalType());
    // The coefficients on the page (computed, read back or typed) go out unless they are a
    // zero span or their registers cannot hold them.
    if (!CoefficientsWritable()) {
        // Nothing has been sent yet, so the start status keeps its text and only the write status
        // is cleared.
        ShowUnwritable();
        return fail(false);
    }
    if (!ApplySignalType()) return fail(true);
    // The signal type has already been applied here, so a failure does not clear the start status.
    if (!WriteCoefficients(*pMain)) return fail(false);
    m_strWriteStatus = kSuccess;
    m_strStartStatus = kSuccess;
    UpdateData(FALSE);
    // Reached only when both the signal type and the coefficients went through, so a refused or
    // failed write leaves no record.
    pMain->SaveCalRecord(BuildRecord());
}

CBdRecord CPointCalPage::NewRecord(const char* pszSignalType, const int readings[6]) const {
    CMainDlg* pMain = GetMainDlg();
    CBdRecord record;
    // The main window's channel index counts from 0 and the record's from 1, so index 0 is stored
    // as 1. Without a main window the record gets 0.
    record.m_nChannel = static_cast<short>(pMain ? pMain->m_nChannel + 1 : 0);
    record.m_strSignalType = pszSignalType;
    record.m_fVin1 = m_fInLow;
    // The readings come in pairs in the order low, high, check: entries 0 and 1, 2 and 3, 4 and 5.
    record.m_nV11 = readings[0];
    record.m_nV12 = readings[1];
    record.m_fVin2 = m_fInHigh;
    record.m_nV21 = readings[2];
    record.m_nV22 = readings[3];
    record.m_fVin3 = m_fInCheck;
    record.m_nV31 = readings[4];
    record.m_nV32 = readings[5];
    record.m_fErr = m_fError;
    return record;
}
