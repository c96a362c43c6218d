/*
 * Exchanges the batch control settings as one block whose base depends on the model, and lists the
 * same members for the configuration file.
 */
#include "pages/flow/mfctrdlg.h"

#include "cfgfile/kvlayout.h"
#include "core/types/typerow.h"

const CListTable CMFCtrDlg::kOnOff({"关闭", "开启"});
const CListTable CMFCtrDlg::kStarts({"手动", "自动"});
const CListTable CMFCtrDlg::kOutputs({"断开", "闭合"});

int CMFCtrDlg::BaseRegister(const TypeRow& type) {
    switch (type.page.flowMap) {
    case FlowMeterMap::Simple: return 500;
    case FlowMeterMap::Rail: return 170;
    // Leaves the switch for the shared 227, which also serves a value matching no case.
    case FlowMeterMap::Lcd: break;
    }
    return 227;
}

CMFCtrDlg::CMFCtrDlg() : CFlowPage(IDD) { UseTemplate(&Template); }

CMFCtrDlg::~CMFCtrDlg() = default;

void CMFCtrDlg::DescribeExchange(CPagePlan& plan) {
    const int B = BaseRegister(Type());
    // Four lists and two floats fill eight registers: with B 170, the control value is in 174 and
    // 175.
    CRegBlock& b = plan.Block(B, 8);
    b.List(B, m_onoff, "onoff", "定量控制", kOnoffId).Entries(kOnOff);
    b.List(B + 1, m_start, "start", "启动方式", kStartId).Entries(kStarts);
    b.List(B + 2, m_out, "out", "量到输出", kOutId).Entries(kOutputs);
    b.List(B + 3, m_autozero, "autozero", "自动清零", kAutozeroId).Entries(kOnOff);
    b.Float(B + 4, m_sum, "sum", "控制值", kSumId);
    b.Float(B + 6, m_dband, "dband", "控制回差", kDbandId);
}

// The keys repeat the field names given in DescribeExchange, so the two have to change together.
void CMFCtrDlg::DescribeCtrlSection(CKvLayout& lay) {
    lay.Section("[Ctrl Config]").Fields(*this).Keys({"onoff", "start", "out", "autozero", "sum", "dband"});
}
