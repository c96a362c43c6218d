/*
 * Builds the input grid with one extra entry per channel, named after channel 0's control.
 */
#include "pages/flow/mfaidlg.h"

#include "pages/common/pagefields.h"

DlgTemplate CMfAiDlg::Template(const CPageFields& f) {
    return FlowInputTemplate(f, kChannels, {{f.Name(kSumFuncCtrl[0]), [&f](int ch) { return f.Control(kSumFuncCtrl[ch]); }}});
}
