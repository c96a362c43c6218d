/*
 * Describes two registers as packed fields of four list choices each, reaching the page's members
 * through the pointers in lines.
 */
#include "pages/flow/screenlines.h"

// The ids skip 1312, so a control cannot be computed from screen and line.
const int kScreenLineCtrls[2][4] = {{1311, 1313, 1314, 1315}, {1316, 1317, 1318, 1319}};

void DescribeScreenLines(CRegBlock& b, int reg, int radix, int* const (&lines)[2][4], const int (&ctrls)[2][4],
                         const CListTable& entries) {
    // A line is named under its screen ("屏1第一行"), as the grid of screens and lines shows it.
    static const char* const kLines[4] = {"第一行", "第二行", "第三行", "第四行"};
    static const char* const kKeys[2][4] = {{"fp1line1", "fp1line2", "fp1line3", "fp1line4"},
                                            {"fp2line1", "fp2line2", "fp2line3", "fp2line4"}};
    for (int s = 0; s < 2; ++s) {
        CRegField& f = b.Packed(reg + s, RegEnc::kWord, s == 0 ? "屏1" : "屏2");
        // Radix 10 gives the weights 1000, 100, 10 and 1, so choices 1, 4, 7, 0 make 1470; with
        // radix 16 they make 0x1470.
        int weight = radix * radix * radix;
        for (int l = 0; l < 4; ++l, weight /= radix)
            f.Part(*lines[s][l], weight, l == 0 ? 0 : radix, ctrls[s][l], RegBind::kList, kKeys[s][l])
                .PartLabel(ItemLabel("屏%d", s + 1, kLines[l]))
                .PartEntries(entries);
    }
}
