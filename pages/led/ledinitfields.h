// What the initialisation pages of the LED manual station and regulator share:
// the two signal-type fields of their order codes, the lists and edits of their
// two channels, and where a channel's range lies in their images and frames.
#pragma once

#include <array>
#include <vector>

#include "pages/init/orderinitpage.h"

struct LedInitChannel {
    float& low;
    float& high;
    int& decimals;
};

// Signal type 1 (two digits), "/", signal type 2 ("X" or two digits), "-".
void LedTwoSignals(COrderGrammar& g);
// Decimal-point lists 1080 and 1084, range edits 1081/1082 and 1085/1086 (16-bit values).
void LedTwoChannelValues(CInitValues& v, LedInitChannel first, LedInitChannel second);
// Image: b[1] the decimal count, b[5..6] the high and b[7..8] the low end, high byte first.
void PutLedImageChannel(BYTE* b, float low, float high, int decimals);
// The data of the single frame: five setting bytes, then per channel the low and the high end
// (high byte first) and the decimal count.
std::vector<BYTE> LedTwoChannelFrame(const std::array<int, 5>& settings, LedInitChannel first, LedInitChannel second);
