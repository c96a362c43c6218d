/*
 * Chooses signal and unit lists by channel index for a three-channel input page; the overrides in
 * the class hand these same lists to the base page.
 */
#include "pages/flow/mfcaidlg.h"

#include "pages/flow/mfs3aidlg.h"

const CListTable& MfcAiDlg::SignalList(int ch) {
    // Position and code part ways at the end: "无" is index 3 but code 27, not 23.
    static const CListTable pressure({"0-20mA", "0-10mA", "4-20mA", "无"}, {20, 21, 22, 27});
    return ch == 2 ? pressure : CMfs3AiDlg::SignalList(ch);
}

const CListTable& MfcAiDlg::UnitList(int ch) {
    // The order fixes the codes: "Hz" at index 19 is code 20 through UnitOffset.
    static const CListTable flow({"Kgf",  "Pa",  "kPa", "MPa", "mmHg", "mmH20", "bar",  "Kg/h", "Kg/m", "Kg/s",
                                  "t/h",  "t/m", "t/s", "L/h", "L/m",  "L/s",   "m3/h", "m3/m", "m3/s", "Hz"});
    static const CListTable temperature({"℃"});
    static const CListTable pressure({"Kgf", "Pa", "kPa", "MPa", "mmHg", "mmH20", "bar"});
    return ch == 0 ? flow : ch == 1 ? temperature : pressure;
}

MfcAiDlg::MfcAiDlg() : CFlowAiPage(IDD, false) {
    UseTemplate(&Template);
}

MfcAiDlg::~MfcAiDlg() = default;
