/*
 * Builds the input page as a channel grid with signal and unit lists per channel, with false as
 * the spec's last argument.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/mfs3aidlg.h"
#include "resources/flowgridrows.h"

DlgTemplate Mfs3AiDlgTemplate() {
    using P = CMfs3AiDlg;
    return LcdGridTemplate(FlowInputSpec(P::IDD, P::kChannels, [](int ch) { return P::SignalList(ch).Items(); },
                                         [](int ch) { return P::UnitList(ch).Items(); }, false));
}
