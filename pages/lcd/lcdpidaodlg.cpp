/*
 * Supplies the signal entries for the four outputs of the shared output page.
 */
#include "pages/lcd/lcdpidaodlg.h"

namespace {

// One list serves every output; SignalEntries hands out its address, so it has to live as long as
// the pages do.
const CListTable kSignals({"输入1变送", "输入2变送", "PID控制输出", "目标值变送"});

}  // namespace

CLcdPidAoDlg::CLcdPidAoDlg() : CLcdAoPage(IDD) { UseTemplate(&Template); }

CLcdPidAoDlg::~CLcdPidAoDlg() = default;

const CListTable* CLcdPidAoDlg::SignalEntries(int) const { return &kSignals; }
