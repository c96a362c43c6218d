#include "pages/controller/bqsyspage.h"

#include "core/numcodec.h"
#include "platform/ddx.h"

namespace {

const int kAddressIds[] = {1504, 1505, 1506};

// Registers reg and reg + 1, first octet in the high byte of reg.
void AddressField(CRegBlock& b, int reg, int (&octets)[4], const char* label) {
    for (int r = 0; r < 2; ++r)
        b.Packed(reg + r, RegEnc::kWord, label)
            .Part(octets[2 * r], 256, 256, 0, RegBind::kNone)
            .Part(octets[2 * r + 1], 1, 256, 0, RegBind::kNone);
}

// shown: the address the control was last given. While the control still shows it, the
// octets stay as they are, so one the control cannot show is refused rather than cut.
void ExchangeAddress(CDataExchange* pDX, int id, int (&octets)[4], DWORD& shown) {
    DWORD address = numcodec::PackIpv4FirstHigh(octets);
    if (!pDX->m_bSaveAndValidate) shown = address;
    DDX_IPAddress(pDX, id, address);
    if (pDX->m_bSaveAndValidate && address != shown) numcodec::UnpackIpv4FirstHigh(address, octets);
}

}  // namespace

CBqSysPage::CBqSysPage(UINT idTemplate) : CBqCfgPage(idTemplate, false) { m_bShowAfterFailedRead = false; }

void CBqSysPage::DescribeAddresses(CRegBlock& b, int reg) {
    AddressField(b, reg, m_nIpAddr, "IP地址");
    AddressField(b, reg + 2, m_nIpMask, "子网掩码");
    AddressField(b, reg + 4, m_nIpGateway, "默认网关");
}

void CBqSysPage::DoDataExchange(CDataExchange* pDX) {
    CBqCfgPage::DoDataExchange(pDX);
    DDX_Control(pDX, kAddressIds[0], m_ipAddr);
    DDX_Control(pDX, kAddressIds[1], m_ipMask);
    DDX_Control(pDX, kAddressIds[2], m_ipGateway);
    ExchangeAddress(pDX, kAddressIds[0], m_nIpAddr, m_dwShown[0]);
    ExchangeAddress(pDX, kAddressIds[1], m_nIpMask, m_dwShown[1]);
    ExchangeAddress(pDX, kAddressIds[2], m_nIpGateway, m_dwShown[2]);
}
