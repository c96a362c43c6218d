/*
 * Samples the cold junction's raw reading, writes the ambient temperature as its reference and
 * reads both back. Temperatures travel as whole tenths within the signed 16-bit range, and Wide()
 * selects between 32-bit and 16-bit transfers for sampling, reading and writing alike.
 * WriteColdJunction and AutoCalibrate share TakeTenths and SendTenths, but only the former uses
 * m_fAmbient and saves a record.
 */
#include "calibration/dlgcold.h"

#include <climits>
#include <cmath>

#include "core/maindlg.h"
#include "core/numcodec.h"
#include "core/types/typerow.h"

namespace {

const char kErrorCaption[] = "错误";
const char kSuccess[] = "成功";

}  // namespace

const char kAmbientRangeText[] = "环境温度超出范围(-3276.8～3276.7)";

bool ColdJunctionTenths(float fAmbient, int* pTenths) {
    const float product = fAmbient * 10.0f;
    // A finite temperature can still overflow in the multiplication, so the product is tested and
    // not the argument.
    if (!std::isfinite(product)) return false;
    // 25.25 gives 252.5 and then 253, -25.25 gives -253. Adding the half in double keeps a product
    // just below it, such as 0.49999997, from being rounded up to 1 by the addition itself.
    const double rounded = product >= 0 ? static_cast<double>(product) + 0.5 : static_cast<double>(product) - 0.5;
    const double v = std::trunc(rounded);
    if (v < SHRT_MIN || v > SHRT_MAX) return false;
    *pTenths = static_cast<int>(v);
    return true;
}

CDlgcold::CDlgcold() : CCalPage(IDD), m_nRaw(0), m_fAmbient(0), m_nRaw32(0) {}

CDlgcold::~CDlgcold() = default;

BEGIN_MESSAGE_MAP(CDlgcold, CCalPage)
    ON_BN_CLICKED(1001, &CDlgcold::OnSample)
    ON_BN_CLICKED(1022, &CDlgcold::OnWrite)
    ON_BN_CLICKED(1087, &CDlgcold::OnRead)
END_MESSAGE_MAP()

void CDlgcold::DoDataExchange(CDataExchange* pDX) {
    CCalPage::DoDataExchange(pDX);
    DDX_Text(pDX, 1069, m_strWriteStatus);
    DDX_Text(pDX, 1036, m_nRaw);
    DDX_Text(pDX, 1039, m_fAmbient);
}

// The cold junction's registers are as wide as the calibration coefficients'.
bool CDlgcold::Wide() const { return GetMainDlg() && !Type().Has(kCapCal16Bit); }

void CDlgcold::OnSample() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !UpdateData(TRUE)) return;
    if (Wide()) {
        int raw = 0;
        if (!pMain->ReadCalDword(&raw, 0)) return;
        m_nRaw32 = raw;
        // The page shows the reading without its low 8 bits, so 256000 appears as 1000, and
        // m_nRaw32 keeps the full value. ReadColdJunction puts the whole 32-bit value into m_nRaw
        // instead.
        m_nRaw = raw >> 8;
    } else {
        short raw = 0;
        if (!pMain->ReadCalWord(&raw, 0)) return;
        m_nRaw = raw;
    }
    UpdateData(FALSE);
}

void CDlgcold::OnWrite() {
    if (!UpdateData(TRUE)) return;
    // A failed write takes back the "成功" of an earlier one.
    if (WriteColdJunction())
        m_strWriteStatus = kSuccess;
    else
        m_strWriteStatus.Empty();
    UpdateData(FALSE);
}

void CDlgcold::OnRead() {
    // ReadColdJunction changes no member unless its exchange succeeds, so after a failure the
    // edits keep what they show.
    if (ReadColdJunction()) UpdateData(FALSE);
}

bool CDlgcold::ReadColdJunction() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain) return false;
    BYTE buf[100] = {};
    buf[1] = 0x41;
    buf[2] = 0x19;
    if (Wide()) {
        if (!pMain->Transact(buf, 42, 3, 0)) return false;
        m_nRaw = numcodec::GetLE32(buf + 34);
        // The temperature is a signed 16-bit count of tenths in both layouts, even next to a
        // 32-bit reading: 253 becomes 25.3.
        m_fAmbient = static_cast<float>(numcodec::GetLE16(buf + 38)) / 10.0f;
    } else {
        if (!pMain->Transact(buf, 14, 3, 0)) return false;
        m_nRaw = numcodec::GetBE16(buf + 10);
        m_fAmbient = static_cast<float>(numcodec::GetBE16(buf + 12)) / 10.0f;
    }
    return true;
}

bool CDlgcold::TakeTenths(float fAmbient, int* pTenths) {
    if (ColdJunctionTenths(fAmbient, pTenths)) return true;
    const char* text = kAmbientRangeText;
    CMainDlg* pMain = GetMainDlg();
    // A page whose window does not exist cannot own the box, so the main window does, or failing
    // that the application.
    if (m_hWnd)
        MessageBox(text, kErrorCaption, MB_OK | MB_ICONERROR);
    else if (pMain)
        pMain->MessageBox(text, kErrorCaption, MB_OK | MB_ICONERROR);
    else
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
    return false;
}

bool CDlgcold::SendTenths(int nTenths, int port) {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain) return false;
    BYTE buf[100] = {};
    buf[1] = 0x42;
    buf[2] = 0x19;
    if (Wide()) {
        numcodec::PutLE32(buf + 3, nTenths);
    } else {
        numcodec::PutBE16(buf + 3, static_cast<short>(nTenths));
    }
    // The length 7 is passed for both widths; in the 16-bit form bytes 5 and 6 stay zero.
    return pMain->Transact(buf, 3, 7, port) != FALSE;
}

bool CDlgcold::WriteColdJunction() {
    CMainDlg* pMain = GetMainDlg();
    int tenths = 0;
    if (!pMain || !TakeTenths(m_fAmbient, &tenths)) return false;
    if (!SendTenths(tenths, 0)) return false;
    // Saved only once the exchange has succeeded. The record pairs the written temperature with
    // whatever raw reading m_nRaw holds at that moment.
    pMain->SaveCalRecord(BuildRecord());
    return true;
}

bool CDlgcold::AutoCalibrate(float fAmbient) {
    CMainDlg* pMain = GetMainDlg();
    int tenths = 0;
    if (!pMain || !TakeTenths(fAmbient, &tenths)) return false;
    // With m_nExtraPorts at 2, ports 0, 1 and 2 are written; port 7 is the last one possible.
    // Ports written before a failure keep the new temperature.
    for (int port = 0; port <= pMain->m_nExtraPorts && port < 8; ++port)
        if (!SendTenths(tenths, port)) return false;
    return true;
}

CBdRecord CDlgcold::BuildRecord() const {
    CBdRecord record;
    record.m_nChannel = 0;
    record.m_strSignalType = "冷端";
    record.m_fVin1 = m_fAmbient;
    record.m_nV11 = m_nRaw;
    return record;
}
