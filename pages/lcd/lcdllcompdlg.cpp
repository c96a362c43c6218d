#include "pages/lcd/lcdllcompdlg.h"

#include "resources/pagetemplates.h"

const CLcdFlowCompPage::Layout CLcdLLCompDlg::kLayout = {96, 127, true, 0};

CLcdLLCompDlg::CLcdLLCompDlg() : CLcdFlowCompPage(IDD, kLayout) { EnsurePageTemplate(IDD, &LcdLLCompDlgTemplate); }

CLcdLLCompDlg::~CLcdLLCompDlg() = default;

void CLcdLLCompDlg::DescribeFluidData(const std::function<CRegBlock&(int reg)>& at) {
    CRegBlock& b = at(119);
    b.Float(119, m_a1, "a1", "密度系数A1", 1338);
    b.Float(121, m_a2, "a2", "密度系数A2", 1339);
    b.Float(123, m_workdens, "workdens", "工况密度", 1345);
    b.Float(125, m_stddens, "stddens", "标况密度", 1346);
}
