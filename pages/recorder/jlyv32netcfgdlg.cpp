/*
 * Describes the network settings as registers, controls and a configuration-file section.
 * Addresses are handled in two parts, as 32-bit values in the register block and as dotted fields
 * in an unsent block that binds them to controls. Mailboxes lie behind a select register and are
 * described differently for reading and writing, because a refused selection must not stop a read.
 * A flag set by a late step tells OnRead whether to refresh the controls.
 */
#include "pages/recorder/jlyv32netcfgdlg.h"

#include "core/maindlg.h"
#include "pages/common/itemlabel.h"
#include "pages/common/pagelink.h"

namespace {

// An address member as the 32-bit value its two registers hold, first octet first.
int& AsLong(DWORD& address) { return reinterpret_cast<int&>(address); }

// Ties an address member to its control, file key and label, so the register and control
// descriptions share one source. The exchange picks rows of the table by index, so their order
// must not change.
struct Address {
    DWORD CJlyV32NetCfgDlg::*member;
    int ctrl;
    const char* key;
    const char* label;
};
constexpr Address kAddresses[] = {
    {&CJlyV32NetCfgDlg::m_IP, CJlyV32NetCfgDlg::kIPId, "IP", "IP地址"},
    {&CJlyV32NetCfgDlg::m_NETMASK, CJlyV32NetCfgDlg::kNetmaskId, "NETMASK", "子网掩码"},
    {&CJlyV32NetCfgDlg::m_GATEWAY, CJlyV32NetCfgDlg::kGatewayId, "GATEWAY", "默认网关"},
    {&CJlyV32NetCfgDlg::m_DNS1, CJlyV32NetCfgDlg::kDns1Id, "DNS1", "首选DNS"},
    {&CJlyV32NetCfgDlg::m_DNS2, CJlyV32NetCfgDlg::kDns2Id, "DNS2", "备选DNS"},
};

// Mailboxes are indexed from 0 and labelled from 1.
CItemLabel MailLabel(int i) { return ItemLabel("接收邮箱%d", i + 1, ""); }
const char* const kMailKeys[3] = {"ToMail1", "ToMail2", "ToMail3"};

}  // namespace

const CListTable CJlyV32NetCfgDlg::kAssignList({"手工设置", "自动获取"});

CJlyV32NetCfgDlg::CJlyV32NetCfgDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
}

CJlyV32NetCfgDlg::~CJlyV32NetCfgDlg() = default;

void CJlyV32NetCfgDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& a = plan.Block(130, 13);
    a.List(130, m_IPGet, "IPGet", "IP获取", kIPGetId, &kAssignList);
    // An address as the 32-bit value of its two registers.
    auto address = [&](int reg, const Address& f) { a.LongBE(reg, AsLong(this->*f.member), f.key, f.label, 0); };
    // Each address takes two registers, so this one fills 131 and 132 and the next starts at 133.
    // It gets control id 0 here because its control is bound in the last block.
    address(131, kAddresses[0]);
    address(133, kAddresses[1]);
    address(135, kAddresses[2]);
    a.List(137, m_DNSGet, "DNSGet", "DNS获取", kDNSGetId, &kAssignList);
    address(138, kAddresses[3]);
    address(140, kAddresses[4]);
    a.Word(142, m_IPPort, "IPPort", "端口", kIPPortId);

    const int S = kMailSelReg;
    if (plan.IsWrite()) {
        // On a write, each mailbox is a select followed by the 16 registers behind it.
        plan.Loop(3, [&](CPagePlan& item, int i) {
            item.SelectWindow(S, 16, i)
                .Text(S + 1, kMailBytes, m_ToMail[i], kMailKeys[i], MailLabel(i), kToMailId + i)
                .CutToWidth();
        });
    } else {
        // This block only ties the mailbox texts to their keys and controls; the registers
        // themselves are read by the step below.
        CRegBlock& shown = plan.Unsent();
        for (int i = 0; i < 3; ++i)
            shown.Text(S + 1, kMailBytes, m_ToMail[i], kMailKeys[i], MailLabel(i), kToMailId + i);
        plan.Call([this](CPageLink& link) {
            for (int i = 0; i < 3; ++i) {
                // Returning true ends this step without ending the plan, while the false of a
                // failed read below ends both. An ordinary select window would not make that
                // distinction.
                if (!link.WriteRegister(kMailSelReg, i)) return true;  // the sender block is still read
                // Sixteen registers, 144 to 159, hold the 32 bytes of one mailbox, of which 31 are
                // text.
                CRegBlock mail(kMailSelReg + 1, 16);
                mail.Text(kMailSelReg + 1, kMailBytes, m_ToMail[i], nullptr, MailLabel(i), 0);
                if (!link.Read(mail)) return false;
            }
            return true;
        });
    }

    // Two texts of 16 registers and one of 12 make 44, so the block ends at 203.
    CRegBlock& s = plan.Block(160, 44);
    s.Text(160, kMailBytes, m_FromMail, "FromMail", "发送邮箱", kFromMailId).CutToWidth();
    s.Text(176, kMailBytes, m_smtp, "smtp", "发送服务器", kSmtpId).CutToWidth();
    s.Text(192, kUserBytes, m_User, "User", "发送用户名", kUserId).CutToWidth();
    if (plan.IsRead())
        plan.Call([this](CPageLink&) {
            // Steps run in order and a failure stops them, so this is reached only once the sender
            // block is in.
            m_bReadDone = true;
            return true;
        });

    // The addresses show in their controls, taken after every other field.
    CRegBlock& shown = plan.Unsent();
    for (const Address& f : kAddresses) shown.Address(this->*f.member, f.label, f.ctrl);
}

void CJlyV32NetCfgDlg::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) return;
    // Cleared before each run, or an earlier success would make a failed read refresh the
    // controls.
    m_bReadDone = false;
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    RunPlan(plan, pMain);
    if (m_bReadDone) UpdateData(FALSE);
}

void CJlyV32NetCfgDlg::DescribeNetSection(CKvLayout& layout) {
    // Dotted addresses; texts in fixed fields cut to what the instrument keeps.
    layout.Section("[Net Config]").Fields(*this).Key("IPGet").Range(-1, 255);
    // The addresses are split into two loops because DNSGet stands between them in the file.
    for (const char* key : {"IP", "NETMASK", "GATEWAY"}) layout.Address(key);
    layout.Key("DNSGet").Range(-1, 255);
    for (const char* key : {"DNS1", "DNS2"}) layout.Address(key);
    // The extra byte is the terminating zero: 31 characters of text in a field of 32.
    for (const char* key : kMailKeys) layout.FixedText(key, kMailBytes + 1).Cut();
    for (const char* key : {"FromMail", "smtp"}) layout.FixedText(key, kMailBytes + 1).Cut();
    layout.FixedText("User", kUserBytes + 1).Cut();
    // No mail password is kept: its field goes empty and is dropped on reading.
    layout.Filler("Passwd", std::string(kUserBytes + 1, '\0')).Blank();
}
