// Controls of a set-point program's segments, the same on every program page:
// segment 1 has its time in 1097, segment 33 in 1099, the others in 1157 + 2k
// (k = 2 .. 32) and 1155 + 2k (k = 34 ..); the set value is the control after
// the time.
#pragma once

// seg: 0-based.
int SegmentTimeCtrl(int seg);
int SegmentSvCtrl(int seg);
