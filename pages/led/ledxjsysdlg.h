// System page "系统参数" (dialog 211) of the LJ00, LJ02 and GL02 patrol
// meters: registers 30 to 41, Loc, bus address,
// baud rate, printing, channel display time, alarm mode and memory, and the
// cold-junction shifts. The GL02 always keeps its alarm memory on: its list
// is disabled and shows "打开".
#pragma once

#include "pages/led/ledpatrolsyspage.h"
#include "platform/combobox.h"

class CLedXjSysDlg : public CLedPatrolSysPage {
public:
    enum { IDD = 211 };
    enum {
        kChantimeId = 1108,
        kColdbId = 1109,
        kColdkId = 1110,
        kPrttimeId = 1205,
        kPrtalmId = 1206,
        kBaudId = 1207,
        kAddrId = 1208,
        kAlmmodeId = 1209,
        kAlmrecId = 1210,
        kLocId = 1211,
    };

    CLedXjSysDlg();
    ~CLedXjSysDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_chantime = 0;
    int m_almrec = -1;

    CComboBox m_cbAlmrec;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
