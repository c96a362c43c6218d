/*
 * Builds the input page as a channel grid in which both the signal list and the unit list are
 * looked up per channel.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/mf3aidlg.h"
#include "resources/flowgridrows.h"

DlgTemplate MF3AiDlgTemplate() {
    using P = CMF3AiDlg;
    return LcdGridTemplate(FlowInputSpec(P::IDD, P::kChannels, [](int ch) { return P::SignalList(ch).Items(); },
                                         [](int ch) { return P::UnitList(ch).Items(); }));
}
