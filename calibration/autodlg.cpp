#include "calibration/autodlg.h"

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
    for (int k = 0; k < kColumns; ++k) DDX_Control(pDX, 1683 + k, m_stChannel[k]);
}
