/*
 * Builds the input grid from the shared input spec and extends it by one row before the template
 * is made.
 */
#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "pages/flow/mfaidlg.h"
#include "resources/flowgridrows.h"

DlgTemplate MfAiDlgTemplate() {
    using P = CMfAiDlg;
    LcdGridSpec s = FlowInputSpec(P::IDD, P::kChannels, [](int ch) { return P::SignalList(ch).Items(); },
                                  [](int) { return P::UnitList().Items(); });
    // Pushed behind the shared rows, so it comes last in the grid; channel ch takes its control id
    // from kSumFuncCtrl[ch].
    s.rows.push_back({"累积功能", [](int ch) { return DropList(P::kSumFuncCtrl[ch], kYesNoList.Items()); }});
    return LcdGridTemplate(s);
}
