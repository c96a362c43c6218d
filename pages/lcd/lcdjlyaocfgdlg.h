// Output page "输出参数" (dialog 221) of the NS00 and GA00 recorders: the
// row's outputs, four on the GA00, three on the NS00, whose page hides the
// fourth output's column and leaves its members untouched.
#pragma once

#include "pages/lcd/lcdaopage.h"
#include "platform/combobox.h"
#include "platform/edit.h"
#include "platform/static.h"

class CLcdJlyAoCfgDlg : public CLcdAoPage<4> {
public:
    enum { IDD = 221 };

    CLcdJlyAoCfgDlg();
    ~CLcdJlyAoCfgDlg() override;

    // The dialog template.
    static DlgTemplate Template(const CPageFields& fields);

    CComboBox m_cbSignal[4];
    CStatic m_stcOutput4;
    CComboBox m_cbType4;
    CEdit m_edtOutLow4;
    CEdit m_edtOutRange4;

protected:
    int OutputCount() const override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
