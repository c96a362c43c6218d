/*
 * Sets up a channel page for six digital inputs by handing the shared page class a channel count,
 * a first input number, two lists and a function that finds control ids.
 */
#include "pages/recorder/jlyv32didlg.h"

#include "pages/recorder/sixchanids.h"

using namespace sixchan;

const CListTable CJlyV32DiDlg::kSignalTypeList({"DI", "无"});
const CListTable CJlyV32DiDlg::kContactList({"无",   "DO1",  "DO2",  "DO3",  "DO4",  "DO5",  "DO6",
                                             "DO7",  "DO8",  "DO9",  "DO10", "DO11", "DO12", "DO13",
                                             "DO14", "DO15", "DO16", "DO17", "DO18"});

CV32ChanIds CJlyV32DiDlg::IdsOf(int c) {
    // Ids come partly from tables and partly from runs: input 2 has 1201 as its first id.
    CV32ChanIds id{1199 + c,     kTypeIds[c],  kUnitIds[c],      kPointIds[c],      kLowIds[c], kRangeIds[c],
                   kFilterIds[c], kCutOffIds[c], kAccumIds[c], kShiftZeroIds[c], kShiftRatioIds[c], {}, {}, {}, {}};
    // The alarm function ids step by four per input, so input 2 starts at 1143. The other alarm
    // tables are indexed by level first, then input.
    for (int k = 0; k < kLevels; ++k) {
        id.almFunc[k] = 1135 + 4 * c + k;
        id.almValue[k] = kAlmValueIds[k][c];
        id.almDBand[k] = kAlmDBandIds[k][c];
        id.almNumber[k] = kAlmDOIds[k][c];
    }
    return id;
}

CJlyV32DiDlg::CJlyV32DiDlg()
    : CJlyV32ChanPage(IDD, kChans, kFirstInput, &IdsOf, "数字输入%d", kSignalTypeList, kContactList) {
    UseTemplate(&Template);
}

CJlyV32DiDlg::~CJlyV32DiDlg() = default;
