/*
 * Supplies the signal and unit lists of the three input channels, where channel index 0 is the
 * flow signal and has lists of its own.
 */
#include "pages/flow/mf3aidlg.h"

#include "pages/flow/flowlists.h"

const CListTable& CMF3AiDlg::SignalList(int ch) {
    static const CListTable flow({"0-20mV", "0-100mV", "0-20mA", "0-10mA", "4-20mA", "0～5V", "1～5V", "0～10V"});
    return ch == 0 ? flow : kFlowSignalNoneList;
}

// The index plus the channel's offset is the code, so entries must keep their places: "Pa" is code
// 2 both for flow (1 + 1) and for pressure (2 + 0).
const CListTable& CMF3AiDlg::UnitList(int ch) {
    static const CListTable flow({"Kgf",  "Pa",   "kPa",  "MPa",  "mmHg",  "mmH20",  "bar",   "Kg/h",
                                  "Kg/m", "Kg/s", "t/h",  "t/m",  "t/s",   "L/h",    "L/m",   "L/s",
                                  "m3/h", "m3/m", "m3/s", "Nm3/h", "Nm3/m", "Nm3/s", "Hz"});
    static const CListTable temperature({"℃"});
    static const CListTable pressure({"℃", "Kgf", "Pa", "kPa", "MPa", "mmHg", "mmH20", "bar"});
    return ch == 0 ? flow : ch == 1 ? temperature : pressure;
}

CMF3AiDlg::CMF3AiDlg() : CFlowAiPage(IDD) { UseTemplate(&Template); }

CMF3AiDlg::~CMF3AiDlg() = default;
