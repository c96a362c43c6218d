// File of the XT00 recorder, in the tab-separated form: a header of three
// lines, then the sections of the sheet's pages one after the other, each
// written and read by the page that owns it.
#include "cfgfile/jlyv32cfgfile.h"
#include "cfgfile/tabsection.h"
#include "core/setcfgsheet.h"

namespace {

const char kHeader[] = "[XB00N config]";
const char kFileType[] = "qvz";
const char kVersion[] = "1.0";

}  // namespace

int CJlyV32CfgFile::SaveXT00File(CCfgWriter& w, int) {
    CSetCfgSheet* s = Sheet();
    if (!s) return 0;
    CTabSection::WriteFileHeader(w, kHeader, kFileType, kVersion);
    const bool ok = s->m_jlyXB00NSysDlg.SaveSysSection(w) && s->m_dlgJlyV16Rec.SaveRecordTabSection(w) &&
                    s->m_jlyXB00NDisDlg.SaveDispSection(w) && s->m_jlyXB00NNetDlg.SaveNetSection(w) &&
                    s->m_jlyXB00NComDlg.SaveSerialSection(w) && s->m_jlyXB00NAiDlgAnalog.SaveAiSection(w) &&
                    s->m_jlyXB00NAiDlgDigital.SaveAiSection(w) && s->m_jlyXB00NAiDlgCustom.SaveAiSection(w) &&
                    s->m_jlyXB00NAoDlg.SaveAoSection(w);
    return ok && w.Ok() ? 1 : 0;
}

int CJlyV32CfgFile::LoadXT00File(CCfgReader& r, int) {
    CSetCfgSheet* s = Sheet();
    if (!s || !CTabSection::ReadFileHeader(r, kHeader, kFileType, kVersion)) return 0;
    return s->m_jlyXB00NSysDlg.LoadSysSection(r) && s->m_dlgJlyV16Rec.LoadRecordTabSection(r) &&
                   s->m_jlyXB00NDisDlg.LoadDispSection(r) && s->m_jlyXB00NNetDlg.LoadNetSection(r) &&
                   s->m_jlyXB00NComDlg.LoadSerialSection(r) && s->m_jlyXB00NAiDlgAnalog.LoadAiSection(r) &&
                   s->m_jlyXB00NAiDlgDigital.LoadAiSection(r) && s->m_jlyXB00NAiDlgCustom.LoadAiSection(r) &&
                   s->m_jlyXB00NAoDlg.LoadAoSection(r)
               ? 1
               : 0;
}
