/*
 * Adapts the shared curve page to two loops and a head of six registers, 440..445.
 */
#include "pages/controller/vh30svsdlg.h"

#include "pages/common/itemlabel.h"

VH30SVsDlg::VH30SVsDlg() : CLoopCurvePage(IDD, 6) {
    m_nRecords = kLoops;
    UseLoopTemplate(&Template);
}

VH30SVsDlg::~VH30SVsDlg() = default;

// The float at 440 + 4 fills 444 and 445, the end of the head. InitLoopControls must have set
// m_nCurveReg first.
void VH30SVsDlg::DescribeHeadTail(CRegBlock& head, CLoopCurve& c, int n) {
    // Only this page's curves come here.
    Curve& curve = static_cast<Curve&>(c);
    head.Float(m_nCurveReg + 4, curve.SegDBand, nullptr, ItemLabel("回路%d", n + 1, "分段回差"), m_shownRecord.Ctrl(kHysteresisId, n));
}

void VH30SVsDlg::InitLoopControls() {
    m_nSelReg = 400;
    m_nCurveReg = 440;
}
