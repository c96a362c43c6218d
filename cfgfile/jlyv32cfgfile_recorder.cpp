// Files of the V16 recorders (XD00, XD00C, NZ10) and the ultra-thin
// recorders (VB10, VE10, VH10, GA00T): system, record, display, analog
// output and input sections. The V16 recorders' files share one header
// whatever the type; the ultra-thin recorders' header, touch sound and
// block counts go by the type.
#include "cfgfile/jlyv32cfgfile.h"
#include "cfgfile/recordersections.h"
#include "core/maindlg.h"
#include "core/setcfgsheet.h"

namespace {

struct RecorderCounts {
    int model;
    const char* header;
    int outputs;
    int channels;
};

const RecorderCounts kUltraThin[] = {
    {44, "[DUZ-VB10 Config]", 1, 4},
    {47, "[DUZ-VE10 Config]", 3, 8},
    {50, "[DUZ-VH10 Config]", 4, 10},
    {56, "[DUZ-GA00T Config]", 4, 8},
};

int V16Channels(int model) { return model == 36 ? 32 : model == 39 ? 12 : 60; }

// The V16 system page's section where the sheet shows that page for the type and version.
bool V16SystemPage(int model, const CString& version) {
    if (model == 39) return true;
    return version == (model == 36 ? "V1.00" : "V2.17");
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeXD00File(int model) {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s || !s->m_pMainDlg) return lay;
    lay.Header("[QTVXD00 Config]");
    if (V16SystemPage(model, s->m_pMainDlg->m_strVersion)) s->m_dlgJlyV16Sys.DescribeSystemSection(lay);
    else s->m_jlyVH00SysCfg.DescribeSystemSection(lay);
    s->m_dlgJlyV16Rec.DescribeRecordSection(lay);
    s->m_dlgJlyV16Dis.DescribeDisplaySection(lay, s->m_dlgJlyV16Dis2);
    s->m_jlyV16AoDlg.DescribeAoSection(lay);
    recfile::DescribeInputSection(lay, s->m_jlyV16AiDlg, V16Channels(model));
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeVB10File(int model) {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    const RecorderCounts* counts = nullptr;
    for (const RecorderCounts& c : kUltraThin)
        if (c.model == model) counts = &c;
    if (!s || !counts) return lay;
    lay.Header(counts->header);
    s->m_jlyVH00SysCfg.DescribeSystemSection(lay, "float_order", "MaskAddr", "GateAddr");
    s->m_dlgJlyV16Rec.DescribeRecordSection(lay);
    s->m_dlgJlyV16Dis.DescribeDisplaySection(lay, s->m_dlgJlyV16Dis2);
    s->m_jlyV16AoDlg.DescribeAoSection(lay, counts->outputs);
    recfile::DescribeInputSection(lay, s->m_jlyV16AiDlg, counts->channels);
    return lay;
}

int CJlyV32CfgFile::LoadXD00File(CCfgReader& r, int model) { return ReadLayout(DescribeXD00File(model), r); }
int CJlyV32CfgFile::SaveXD00File(CCfgWriter& w, int model) { return WriteLayout(DescribeXD00File(model), w); }
int CJlyV32CfgFile::LoadXD00CFile(CCfgReader& r, int model) { return LoadXD00File(r, model); }
int CJlyV32CfgFile::SaveXD00CFile(CCfgWriter& w, int model) { return SaveXD00File(w, model); }
int CJlyV32CfgFile::LoadNZ10File(CCfgReader& r, int model) { return LoadXD00File(r, model); }
int CJlyV32CfgFile::SaveNZ10File(CCfgWriter& w, int model) { return SaveXD00File(w, model); }
int CJlyV32CfgFile::LoadVB10File(CCfgReader& r, int model) { return ReadLayout(DescribeVB10File(model), r); }
int CJlyV32CfgFile::SaveVB10File(CCfgWriter& w, int model) { return WriteLayout(DescribeVB10File(model), w); }
