/*
 * Keeps twelve output records in step between the dialog controls, the page's members, the
 * instrument's registers and a configuration section. DescribeExchange describes the registers
 * once for both directions. A read runs that plan, turns each channel number into its code and
 * then fills the controls. A write goes the other way: it takes the controls, turns every code in
 * m_Chan into its number in m_nChanNum, and only then describes, checks and runs the plan, because
 * register 81 carries the number and not the text.
 */
#include "pages/recorder/jlyxb00naodlg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/common/itemlabel.h"
#include "pages/common/pagelink.h"
#include "pages/recorder/chancode.h"
#include "pages/recorder/readchannumber.h"
#include "platform/ddx.h"

namespace {

const char kRowFormat[] = "输出通道%d";

// Ids of one column, output by output.
constexpr int kChanIds[] = {1286, 1287, 1288, 1289, 1299, 1303, 1307, 1311, 1315, 1319, 1323, 1327};
// From the fifth output on, the ids of one output are four in a row: 1298 type, 1299 channel, 1300
// low, 1301 range.
constexpr int kTypeIds[] = {1282, 1283, 1284, 1285, 1298, 1302, 1306, 1310, 1314, 1318, 1322, 1326};
constexpr int kLowIds[] = {1290, 1292, 1294, 1296, 1300, 1304, 1308, 1312, 1316, 1320, 1324, 1328};

}  // namespace

const CListTable CJlyXB00NAoDlg::kOutputTypes({"无", "0～10mA", "0～20mA", "4～20mA", "0～5V", "1～5V", "0～10V"});

int CJlyXB00NAoDlg::ChanId(int o) { return kChanIds[o]; }
int CJlyXB00NAoDlg::TypeId(int o) { return kTypeIds[o]; }
int CJlyXB00NAoDlg::LowId(int o) { return kLowIds[o]; }
// The upper limit's control follows the lower limit's directly, so kLowIds must leave the next id
// free: output 0 has 1290 and 1291.
int CJlyXB00NAoDlg::RangeId(int o) { return kLowIds[o] + 1; }
// Ratio and zero alternate from 1330, so output 11 ends at 1352 and 1353, below the titles that
// start at 1360.
int CJlyXB00NAoDlg::KId(int o) { return 1330 + 2 * o; }
int CJlyXB00NAoDlg::BId(int o) { return 1331 + 2 * o; }

CJlyXB00NAoDlg::CJlyXB00NAoDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
    m_lockButtons = {1087, 1022};
    for (int o = 0; o < kOutputs; ++o) {
        m_Type[o] = -1;
        m_Low[o] = m_Range[o] = m_k[o] = m_b[o] = 0.0f;
        m_nChanNum[o] = 0;
    }
}

CJlyXB00NAoDlg::~CJlyXB00NAoDlg() = default;

void CJlyXB00NAoDlg::DescribeExchange(CPagePlan& plan) {
    plan.Loop(kOutputs, [this, &plan](CPagePlan& item, int o) {
        // The ten registers 81 to 90 are two single ones followed by four floats of two registers
        // each, hence the steps of two from 83.
        CRegBlock& w = item.SelectWindow(kSelReg, 10, o);
        w.Word(81, m_nChanNum[o], nullptr, ItemLabel(kRowFormat, o + 1, "输入通道"), 0);
        w.List(82, m_Type[o], "Type", ItemLabel(kRowFormat, o + 1, "输出类型"), TypeId(o)).Entries(kOutputTypes);
        w.Float(83, m_Low[o], "Low", ItemLabel(kRowFormat, o + 1, "输出下限"), LowId(o));
        w.Float(85, m_Range[o], "Range", ItemLabel(kRowFormat, o + 1, "输出上限"), RangeId(o));
        w.Float(87, m_k[o], "k", ItemLabel(kRowFormat, o + 1, "迁移系数"), KId(o));
        w.Float(89, m_b[o], "b", ItemLabel(kRowFormat, o + 1, "迁移零点"), BId(o));
        if (plan.IsRead())
            // A number that is no channel leaves the output's channel text as it was, and is
            // kept to go back as read.
            item.Call([this, o](CPageLink&) {
                ReadChanNumber(Snapshot(), m_nChanNum[o], m_Chan[o]);
                return true;
            });
    });
}

CTabSection CJlyXB00NAoDlg::DescribeAoSection() {
    constexpr int kCodeBytes = 7;
    CTabSection s("[AO Config]");
    s.Fields(*this).Blocks("[Channel]", kOutputs, true);
    // The channel needs its own accessor because its register field has no name in
    // DescribeExchange. The file holds the code, not the number.
    s.TextAt("Chan", [this](int o) { return &m_Chan[o]; }, kCodeBytes).Cut();
    s.KeyAt("Type");
    s.ScaledAt("Range_point", "Range");
    s.ScaledAt("Low_point", "Low");
    s.ScaledAt("k_point", "k");
    s.ScaledAt("b_point", "b");
    return s;
}

void CJlyXB00NAoDlg::DoDataExchange(CDataExchange* pDX) {
    for (int o = 0; o < kOutputs; ++o) {
        DDX_Control(pDX, ChanId(o), m_cbChan[o]);
        // DDX_Text overwrites m_Chan on a save, so the old text is kept to tell an edited channel
        // from an untouched one. Only an edit drops what was read for it.
        const CString was = m_Chan[o];
        DDX_Text(pDX, ChanId(o), m_Chan[o]);
        if (pDX->m_bSaveAndValidate && m_Chan[o] != was) ForgetRead(this, m_Chan[o]);  // typed or picked
    }
    CRegPage::DoDataExchange(pDX);
}

BOOL CJlyXB00NAoDlg::OnInitDialog() {
    CRegPage::OnInitDialog();
    if (Type().Is(TypeFamily::Xt00))
        for (int o = 0; o < kOutputs; ++o) {
            FillChanCodeCombo(&m_cbChan[o]);
            // A code loaded before the page was first shown stays.
            if (!m_Chan[o].IsEmpty()) m_cbChan[o].SetWindowText(m_Chan[o]);
        }
    return TRUE;
}

void CJlyXB00NAoDlg::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    // The model check comes before the buttons are disabled, so a refusal can return without
    // enabling them again.
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    EnableButtons(FALSE);
    ReadFromDevice();
    EnableButtons(TRUE);
}

void CJlyXB00NAoDlg::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    EnableButtons(FALSE);
    WriteToDevice();
    EnableButtons(TRUE);
}

void CJlyXB00NAoDlg::ReadFromDevice() {
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    RunPlan(plan);
    UpdateData(FALSE);
}

void CJlyXB00NAoDlg::WriteToDevice() {
    if (!UpdateData(TRUE)) return;  // a field that is no number ends the write
    // All outputs are resolved before a plan exists, so a bad code at the fifth output stops the
    // write with nothing sent for the first four.
    for (int o = 0; o < kOutputs; ++o) {
        if (HeldChanNumber(Snapshot(), m_Chan[o], m_nChanNum[o])) continue;
        const short n = ChanCodeToNumber(m_Chan[o]);
        if (n < 0) {
            MessageBox(CString::Formatted("请选择%s", ItemLabel(kRowFormat, o + 1, "输入通道").Text()), "错误",
                       MB_ICONERROR);
            return;
        }
        m_nChanNum[o] = n;
    }
    CPagePlan plan(CPagePlan::kWrite);
    DescribeExchange(plan);
    if (!CheckFields(plan)) return;
    if (RunPlan(plan)) MessageBox("写入成功");
}
