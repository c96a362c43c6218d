// Recorder system page "系统组态" (dialog 388) of the V16 recorders from their
// second version on, the XR00F and the ultra-thin types (model indices 32-39,
// 44-52, 56): language, machine name, printing, cold-junction adjustment,
// burn-out reading, serial settings, byte order of floats and the Ethernet
// addresses. The older types keep the settings in three blocks (1-13,
// 180-186, 190-195), the others in one (1-25). The page also owns the
// "[System Config]" section of the configuration file.
//
// The three addresses live in their IP-address controls: reading sets them
// as soon as their block arrives, writing and saving take them from there.
// While the page has no window the page holds the last address given to it
// and shows it when the window is made.
#pragma once

#include <vector>

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/kvlayout.h"
#include "pages/common/regpage.h"
#include "platform/combobox.h"
#include "platform/dlgtemplate.h"
#include "platform/ipaddressctrl.h"

class CPageFields;

class CJlyVH00SysCfg : public CRegPage {
public:
    enum { IDD = 388 };
    enum {
        kColdAdj = 1300,
        kMachineName = 1301,
        kAddr = 1302,
        kBaud = 1303,
        kIPPort = 1304,
        kTypeInt = 1305,
        kAlmType = 1306,
        kParity = 1307,
        kOrder = 1308,
        kStartHour = 1313,
        kStartMinute = 1314,
        kLanguage = 1502,
        kBurnMode = 1503,
        kIPCtrl = 1504,
        kMaskCtrl = 1505,
        kGatewayCtrl = 1506,
    };
    // The three addresses, for GetAddressFields / SetAddressFields.
    enum AddressKind { kIPAddress, kSubnetMask, kGateway };

    CJlyVH00SysCfg();
    ~CJlyVH00SysCfg() override;

    static DlgTemplate Template(const CPageFields& f);

    void DescribeExchange(CPagePlan& plan) override;

    // "读取" and "写入": the model check on register 0 (low byte), then the exchange.
    void OnRead() override;
    void OnWrite() override;
    // 0 after a failed exchange (or a write refused before it went out), else nonzero.
    int ReadSystem();
    int WriteSystem();

    // True for the types that keep the settings in three blocks.
    static bool UsesSeparateBlocks(const TypeRow& type);

    // The four fields of an address, first field first: the control's when it has a window,
    // else the last ones the page was given.
    std::vector<int> GetAddressFields(int kind) const;
    // Sets the four fields (low 8 bits of each) and the control at once where it has a window.
    void SetAddressFields(int kind, const std::vector<int>& fields);

    // The "[System Config]" section of a file.
    void DescribeSystemSection(CKvLayout& layout);
    // The same lines with the byte-order, mask and gateway keys spelt as the ultra-thin
    // recorders' files spell them ("float_order", "MaskAddr", "GateAddr").
    void DescribeSystemSection(CKvLayout& layout, const char* orderKey, const char* maskKey, const char* gatewayKey);

    CIPAddressCtrl m_IP;
    CIPAddressCtrl m_IPmask;
    CIPAddressCtrl m_Gateway;
    CString m_MachineName;
    int m_Addr = 0;
    int m_Baud = -1;
    int m_Parity = -1;
    int m_Order = -1;
    int m_BurnMode = -1;
    float m_ColdAdj = 0;
    int m_IPPort = 0;
    int m_Language = -1;
    int m_AlmType = -1;
    int m_TypeInt = 0;
    int m_TypeStartHour = -1;
    int m_TypeStartMinute = -1;
    CComboBox m_cbBaud;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CIPAddressCtrl& AddressCtrl(int kind);
    const CIPAddressCtrl& AddressCtrl(int kind) const;
    // An address as two registers, first field in the high byte of reg.
    void AddressField(CRegBlock& b, int reg, int kind, const char* label);
    void TakeAddresses();            // controls with a window into m_nAddress
    void ShowAddress(int kind);      // m_nAddress into the control (when it has a window)

    int m_nAddress[3][4] = {};
    bool m_bAddressHeld[3] = {};     // the page was given the address (read, loaded or set)
};
