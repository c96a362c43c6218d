/*
 * Builds the input page as a channel grid with signal and unit lists per channel, and passes false
 * as the spec's last argument.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/mfcaidlg.h"
#include "resources/flowgridrows.h"

DlgTemplate MfcAiDlgTemplate() {
    using P = MfcAiDlg;
    return LcdGridTemplate(FlowInputSpec(P::IDD, P::kChannels, [](int ch) { return P::SignalList(ch).Items(); },
                                         [](int ch) { return P::UnitList(ch).Items(); }, false));
}
