/*
 * Describes the recorder files' input and output blocks as calls on a CKvLayout, whose order is
 * the order of the lines. A scaled value takes two lines that stand apart, a count and a value:
 * Pair first gives a handle, then PairCount and PairValue place the two lines by it.
 * DescribeInputSection spreads its channels over the input pages and calls DescribeChannelBlock
 * once for each.
 */
#include "cfgfile/recordersections.h"

#include <string>

#include "pages/recorder/alarmlevels.h"
#include "pages/recorder/jlyv16aidlg.h"

namespace recfile {

void DescribeChannelBlock(CKvLayout& lay, CJlyV16AiDlg& a, int c, int number, bool fixedTexts) {
    constexpr int kNone = -1;  // a list never chosen; a code read stands as it came (0..255)
    constexpr int kLevels = CJlyV16AiDlg::kLevels;
    enum { kFunc, kContact, kValue, kBand };  // the columns of kAlarmLevelKeys
    lay.Fields(a);
    const int* point = lay.FieldMember("point", c).pInt;
    const int range = lay.Pair("Range", c, point);
    const int low = lay.Pair("Low", c, point);
    const int k = lay.Pair("k", c);
    const int b = lay.Pair("b", c);
    // One handle per alarm level, kept because the count lines and the value lines are placed in
    // separate loops below.
    int value[kLevels], band[kLevels];
    for (int j = 0; j < kLevels; ++j) {
        value[j] = lay.Pair(kAlarmLevelKeys[j][kValue], c, point);
        band[j] = lay.Pair(kAlarmLevelKeys[j][kBand], c, point);
    }
    // Key "AlmValue" and level 2 give the line name "AlmValue_point[2]".
    auto counted = [](const char* key, int j) { return std::string(key) + "_point[" + std::to_string(j) + "]"; };

    lay.Block("[Channel %02d]", number)
        .Key("SType", c).Range(kNone, 255)
        .Key("point", c).Range(kNone, 255)
        .Tenths("FilterK", c).Range(0, 255)
        .Key("SumFlag", c).Range(kNone, 255);
    if (fixedTexts) {
        lay.FixedText("ChanName", 14, c, "ChanName[14]").Cut().FixedText("UnitName", 8, c, "UnitName[8]").Cut();
    } else {
        // Written whole; read back as their first 8 and 6 bytes.
        lay.KeyAs("ChanName[9]", "ChanName", c).KeyAs("UnitName[7]", "UnitName", c);
    }
    lay.Tenths("CutOff", c).Range(-32768, 32767)
        .PairCount("Range_point", range)
        .PairCount("Low_point", low)
        .PairCount("k_point", k)
        .PairCount("b_point", b);
    for (int j = 0; j < kLevels; ++j) lay.PairCount(counted("AlmValue", j).c_str(), value[j]);
    for (int j = 0; j < kLevels; ++j) lay.PairCount(counted("AlmDBand", j).c_str(), band[j]);
    for (int j = 0; j < kLevels; ++j) lay.Key(kAlarmLevelKeys[j][kContact], c).Range(kNone, 255);
    for (int j = 0; j < kLevels; ++j) lay.Key(kAlarmLevelKeys[j][kFunc], c).Range(kNone, 255);
    // The values run alarms, k, b, Range, Low, while the counts above start with Range; the
    // handles, not the position, tie each value to its count.
    for (int j = 0; j < kLevels; ++j) lay.PairValue(kAlarmLevelKeys[j][kValue], value[j]);
    for (int j = 0; j < kLevels; ++j) lay.PairValue(kAlarmLevelKeys[j][kBand], band[j]);
    lay.PairValue("k", k).PairValue("b", b).PairValue("Range", range).PairValue("Low", low).Blank();
}

void OutputBlock(CKvLayout& lay, CRegPage& page, int o) {
    // A list never chosen travels as -1; a code must fit its register's low byte.
    lay.Fields(page).Block("[Ao %02d]", o + 1).Key("Channel", o).Range(-1, 255).Key("Type", o).Range(-1, 255);
    const int range = lay.Pair("Range", o);
    const int low = lay.Pair("Low", o);
    const int b = lay.Pair("b", o);
    const int k = lay.Pair("k", o);
    lay.PairCount("Range_point", range).PairCount("Low_point", low).PairCount("b_point", b).PairCount("k_point", k);
    // No empty line is added here, unlike in the channel block; a caller that wants one adds it
    // itself.
    lay.PairValue("Range", range).PairValue("Low", low).PairValue("b", b).PairValue("k", k);
}

void DescribeInputSection(CKvLayout& lay, CJlyV16AiDlg* pages, int channels, bool fixedTexts) {
    // With six columns to a page, channel 8 has n = 7 and so is column 1 of pages[1]; the array
    // must reach index (channels - 1) / 6.
    lay.Section("[Input Config]");
    for (int n = 0; n < channels; ++n)
        DescribeChannelBlock(lay, pages[n / CJlyV16AiDlg::kColumns], n % CJlyV16AiDlg::kColumns, n + 1, fixedTexts);
}

}  // namespace recfile
