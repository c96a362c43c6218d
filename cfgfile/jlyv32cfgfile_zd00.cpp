// File of the ZD00 large recorder: its system, serial, network and output
// pages, with the record, display and input sections of the V16 recorders'
// pages, which the sheet keeps for this type without showing them. Texts in
// fixed fields, serial settings as texts from fixed tables.
#include <string>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "cfgfile/recordersections.h"
#include "core/setcfgsheet.h"

namespace {

// Entries of the serial settings' tables, by list index.
const std::vector<std::string> kBaudTexts = {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
const std::vector<std::string> kDataBitsTexts = {"5", "6", "7", "8"};
const std::vector<std::string> kParityTexts = {"NO", "ODD", "EVEN"};
const std::vector<std::string> kStopBitsTexts = {"1", "1.5", "2"};
const std::vector<std::string> kDataOrderTexts = {"1-2 3-4", "2-1 4-3", "3-4 1-2", "4-3 2-1"};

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

    // A list never chosen has no table entry: the save names it and writes nothing. A code
    // read that no entry holds goes out as an empty field (it loads as the entry count).
    CJlyV32ComCfgDlg& com = s->m_jlyV32ComCfgDlg;
    lay.Section("[Com Config]")
        .Int("Address", &com.m_Address).Range(0, 255)
        .TableText("Baudrate", &com.m_Baudrate, kBaudTexts, 7).Range(0, 255)
        .TableText("Data_bits", &com.m_Data_bits, kDataBitsTexts, 2).Range(0, 255)
        .TableText("Parity", &com.m_Parity, kParityTexts, 5).Range(0, 255)
        .TableText("Stop_bits", &com.m_Stop_bits, kStopBitsTexts, 4).Range(0, 255)
        .TableText("Data_order", &com.m_Data_order, kDataOrderTexts, 8).Range(0, 255)
        .Blank();

    s->m_jlyV32NetCfgDlg.DescribeNetSection(lay);
    s->m_jlyV32AoDlg.DescribeAoSection(lay);
    recfile::DescribeInputSection(lay, s->m_jlyV16AiDlg, kInputChannels, true);
    return lay;
}

int CJlyV32CfgFile::LoadZD00File(CCfgReader& r, int) { return ReadLayout(DescribeZD00File(), r); }
int CJlyV32CfgFile::SaveZD00File(CCfgWriter& w, int) { return WriteLayout(DescribeZD00File(), w); }
