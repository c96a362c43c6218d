/*
 * Sets up the alarm page's template and its list of alarm types.
 */
#include "pages/flow/lcdllalmdlg.h"

CLcdLLAlmDlg::CLcdLLAlmDlg() : CFlowAlmPage(IDD) { UseTemplate(&Template); }

CLcdLLAlmDlg::~CLcdLLAlmDlg() = default;

const CListTable& CLcdLLAlmDlg::TypeList() {
    // The reserved entries hold places 3 and 4, so that "累积下限报警" stays 5.
    static const CListTable types({"无报警", "通道下限报警", "通道上限报警", "保留", "保留", "累积下限报警", "累积上限报警",
                                   "累积下限报警清零", "累积上限报警清零"});
    return types;
}
