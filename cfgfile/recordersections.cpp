#include "cfgfile/recordersections.h"

#include <string>

#include "core/numcodec.h"
#include "pages/recorder/jlyv16aidlg.h"

namespace recfile {

void CutText(CKvLayout& lay, const char* key, CString* member, int maxBytes) {
    lay.Text(
        key, [member, maxBytes] { return numcodec::CutGbk(*member, maxBytes); }, [member](const CString& t) { *member = t; },
        maxBytes);
}

void FixedCutText(CKvLayout& lay, const char* key, CString* member, int width) {
    lay.FixedText(
        key, [member, width] { return numcodec::CutGbk(*member, width - 1); }, [member](const CString& t) { *member = t; },
        width);
}

void CutText(CKvLayout& lay, const char* key, int maxBytes, int item) {
    if (CString* member = lay.FieldMember(key, item).pText) CutText(lay, key, member, maxBytes);
    else lay.Key(key, item);
}

void FixedCutText(CKvLayout& lay, const char* key, int width) {
    if (CString* member = lay.FieldMember(key).pText) FixedCutText(lay, key, member, width);
    else lay.Key(key);
}

void DescribeChannelBlock(CKvLayout& lay, CJlyV16AiDlg& a, int c, int number, bool fixedTexts) {
    constexpr int kNone = -1;  // a list never chosen; a code read stands as it came (0..255)
    const int* point = &a.m_point[c];
    const int range = lay.Pair(&a.m_Range[c], point);
    const int low = lay.Pair(&a.m_Low[c], point);
    const int k = lay.Pair(&a.m_k[c]);
    const int b = lay.Pair(&a.m_b[c]);
    int value[CJlyV16AiDlg::kLevels], band[CJlyV16AiDlg::kLevels];
    for (int j = 0; j < CJlyV16AiDlg::kLevels; ++j) {
        value[j] = lay.Pair(&a.m_AlmValue[c][j], point);
        band[j] = lay.Pair(&a.m_AlmDBand[c][j], point);
    }
    auto indexed = [](const char* key, int j) { return std::string(key) + "[" + std::to_string(j) + "]"; };

    lay.Page(&a).Block("[Channel %02d]", number)
        .Int("SType", &a.m_SType[c]).Range(kNone, 255)
        .Int("point", &a.m_point[c]).Range(kNone, 255)
        .Tenths("FilterK", &a.m_FilterK[c]).Range(0, 255)
        .Int("SumFlag", &a.m_SumFlag[c]).Range(kNone, 255);
    if (fixedTexts) {
        FixedCutText(lay, "ChanName[14]", &a.m_ChanName[c], 14);
        FixedCutText(lay, "UnitName[8]", &a.m_UnitName[c], 8);
    } else {
        // Written whole; read back as their first 8 and 6 bytes.
        lay.Text("ChanName[9]", &a.m_ChanName[c], 8).Text("UnitName[7]", &a.m_UnitName[c], 6);
    }
    lay.Tenths("CutOff", &a.m_CutOff[c]).Range(-32768, 32767)
        .PairCount("Range_point", range)
        .PairCount("Low_point", low)
        .PairCount("k_point", k)
        .PairCount("b_point", b);
    for (int j = 0; j < CJlyV16AiDlg::kLevels; ++j) lay.PairCount(indexed("AlmValue_point", j).c_str(), value[j]);
    for (int j = 0; j < CJlyV16AiDlg::kLevels; ++j) lay.PairCount(indexed("AlmDBand_point", j).c_str(), band[j]);
    for (int j = 0; j < CJlyV16AiDlg::kLevels; ++j)
        lay.Int(indexed("AlmNumber", j).c_str(), &a.m_AlmNumber[c][j]).Range(kNone, 255);
    for (int j = 0; j < CJlyV16AiDlg::kLevels; ++j)
        lay.Int(indexed("AlmFunc", j).c_str(), &a.m_AlmFunc[c][j]).Range(kNone, 255);
    for (int j = 0; j < CJlyV16AiDlg::kLevels; ++j) lay.PairValue(indexed("AlmValue", j).c_str(), value[j]);
    for (int j = 0; j < CJlyV16AiDlg::kLevels; ++j) lay.PairValue(indexed("AlmDBand", j).c_str(), band[j]);
    lay.PairValue("k", k).PairValue("b", b).PairValue("Range", range).PairValue("Low", low).Blank();
}

void DescribeInputSection(CKvLayout& lay, CJlyV16AiDlg* pages, int channels, bool fixedTexts) {
    lay.Section("[Input Config]");
    for (int n = 0; n < channels; ++n)
        DescribeChannelBlock(lay, pages[n / CJlyV16AiDlg::kColumns], n % CJlyV16AiDlg::kColumns, n + 1, fixedTexts);
}

}  // namespace recfile
