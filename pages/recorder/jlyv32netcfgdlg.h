// Network page "网络组态" (dialog 373) of the ZD00 large recorder: address
// assignment, IP address, mask, gateway, DNS servers and TCP port
// (registers 130-142), three receiving mailboxes behind the mailbox select
// register 143 (144-159), the sending mailbox, server and user name
// (160-203). The configuration file carries the members in its
// "[Net Config]" section.
#pragma once

#include "cfgfile/kvlayout.h"
#include "pages/common/listtable.h"
#include "pages/common/regpage.h"

class CJlyV32NetCfgDlg : public CRegPage {
public:
    enum { IDD = 373 };
    enum {
        kIPPortId = 1304,
        kIPId = 1504,
        kNetmaskId = 1505,
        kGatewayId = 1506,
        kDns1Id = 1507,
        kDns2Id = 1508,
        kIPGetId = 1722,
        kDNSGetId = 1723,
        kToMailId = 1724,  // + mailbox
        kFromMailId = 1727,
        kSmtpId = 1728,
        kUserId = 1729,
    };
    enum { kMailBytes = 31, kUserBytes = 23 };  // of the 32- and 24-byte fields; the last byte is 0
    enum { kMailSelReg = 143 };

    CJlyV32NetCfgDlg();
    ~CJlyV32NetCfgDlg() override;

    // Reading: a failed mailbox select ends the mailboxes only, the sender block is still
    // read; any other failure ends the read. The controls show the members when the read
    // reached its end.
    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
    void OnRead() override;
    void DescribeNetSection(CKvLayout& layout);

    static const CListTable kAssignList;  // "手工设置", "自动获取"

    int m_IPGet = -1;
    int m_DNSGet = -1;
    int m_IPPort = 0;
    DWORD m_IP = 0;  // first octet in the high byte
    DWORD m_NETMASK = 0;
    DWORD m_GATEWAY = 0;
    DWORD m_DNS1 = 0;
    DWORD m_DNS2 = 0;
    CString m_ToMail[3];
    CString m_FromMail;
    CString m_smtp;
    CString m_User;

private:
    bool m_bReadDone = false;
};
