// File of the ZD00 large recorder: its system, serial, network and output
// pages, with the record, display and input sections of the V16 recorders'
// pages, which the sheet keeps for this type without showing them. Texts in
// fixed fields.
#include "cfgfile/jlyv32cfgfile.h"
#include "cfgfile/recordersections.h"
#include "core/setcfgsheet.h"

namespace {

constexpr int kInputChannels = 48;

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeZD00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    lay.Header("[QTVZD00 Config]");
    s->m_jlyV32SysDlg.DescribeSystemSection(lay);
    s->m_dlgJlyV16Rec.DescribeRecordSection(lay);
    s->m_dlgJlyV16Dis.DescribeDisplaySection(lay, s->m_dlgJlyV16Dis2);
    s->m_jlyV32ComCfgDlg.DescribeComSection(lay);
    s->m_jlyV32NetCfgDlg.DescribeNetSection(lay);
    s->m_jlyV32AoDlg.DescribeAoSection(lay);
    recfile::DescribeInputSection(lay, s->m_jlyV16AiDlg, kInputChannels, true);
    return lay;
}
