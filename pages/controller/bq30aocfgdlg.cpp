/*
 * Describes the analog outputs, which take turns in one register window, and holds the source
 * combos as control objects so that their entries can be replaced when the dialog opens for a rail
 * acquisition type.
 */
#include "pages/controller/bq30aocfgdlg.h"

#include "core/types/typerow.h"
#include "pages/controller/bqlists.h"
#include "platform/ddx.h"

BQ30AoCfgDlg::BQ30AoCfgDlg() : CBqCfgPage(IDD, true) {
    UseTemplate(&Template);
    for (int k = 0; k < kOutputs; ++k) {
        m_source[k] = m_type[k] = -1;
        m_outrange[k] = m_outlow[k] = 0.0f;
    }
}

BQ30AoCfgDlg::~BQ30AoCfgDlg() = default;

void BQ30AoCfgDlg::DescribeExchange(CPagePlan& plan) {
    // The 6 registers are 71 to 76: two lists, then two floats of two registers each.
    SelectLoop(plan, 70, 6, kOutputs, [this](CRegBlock& b, int k) {
        const char* row = "输出通道%d：";
        b.List(71, m_source[k], nullptr, ItemLabel(row, k + 1, "输入通道"), BqRowControl(0, k))
            .Entries(kBq30SourceList);
        b.List(72, m_type[k], nullptr, ItemLabel(row, k + 1, "输出类型"), BqRowControl(1, k))
            .Entries(kBqOutputTypeList);
        b.Float(73, m_outlow[k], nullptr, ItemLabel(row, k + 1, "输出下限"), BqRowControl(2, k));
        b.Float(75, m_outrange[k], nullptr, ItemLabel(row, k + 1, "输出上限"), BqRowControl(3, k));
    });
}

void BQ30AoCfgDlg::DoDataExchange(CDataExchange* pDX) {
    for (int k = 0; k < kOutputs; ++k) DDX_Control(pDX, BqRowControl(0, k), m_cbSource[k]);
    CBqCfgPage::DoDataExchange(pDX);
}

BOOL BQ30AoCfgDlg::OnInitDialog() {
    // The base call has to come first: its data exchange attaches m_cbSource to the combos that
    // are refilled below.
    CBqCfgPage::OnInitDialog();
    // The template offers a regulator's sources: its inputs, setpoints and PID output.
    if (Type().page.railAcquisition) {
        const std::vector<CString> items = BqNumberedItems("通道", 16);
        for (CComboBox& cb : m_cbSource) {
            cb.ResetContent();
            for (const CString& s : items) cb.AddString(s);
        }
    }
    // Where the lists were refilled, ResetContent dropped the selections with the old entries, so
    // the members are shown again.
    UpdateData(FALSE);
    return TRUE;
}
