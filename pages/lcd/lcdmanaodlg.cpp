/*
 * Offers one list of three signals, two inputs and the control output, for every output.
 */
#include "pages/lcd/lcdmanaodlg.h"

namespace {

const CListTable kSignals({"输入1变送", "输入2变送", "控制输出"});

}  // namespace

CLcdManAoDlg::CLcdManAoDlg() : CLcdAoPage(IDD) { UseTemplate(&Template); }

CLcdManAoDlg::~CLcdManAoDlg() = default;

const CListTable* CLcdManAoDlg::SignalEntries(int) const { return &kSignals; }
