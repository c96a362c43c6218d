// Network page "网络组态" (dialog 428) of the XT00 recorder:
// host name, network kind, address and DNS acquisition, IP address, subnet
// mask, gateway, two DNS servers and the cloud service, in registers 160 to
// 217 (one read, one write). Each address travels as its four octets, the
// first in the high byte of its first register.
#pragma once

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/tabsection.h"
#include "pages/common/regpage.h"
#include "platform/ipaddressctrl.h"

class CJlyXB00NNetDlg : public CRegPage {
public:
    enum { IDD = 428 };
    enum {
        kIPId = 1504,
        kNetMaskId = 1505,
        kGateWayId = 1506,
        kDNS1Id = 1507,
        kDNS2Id = 1508,
        kIPGetId = 1722,
        kDNSGetId = 1723,
        kNetId = 1724,
        kHostNameId = 2058,
        kCloudServerId = 2059,
        kCloudIDId = 2060,
        kCloudPortId = 2068,
    };
    enum { kHostBytes = 24, kCloudBytes = 32 };
    enum { kIP, kNetMask, kGateWay, kDNS1, kDNS2, kAddresses };

    CJlyXB00NNetDlg();
    ~CJlyXB00NNetDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // "读取" and "写入" are the base's: a failed read changes nothing; a write takes the controls
    // first and refuses what cannot go out before any request.

    // "[NET Config]". An address is four octets 0 to 255 separated by blanks; anything else
    // fails the load.
    CTabSection DescribeNetSection();

    // The 32-bit address of a text of four decimal numbers separated by blanks; false when the
    // text holds fewer than four numbers or one outside 0 to 255.
    static bool ParseAddressText(const char* text, DWORD& address);

    // An address, first octet in the highest byte.
    DWORD Address(int which) const;
    void SetAddress(int which, DWORD address);

    CString m_hostname;
    int m_net = -1;
    int m_IPGet = -1;
    int m_DNSGet = -1;
    CString m_CloudServer;
    CString m_CloudID;
    int m_CloudPort = 0;
    // m_IP, m_NetMask, m_GateWay, m_DNS1, m_DNS2 as their octets, first octet first.
    int m_Octets[kAddresses][4] = {};
    CIPAddressCtrl m_ipCtrl[kAddresses];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
