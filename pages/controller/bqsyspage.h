// A system page of the rail-mount family: one block from register 90, moved
// with one request each way (no select register), and the instrument's three
// Ethernet addresses (IP address, subnet mask, gateway; controls 1504-1506).
// The addresses are held in the page, first octet first, as well as shown
// in their controls, so what was read goes back even when the controls never
// showed it; an octet outside 0 .. 255 is refused before anything is sent.
// A failed read leaves the page as it was.
#pragma once

#include "pages/controller/bqcfgpage.h"
#include "platform/ipaddressctrl.h"

class CBqSysPage : public CBqCfgPage {
public:
    // The link's controls every system page has.
    enum {
        kAddrId = 1302,
        kBaudId = 1303,
        kPortId = 1304,
        kByteOrderId = 1307,
        kIpAddressId = 1504,
        kIpMaskId = 1505,
        kIpGatewayId = 1506,
    };
    static constexpr int kColdZeroEdit = 1300;

    CIPAddressCtrl m_ipAddr;
    CIPAddressCtrl m_ipMask;
    CIPAddressCtrl m_ipGateway;
    int m_nIpAddr[4] = {0, 0, 0, 0};
    int m_nIpMask[4] = {0, 0, 0, 0};
    int m_nIpGateway[4] = {0, 0, 0, 0};

protected:
    explicit CBqSysPage(UINT idTemplate);

    // The three addresses in registers reg .. reg + 5, two registers each.
    void DescribeAddresses(CRegBlock& b, int reg);
    // The three addresses in their controls: last in the description, so they are taken after
    // every other field.
    void DescribeAddressControls(CPagePlan& plan);
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DWORD m_dwShown[3] = {0, 0, 0};  // what the address controls showed at the last exchange
};
