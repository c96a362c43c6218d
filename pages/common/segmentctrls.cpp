/*
 * Maps a 0-based segment to its control ids: seg 1 gives 1161 and 1162.
 */
#include "pages/common/segmentctrls.h"

int SegmentTimeCtrl(int seg) {
    const int k = seg + 1;
    if (k == 1) return 1097;
    if (k <= 32) return 1157 + 2 * k;
    if (k == 33) return 1099;
    return 1155 + 2 * k;
}

int SegmentSvCtrl(int seg) { return SegmentTimeCtrl(seg) + 1; }
