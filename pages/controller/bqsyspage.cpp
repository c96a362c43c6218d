#include "pages/controller/bqsyspage.h"

#include "platform/ddx.h"

namespace {

struct Address {
    int ctrl;
    const char* label;
};
constexpr Address kAddresses[] = {
    {CBqSysPage::kIpAddressId, "IP地址"}, {CBqSysPage::kIpMaskId, "子网掩码"}, {CBqSysPage::kIpGatewayId, "默认网关"}};

// Registers reg and reg + 1, first octet in the high byte of reg.
void AddressField(CRegBlock& b, int reg, int (&octets)[4], const char* label) {
    for (int r = 0; r < 2; ++r)
        b.Packed(reg + r, RegEnc::kWord, label)
            .Part(octets[2 * r], 256, 256, 0, RegBind::kNone)
            .Part(octets[2 * r + 1], 1, 256, 0, RegBind::kNone);
}

}  // namespace

CBqSysPage::CBqSysPage(UINT idTemplate) : CBqCfgPage(idTemplate, false) { m_bShowAfterFailedRead = false; }

void CBqSysPage::DescribeAddresses(CRegBlock& b, int reg) {
    AddressField(b, reg, m_nIpAddr, kAddresses[0].label);
    AddressField(b, reg + 2, m_nIpMask, kAddresses[1].label);
    AddressField(b, reg + 4, m_nIpGateway, kAddresses[2].label);
}

void CBqSysPage::DescribeAddressControls(CPagePlan& plan) {
    // An octet the control cannot show is kept while the control shows what it was given, so
    // that its register's check refuses it rather than it going out cut.
    CRegBlock& shown = plan.Unsent();
    int(*octets[])[4] = {&m_nIpAddr, &m_nIpMask, &m_nIpGateway};
    for (int a = 0; a < 3; ++a)
        shown.Address(*octets[a], m_dwShown[a], kAddresses[a].label, kAddresses[a].ctrl);
}

void CBqSysPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kAddresses[0].ctrl, m_ipAddr);
    DDX_Control(pDX, kAddresses[1].ctrl, m_ipMask);
    DDX_Control(pDX, kAddresses[2].ctrl, m_ipGateway);
    CBqCfgPage::DoDataExchange(pDX);
}
