// File of the XT00 recorder, in the tab-separated form: a header of three
// lines, then the sections of the sheet's pages in file order, each
// described by the page that owns it.
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "cfgfile/tabsection.h"
#include "core/setcfgsheet.h"

namespace {

const char kHeader[] = "[XB00N config]";
const char kFileType[] = "qvz";
const char kVersion[] = "1.0";

// The file's sections in the order they stand.
std::vector<CTabSection> Sections(CSetCfgSheet& s) {
    std::vector<CTabSection> all;
    all.push_back(s.m_jlyXB00NSysDlg.DescribeSysSection());
    all.push_back(s.m_dlgJlyV16Rec.DescribeRecordTabSection());
    all.push_back(s.m_jlyXB00NDisDlg.DescribeDispSection());
    all.push_back(s.m_jlyXB00NNetDlg.DescribeNetSection());
    all.push_back(s.m_jlyXB00NComDlg.DescribeSerialSection());
    all.push_back(s.m_jlyXB00NAiDlgAnalog.DescribeAiSection());
    all.push_back(s.m_jlyXB00NAiDlgDigital.DescribeAiSection());
    all.push_back(s.m_jlyXB00NAiDlgCustom.DescribeAiSection());
    all.push_back(s.m_jlyXB00NAoDlg.DescribeAoSection());
    return all;
}

}  // namespace

int CJlyV32CfgFile::WriteTabFile(CCfgWriter& w) {
    CSetCfgSheet* s = Sheet();
    if (!s) return 0;
    CTabSection::WriteFileHeader(w, kHeader, kFileType, kVersion);
    for (const CTabSection& section : Sections(*s))
        if (!section.Write(w)) return 0;
    return w.Ok() ? 1 : 0;
}

int CJlyV32CfgFile::ReadTabFile(CCfgReader& r) {
    CSetCfgSheet* s = Sheet();
    if (!s || !CTabSection::ReadFileHeader(r, kHeader, kFileType, kVersion)) return 0;
    for (const CTabSection& section : Sections(*s))
        if (!section.Read(r)) return 0;
    return 1;
}
