/*
 * Supplies the signal and unit lists of the input page; the first channel has its own signals, the
 * units are those of CMF3AiDlg.
 */
#include "pages/flow/mfs3aidlg.h"

#include "pages/flow/mf3aidlg.h"

const CListTable& CMfs3AiDlg::SignalList(int ch) {
    // Codes pair with names by position, so "PI" at index 3 has code 26.
    static const CListTable flow({"0-20mA", "0-10mA", "4-20mA", "PI"}, {20, 21, 22, 26});
    static const CListTable compensation({"Pt100", "0-20mA", "0-10mA", "4-20mA", "无"}, {14, 20, 21, 22, 27});
    return ch == 0 ? flow : compensation;
}

const CListTable& CMfs3AiDlg::UnitList(int ch) { return CMF3AiDlg::UnitList(ch); }

CMfs3AiDlg::CMfs3AiDlg() : CFlowAiPage(IDD, false) {
    UseTemplate(&Template);
}

CMfs3AiDlg::~CMfs3AiDlg() = default;
