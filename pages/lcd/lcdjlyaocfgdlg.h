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
    enum { kOutput4Label = 1717 };  // the fourth output's heading: hidden where the type has three

    CLcdJlyAoCfgDlg();
    ~CLcdJlyAoCfgDlg() override;

    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    CComboBox m_cbSignal[4];
    CStatic m_stcOutput4;
    CComboBox m_cbType4;
    CEdit m_edtOutLow4;
    CEdit m_edtOutRange4;

protected:
    const CListTable* SignalEntries(int i) const override;
    int OutputCount() const override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
