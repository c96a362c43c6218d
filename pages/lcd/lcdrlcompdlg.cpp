/*
 * Fits the shared flow compensation page to its layout, signals and fluids, and fills the
 * fluid-data part of the block with the heat coefficient.
 */
#include "pages/lcd/lcdrlcompdlg.h"

#include "pages/common/listtable.h"

namespace {

const CListTable kSignals({"线性", "差压", "√差压", "频率"});
const CListTable kFluids({"非流量信号", "热水"});

}  // namespace

const CLcdFlowCompPage::Layout CLcdRLCompDlg::kLayout = {96, 127, false, 0};

CLcdRLCompDlg::CLcdRLCompDlg() : CLcdFlowCompPage(IDD, kLayout, kSignals, kFluids) {
    UseTemplate(&Template);
}

CLcdRLCompDlg::~CLcdRLCompDlg() = default;

void CLcdRLCompDlg::DescribeFluidData(const std::function<CRegBlock&(int reg)>& at) {
    CRegBlock& b = at(119);
    // The float takes 119..120, so the kept words follow from 121 + 0 to 121 + 5 = 126. They carry
    // control 0 because no edit shows them.
    b.Float(119, m_kk, "kk", "瞬热系数KK", kKkId);
    for (int i = 0; i < 6; ++i) b.Word(121 + i, m_nKept[i], nullptr, "保留", 0);
}
