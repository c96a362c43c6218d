// System page "系统组态" (dialog 425) of the XT00 recorder:
// language, device name, cold-junction adjustment, burn-out handling, bus
// address, float byte order, alarm printing and the print schedule, in
// registers 1 to 22 (one read, one write).
#pragma once

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/tabsection.h"
#include "pages/common/regpage.h"

class CJlyXB00NSysDlg : public CRegPage {
public:
    enum { IDD = 425 };
    enum {
        kColdAdjId = 1300,
        kMachineNameId = 1301,
        kAddressId = 1302,
        kTypeIntId = 1305,
        kAlmTypeId = 1306,
        kByteOrderId = 1307,
        kTypeStartHourId = 1313,
        kTypeStartMinId = 1314,
        kTypeStartSecId = 1315,
        kLanguageId = 1502,
        kBurnModeId = 1503,
    };
    enum { kNameBytes = 24 };

    CJlyXB00NSysDlg();
    ~CJlyXB00NSysDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // "读取" and "写入" are the base's: the model check, then the block. A failed read changes
    // nothing; a write takes the controls first and refuses what cannot go out before any request.

    // "[SYS Config]".
    CTabSection DescribeSysSection();

    CString m_MachineName;
    int m_BurnMode = -1;
    float m_ColdAdj = 0.0f;
    int m_Language = -1;
    int m_AlmType = -1;
    int m_TypeInt = 0;
    int m_TypeStartHour = -1;
    int m_TypeStartMin = -1;
    int m_TypeStartSec = -1;
    int m_Address = 0;
    int m_byteorder = -1;
};
