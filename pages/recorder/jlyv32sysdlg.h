// System page "系统组态" (dialog 370) of the ZD00 large recorder: language,
// device name, cold-junction adjustment, burn-out handling, alarm mail and
// printing, print schedule; one block of registers 1-15. The configuration
// file carries the members in its "[System Config]" section.
#pragma once

#include "cfgfile/kvlayout.h"
#include "pages/common/listtable.h"
#include "pages/common/regpage.h"

class CJlyV32SysDlg : public CRegPage {
public:
    enum { IDD = 370 };
    enum {
        kColdAdjId = 1300,
        kMachineNameId = 1301,
        kTypeIntId = 1305,
        kAlmTypeId = 1306,
        kAlmEmailId = 1307,
        kTypeStartHourId = 1313,
        kTypeStartMinuteId = 1314,
        kLanguageId = 1502,
        kBurnModeId = 1503,
    };
    enum { kNameBytes = 13 };  // of the 14-byte name field; the last byte is always 0

    CJlyV32SysDlg();
    ~CJlyV32SysDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
    void DescribeSystemSection(CKvLayout& layout);

    static const CListTable kLanguageList;
    static const CListTable kBurnModeList;
    static const CListTable kOffOnList;  // "关闭", "开启"

    CString m_MachineName;
    int m_BurnMode = -1;
    float m_ColdAdj = 0.0f;
    int m_Language = -1;
    int m_AlmEmail = -1;
    int m_AlmType = -1;
    int m_TypeInt = 0;
    int m_TypeStartHour = -1;
    int m_TypeStartMinute = -1;
};
