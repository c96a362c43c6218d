/*
 * Supplies the signal entries for the two outputs of the shared output page.
 */
#include "pages/lcd/lcdspidaodlg.h"

namespace {

// The template builder spells out these same entries itself, so both places must change together
// and keep the order.
const CListTable kSignals({"输入1变送", "PID控制输出", "目标值变送"});

}  // namespace

CLcdsPidAoDlg::CLcdsPidAoDlg() : CLcdAoPage(IDD) { UseTemplate(&Template); }

CLcdsPidAoDlg::~CLcdsPidAoDlg() = default;

const CListTable* CLcdsPidAoDlg::SignalEntries(int) const { return &kSignals; }
