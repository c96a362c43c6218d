#include "pages/lcd/lcdrlcompdlg.h"

#include "resources/pagetemplates.h"

const CLcdFlowCompPage::Layout CLcdRLCompDlg::kLayout = {96, 127, false, 0};

CLcdRLCompDlg::CLcdRLCompDlg() : CLcdFlowCompPage(IDD, kLayout) { EnsurePageTemplate(IDD, &LcdRLCompDlgTemplate); }

CLcdRLCompDlg::~CLcdRLCompDlg() = default;

void CLcdRLCompDlg::DescribeFluidData(const std::function<CRegBlock&(int reg)>& at) {
    CRegBlock& b = at(119);
    b.Float(119, m_kk, "kk", "瞬热系数KK", 1359);
    for (int i = 0; i < 6; ++i) b.Word(121 + i, m_nKept[i], nullptr, "保留", 0);
}
