// System page "系统参数" (dialog 225) of the NS00 and GA00 recorders, the GC00
// controller and the GF00 regulator: registers 74..89, with the names of
// four channels. An LCD recorder of three channels (the NS00) hides the
// channel-4 name, which is exchanged all the same.
#pragma once

#include "pages/lcd/lcdsyspage.h"
#include "platform/combobox.h"
#include "platform/static.h"

class CLcdJlySysCfgDlg : public CLcdSysPage {
public:
    enum { IDD = 225 };
    static constexpr int kRegs = 16;  // 74..89

    CLcdJlySysCfgDlg();
    ~CLcdJlySysCfgDlg() override;

    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    void DescribeExchange(CPagePlan& plan) override;
    BOOL OnInitDialog() override;

    int m_printer = -1;
    int m_printint = 0;
    int m_starthour = -1;
    int m_startminute = -1;
    int m_almprint = -1;
    int m_recint = -1;
    int m_channame2 = -1;
    int m_channame3 = -1;
    int m_channame4 = -1;

    CComboBox m_cbChanName4;
    CStatic m_stcChanName4;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
