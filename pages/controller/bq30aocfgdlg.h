// Page "模拟输出" (dialog 405) of the BQ10 acquisition unit and the BQ30
// regulator: the 16 analog outputs, each reached through select register 70
// and the 6 registers behind it. The source lists follow the type: the
// acquisition unit offers its 16 inputs, the regulator also its 16 set
// points and the PID output.
#pragma once

#include "pages/controller/bqcfgpage.h"
#include "platform/combobox.h"

class BQ30AoCfgDlg : public CBqCfgPage {
public:
    enum { IDD = 405 };
    static constexpr int kOutputs = 16;

    BQ30AoCfgDlg();
    ~BQ30AoCfgDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // Element k is output row k + 1; lists hold the instrument's code.
    int m_source[kOutputs];
    int m_type[kOutputs];
    float m_outrange[kOutputs];
    float m_outlow[kOutputs];
    CComboBox m_cbSource[kOutputs];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
