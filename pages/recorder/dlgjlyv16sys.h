// System page "系统组态" (dialog 302) of the older V16 recorder, flow
// recorder and regulator firmware (model indices 32, 33, 35-39 with their
// first version): language, machine name, print schedule and alarm
// printing, cold-junction adjustment, burn-out handling, serial address and
// baud rate, Ethernet address and port. Two register blocks: 1-13 and the
// name at 180-186. The page also owns the "[System Config]" file section.
//
// The IP address is kept in the page (m_IPAddr) as well as shown in the
// address control, so the page carries it to and from files and the
// instrument whether or not its window was ever created. An address read
// or loaded shows in the control at once.
#pragma once

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/kvlayout.h"
#include "pages/common/listtable.h"
#include "pages/common/regpage.h"
#include "platform/combobox.h"
#include "platform/ipaddressctrl.h"

class CDlgJlyV16Sys : public CRegPage {
public:
    enum { IDD = 302 };
    enum {
        kMachineNameId = 1301,
        kAddrId = 1302,
        kBaudId = 1303,
        kIPPortId = 1304,
        kTypeIntId = 1305,
        kAlmTypeId = 1306,
        kTypeStartHourId = 1313,
        kTypeStartMinuteId = 1314,
        kLanguageId = 1502,
        kBurnModeId = 1503,
        kIPId = 1504,
        kColdAdjId = 1505,
    };
    enum { kNameBytes = 13 };  // of the 14-byte name field; the last byte is always 0

    CDlgJlyV16Sys();
    ~CDlgJlyV16Sys() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // "读取" and "写入": the model check, then the two blocks.
    void OnRead() override;
    void OnWrite() override;
    // Block 1-13, then the name. A failed read leaves the controls as they were; a write takes
    // the controls first and refuses what cannot go out before any request.
    void ReadSystem();
    void WriteSystem();

    // Baud list of a type (index = register code); empty for a type with none.
    static const CListTable& BaudListOf(const TypeRow& type);

    // "[System Config]" of a file; a value must fit its register.
    void DescribeSystemSection(CKvLayout& layout);

    CIPAddressCtrl m_IP;
    CString m_MachineName;
    int m_Addr = 0;
    int m_Baud = -1;
    int m_BurnMode = -1;
    float m_ColdAdj = 0.0f;
    int m_IPPort = 0;
    int m_Language = -1;
    int m_AlmType = -1;
    int m_TypeInt = 0;
    int m_TypeStartHour = -1;
    int m_TypeStartMinute = -1;
    CComboBox m_cbBaud;
    int m_IPAddr[4] = {0, 0, 0, 0};  // the address control's fields, first field first

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
};
