/*
 * Binds thirty holding registers to the page's fields and sends a fixed 528-byte image on request.
 * DescribeExchange supplies the register map, which the inherited read and write work from.
 * Reading, writing and initialising each call FollowCalSheet first, so that the main window is set
 * before the instrument is addressed.
 */
#include "core/rwdlg.h"

#include "calibration/biaodingsheet.h"
#include "pages/init/initimage.h"
#include "pages/init/initsender.h"
#include "platform/ddx.h"
#include "resources/coretemplates.h"

// Six tables of 128, 128, 64, 32, 112 and 64 bytes; 00 01 86 A0 is 100000.
constexpr std::array<BYTE, 528> kRwInitImage = initimage::SparseBytes<528>({
    {0, "03 00 00 05 05 05"},
    {13, "01 86 A0"},
    {37, "03 00 00 01"},
    {129, "01 00 03 05 05 00 00 01 86 A0"},
    {148, "01 00 03 05 05 00 00 01 86 A0"},
    {167, "01 00 03 05 05 00 00 01 86 A0"},
    {258, "05 05"},
    {274, "05 05"},
    {290, "05 05"},
    {322, "05 05"},
    {334, "05 05"},
    {353, "05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 00 00 27 95"},
    {376, "00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0"
          "00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0"},
    {429, "05 05 05 05"},
    {433, "00 01 86 A0 00 01 86 A0 00 01 86 A0 00 01 86 A0"},
    {465, "01 86 A0"},
    {472, "05 05 00 01 86 A0"},
    {482, "05 05 00 01 86 A0"},
    {492, "05 05 00 01 86 A0"},
    {502, "05 05 00 01 86 A0"},
    {512, "05 05"},
});

BEGIN_MESSAGE_MAP(CRwdlg, CRegPage)
    ON_BN_CLICKED(CRwdlg::kInitButton, &CRwdlg::OnInit)
END_MESSAGE_MAP()

CRwdlg::CRwdlg() : CRegPage(IDD) {
    // The template is registered under IDD, the same id the base class was just given.
    EnsureCoreTemplate(IDD, &RwdlgTemplate);
    m_bCheckModel = false;
}

CRwdlg::~CRwdlg() = default;

void CRwdlg::DescribeExchange(CPagePlan& plan) {
    // Floats take two registers each: the last one, at 28, fills 28 and 29 and so ends the block
    // of 30. Registers 3 to 8 and 21 to 23 have no field here.
    CRegBlock& b = plan.Block(0, 30);
    b.List(0, m_nType1, nullptr, "第一通道信号类型", 1079);
    b.List(1, m_nType2, nullptr, "第二通道信号类型", 1083);
    b.List(2, m_nType3, nullptr, "第三通道信号类型", 1084);
    b.Float(9, m_fHigh1, nullptr, "第一通道量程上限", 1082);
    b.Float(11, m_fLow1, nullptr, "第一通道量程下限", 1081);
    b.Float(13, m_fHigh2, nullptr, "第二通道量程上限", 1086);
    b.Float(15, m_fLow2, nullptr, "第二通道量程下限", 1085);
    b.Float(17, m_fHigh3, nullptr, "第三通道量程上限", 1090);
    b.Float(19, m_fLow3, nullptr, "第三通道量程下限", 1088);
    b.Float(24, m_fAlarm1, nullptr, "第1报警值", 1092);
    b.Float(26, m_fAlarm2, nullptr, "第2报警值", 1093);
    b.Float(28, m_fAlarm3, nullptr, "第3报警值", 1094);
}

void CRwdlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, 1022, m_btnWrite);
    DDX_Control(pDX, 1087, m_btnRead);
    DDX_Control(pDX, kInitButton, m_btnInit);
    CRegPage::DoDataExchange(pDX);
}

void CRwdlg::FollowCalSheet() {
    // On a sheet of another class the cast gives null and the page keeps the main window it has.
    if (auto* sheet = dynamic_cast<CBiaoDingSheet*>(GetSheet())) SetMainDlg(sheet->m_pMainDlg);
}

void CRwdlg::OnRead() {
    FollowCalSheet();
    CRegPage::OnRead();
}

void CRwdlg::OnWrite() {
    FollowCalSheet();
    CRegPage::OnWrite();
}

void CRwdlg::OnInit() {
    FollowCalSheet();
    CInitSender::Options opt;
    // The three buttons that could start another transfer are handed over as the lock list.
    opt.lock = {&m_btnInit, &m_btnRead, &m_btnWrite};
    // The message appears only when SendImage reports success.
    if (CInitSender(GetMainDlg()).SendImage(opt, initimage::Copy(kRwInitImage), kImageStart)) MessageBox("初始化成功");
}
