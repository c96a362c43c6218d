#include "pages/led/ledsppidsvcfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate LedSPPidSVCfgDlg::Template(const CPageFields& f) {
    return LedSegmentsTemplate(
        0,
        {Label(f.Label(1081)).At(0, 0, 36, 8), f.Control(1081).At(0, 0, 52, 60), Label(f.Label(1143)).At(0, 0, 36, 8),
         f.Control(1143).At(0, 0, 60, 60), Label(f.Label(1080)).At(0, 0, 36, 8), f.Control(1080).At(0, 0, 40, 60),
         Label(f.Label(1102)).At(0, 0, 36, 8), f.Control(1102).At(0, 0, 34, 12), Label(f.Label(1101)).At(0, 0, 36, 8),
         f.Control(1101).At(0, 0, 34, 12)},
        {{1, 15}, {16, 30}, {31, 45}, {46, 60}});
}
