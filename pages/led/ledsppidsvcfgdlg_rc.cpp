/*
 * Arranges the header fields and the segment table through the layout helper shared by segment
 * pages. The header takes its labels and controls from the descriptions made in DescribeExchange.
 */
#include "pages/led/ledsppidsvcfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate LedSPPidSVCfgDlg::Template(const CPageFields& f) {
    // The lists get a height of 60 because a combo box's height includes its drop-down part; the
    // two number fields need only 12. The four ranges at the end must cover segments 1 to 60
    // without gap or overlap.
    return LedSegmentsTemplate(f, 0,
                               {Label(f.Label(kSvtypeId)).At(0, 0, 36, 8), f.Control(kSvtypeId).At(0, 0, 52, 60),
                                Label(f.Label(kPotypeId)).At(0, 0, 36, 8), f.Control(kPotypeId).At(0, 0, 60, 60),
                                Label(f.Label(kUnitId)).At(0, 0, 36, 8), f.Control(kUnitId).At(0, 0, 40, 60),
                                Label(f.Label(kStartId)).At(0, 0, 36, 8), f.Control(kStartId).At(0, 0, 34, 12),
                                Label(f.Label(kLoopId)).At(0, 0, 36, 8), f.Control(kLoopId).At(0, 0, 34, 12)},
                               {{1, 15}, {16, 30}, {31, 45}, {46, 60}});
}
