/*
 * Describes the network page's registers, controls and configuration-file section, and leaves the
 * transfer itself to the base page. Addresses are kept as octets in m_Octets, which the register
 * block, the file section and the address controls share; Address and SetAddress convert them to
 * and from one 32-bit value.
 */
#include "pages/recorder/jlyxb00nnetdlg.h"

#include <cstdio>

#include "core/numcodec.h"
#include "platform/ddx.h"

namespace {

// This array and the two below are indexed by kIP to kDNS2, so their order must follow that enum.
constexpr int kAddressIds[] = {CJlyXB00NNetDlg::kIPId, CJlyXB00NNetDlg::kNetMaskId, CJlyXB00NNetDlg::kGateWayId,
                               CJlyXB00NNetDlg::kDNS1Id, CJlyXB00NNetDlg::kDNS2Id};
constexpr const char* kAddressLabels[] = {"IP地址", "子网掩码", "默认网关", "首选DNS", "备选DNS"};
// Each octet of an address carries its address's key.
constexpr const char* kAddressKeys[] = {"IP", "NetMask", "GateWay", "DNS1", "DNS2"};

}  // namespace

CJlyXB00NNetDlg::CJlyXB00NNetDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
}

CJlyXB00NNetDlg::~CJlyXB00NNetDlg() = default;

DWORD CJlyXB00NNetDlg::Address(int which) const { return numcodec::PackIpv4FirstHigh(m_Octets[which]); }

void CJlyXB00NNetDlg::SetAddress(int which, DWORD address) { numcodec::UnpackIpv4FirstHigh(address, m_Octets[which]); }

bool CJlyXB00NNetDlg::ParseAddressText(const char* text, DWORD& address) {
    int o[4];
    char rest = 0;
    if (!text || std::sscanf(text, "%d %d %d %d %c", &o[0], &o[1], &o[2], &o[3], &rest) != 4) return false;
    for (int v : o)
        if (v < 0 || v > 255) return false;
    address = numcodec::PackIpv4FirstHigh(o);
    return true;
}

CTabSection CJlyXB00NNetDlg::DescribeNetSection() {
    // An address: its four octets, each a whole number.
    auto address = [](CTabSection& s, int a) {
        s.Ints(kAddressKeys[a], 4, {{0, 255}, {0, 255}, {0, 255}, {0, 255}}).Whole();
    };
    CTabSection s("[NET Config]");
    s.Fields(*this).Key("net").Key("IPGet");
    address(s, kIP);
    address(s, kNetMask);
    address(s, kGateWay);
    s.Key("DNSGet");
    address(s, kDNS1);
    address(s, kDNS2);
    s.Key("hostname").Key("CloudServer").Key("CloudID").Key("CloudPort");
    return s;
}

void CJlyXB00NNetDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(160, 58);
    b.List(160, m_net, "net", "网络选择", kNetId).Entries({"有线网络", "WIFI", "4G"});
    b.List(161, m_IPGet, "IPGet", "IP获取", kIPGetId).Entries({"手工设置", "自动获取"});
    b.List(168, m_DNSGet, "DNSGet", "DNS获取", kDNSGetId).Entries({"手工设置", "自动获取"});
    // The first three addresses run without a gap; register 168 holds the DNS mode, so the DNS
    // servers start at 169.
    const int firstReg[kAddresses] = {162, 164, 166, 169, 171};
    for (int a = 0; a < kAddresses; ++a)
        for (int half = 0; half < 2; ++half)
            b.Packed(firstReg[a] + half, RegEnc::kWord, kAddressLabels[a])
                .Part(m_Octets[a][2 * half], 256, 256, 0, RegBind::kNone, kAddressKeys[a])
                .Part(m_Octets[a][2 * half + 1], 1, 256, 0, RegBind::kNone, kAddressKeys[a]);
    // Texts longer than their bytes go out cut at the last whole character.
    b.Text(173, kHostBytes, m_hostname, "hostname", "主机名称", kHostNameId).CutToWidth();
    // 32 bytes take 16 registers, so this text ends at 200 and the next at 216, right before the
    // port.
    b.Text(185, kCloudBytes, m_CloudServer, "CloudServer", "云服务器IP", kCloudServerId).CutToWidth();
    b.Text(201, kCloudBytes, m_CloudID, "CloudID", "序列号", kCloudIDId).CutToWidth();
    b.Word(217, m_CloudPort, "CloudPort", "云端口", kCloudPortId);

    // The addresses show in their controls, taken after every other field.
    CRegBlock& shown = plan.Unsent();
    for (int a = 0; a < kAddresses; ++a) shown.Address(m_Octets[a], kAddressLabels[a], kAddressIds[a]);
}

void CJlyXB00NNetDlg::DoDataExchange(CDataExchange* pDX) {
    // The address controls are attached before the base exchange runs, so m_ipCtrl refers to live
    // windows by then.
    for (int a = 0; a < kAddresses; ++a) DDX_Control(pDX, kAddressIds[a], m_ipCtrl[a]);
    CRegPage::DoDataExchange(pDX);
}
