/*
 * The constructor registers the template and icon, then keeps the icon handle in m_hIcon, which
 * window setup, minimised painting and the drag cursor share.
 */
#include "core/tesmoradlg.h"

#include "core/aboutdlg.h"
#include "resources/coretemplates.h"

BEGIN_MESSAGE_MAP(CTesmoraDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

CTesmoraDlg::CTesmoraDlg(CWnd* pParent) : CDialog(IDD, pParent) {
    EnsureCoreTemplate(IDD, &TesmoraDlgTemplate);
    // The icon must be registered before the lookup below; without an application object, FindIcon
    // supplies the handle.
    EnsureCoreIcon(IDR_MAINFRAME, &AppIconImage);
    const CWinApp* app = AfxGetApp();
    m_hIcon = app ? app->LoadIcon(IDR_MAINFRAME) : FindIcon(IDR_MAINFRAME);
}

CTesmoraDlg::~CTesmoraDlg() = default;

void CTesmoraDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CTesmoraDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    return TRUE;
}

void CTesmoraDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // The low four bits are masked off because Windows uses them internally in system commands:
    // 0x0012 still matches 0x0010.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CTesmoraDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    // Constructed only on the minimised path, since CDialog::OnPaint does its own painting.
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // Adding 1 rounds an odd gap up: width 35 with a 32-pixel icon gives x = 2.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CTesmoraDlg::OnQueryDragIcon() { return m_hIcon; }
