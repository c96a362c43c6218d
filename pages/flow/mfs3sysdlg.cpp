#include "pages/flow/mfs3sysdlg.h"

#include "resources/pagetemplates.h"

namespace {

// A value without a control: whatever was last read goes back, and before any read the
// default (-1 for an enumeration, sent as 0xFF), since the operator cannot choose it here.
CRegField& Kept(CRegBlock& b, int reg, int& member, const char* key, const char* label) {
    return b.Byte(reg, member, key, label, 0).Range(-1, 255);
}

// Four screen lines in one register, line 1 in the top nibble.
void ScreenLines(CRegBlock& b, int reg, int* (&lines)[4], const int (&ctrls)[4], const char* const (&keys)[4],
                 const char* const (&labels)[4]) {
    CRegField& f = b.Packed(reg, RegEnc::kWord, labels[0]);
    for (int i = 0; i < 4; ++i)
        f.Part(*lines[i], 1 << (4 * (3 - i)), 16, ctrls[i], RegBind::kList, keys[i]).PartLabel(labels[i]);
}

}  // namespace

const int CMFs3SysDlg::kScreen1Ctrl[4] = {1311, 1313, 1314, 1315};
const int CMFs3SysDlg::kScreen2Ctrl[4] = {1316, 1317, 1318, 1319};

const CListTable& CMFs3SysDlg::BaudList() {
    static const CListTable list({"1200", "2400", "4800", "9600", "19200", "38400", "57600"});
    return list;
}

const CListTable& CMFs3SysDlg::ChannelNameList(int ch) {
    static const CListTable names[3] = {
        CListTable({"1路", "温度", "压力", "流量", "差压", "入温", "出温", "空白"}),
        CListTable({"2路", "温度", "压力", "流量", "差压", "入温", "出温", "空白"}),
        CListTable({"3路", "温度", "压力", "流量", "差压", "入温", "出温", "空白"}),
    };
    return names[ch < 0 || ch > 2 ? 0 : ch];
}

const CListTable& CMFs3SysDlg::OffOnList() {
    static const CListTable list({"关", "开"});
    return list;
}

const CListTable& CMFs3SysDlg::ScreenLineList() {
    static const CListTable list({"空行", "路1", "路2", "路3", "瞬时", "瞬热", "瞬冷", "累积", "热累"});
    return list;
}

CMFs3SysDlg::CMFs3SysDlg() : CFlowPage(IDD) {
    EnsurePageTemplate(IDD, &MFs3SysDlgTemplate);
}

CMFs3SysDlg::~CMFs3SysDlg() = default;

void CMFs3SysDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(78, 21);
    b.Float(78, m_coldb, "coldb", "冷端校对零点", 0);
    b.Float(80, m_coldk, "coldk", "冷端校对比例", 0);
    b.Byte(82, m_addr, "addr", "设备地址", 1302);
    b.List(83, m_baud, "baud", "波特率", 1303);
    Kept(b, 84, m_printer, "printer", "打印机");
    b.Word(85, m_printint, "printint", "打印间隔", 0);
    Kept(b, 86, m_starthour, "starthour", "开始时间");
    Kept(b, 87, m_startminute, "startminute", "开始时间分");
    Kept(b, 88, m_almprint, "almprint", "报警打印");
    Kept(b, 89, m_recint, "recint", "记录间隔");
    b.List(90, m_channame1, "channame1", "通道1名称", 1308);
    b.List(91, m_channame2, "channame2", "通道2名称", 1310);
    b.List(92, m_channame3, "channame3", "通道3名称", 1309);
    b.Zero(93);  // reserved
    b.List(94, m_autopage, "autopage", "自动翻屏", 1307);
    int* screen1[4] = {&m_fp1line1, &m_fp1line2, &m_fp1line3, &m_fp1line4};
    int* screen2[4] = {&m_fp2line1, &m_fp2line2, &m_fp2line3, &m_fp2line4};
    ScreenLines(b, 95, screen1, kScreen1Ctrl, {"fp1line1", "fp1line2", "fp1line3", "fp1line4"},
                {"屏1第一行", "屏1第二行", "屏1第三行", "屏1第四行"});
    ScreenLines(b, 96, screen2, kScreen2Ctrl, {"fp2line1", "fp2line2", "fp2line3", "fp2line4"},
                {"屏2第一行", "屏2第二行", "屏2第三行", "屏2第四行"});
    b.List(97, m_popage, "popage", "掉电时间", 1320);
    b.List(98, m_copy, "copy", "报表显示", 1321);
}
