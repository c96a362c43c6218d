/*
 * Reads, writes and stores a recorder's system settings for two register maps, chosen by the
 * current type. Ordinary fields pass through the description and the base class's data exchange.
 * The three network addresses take their own path: their parts are held in m_nAddress, shown by
 * ShowAddress and collected by TakeAddresses when the controls are saved. A held flag marks
 * addresses set or read, so that dialog initialisation can show them.
 */
#include "pages/recorder/jlyvh00syscfg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/common/listtable.h"
#include "pages/common/pagelink.h"
#include "pages/recorder/heldaddress.h"
#include "platform/ddx.h"

namespace {

constexpr int kNameBytes = 13;  // of the 14-byte name field; the last byte stays zero

// An index means a different rate in each list: 9600 is index 3 here and index 2 in the shorter
// list. The dialog picks one by type when it opens.
const CListTable kWideBauds({"1200", "2400", "4800", "9600", "19200", "38400", "57600"});
const CListTable kBauds({"2400", "4800", "9600", "19200"});  // also what the template shows
const CListTable kLanguages({"简体中文", "English"});
const CListTable kBurnModes({"量程上限", "量程下限", "保持前值", "-.--"});
const CListTable kParities({"无校验", "奇校验", "偶校验"});
const CListTable kOrders({"1-2 3-4", "2-1 4-3", "3-4 1-2", "4-3 2-1"});
const CListTable kAlarmPrints({"无", "有"});
const CListTable kHours = CListTable::Numbers(0, 24);
const CListTable kMinutes = CListTable::Numbers(0, 60);

}  // namespace

CJlyVH00SysCfg::CJlyVH00SysCfg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
}

CJlyVH00SysCfg::~CJlyVH00SysCfg() = default;

// The V16 map's recorders keep the older page's blocks and add a third.
bool CJlyVH00SysCfg::UsesSeparateBlocks(const TypeRow& type) { return type.page.map == RecorderMap::V16; }

// ---- addresses ---------------------------------------------------------------------------------

CIPAddressCtrl& CJlyVH00SysCfg::AddressCtrl(int kind) {
    // Any kind other than the first two yields the gateway control, so callers must check the
    // range themselves.
    return kind == kIPAddress ? m_IP : kind == kSubnetMask ? m_IPmask : m_Gateway;
}

const CIPAddressCtrl& CJlyVH00SysCfg::AddressCtrl(int kind) const {
    return kind == kIPAddress ? m_IP : kind == kSubnetMask ? m_IPmask : m_Gateway;
}

std::vector<int> CJlyVH00SysCfg::GetAddressFields(int kind) const {
    // An unknown kind gives four zeros, so callers can index four parts without checking the size.
    if (kind < kIPAddress || kind > kGateway) return {0, 0, 0, 0};
    return heldaddress::Fields(AddressCtrl(kind), m_nAddress[kind]);
}

void CJlyVH00SysCfg::SetAddressFields(int kind, const std::vector<int>& fields) {
    if (kind < kIPAddress || kind > kGateway) return;
    // Set even when no window exists, so OnInitDialog shows the address once the controls are
    // made.
    m_bAddressHeld[kind] = true;
    heldaddress::Set(AddressCtrl(kind), m_nAddress[kind], fields);
}

void CJlyVH00SysCfg::TakeAddresses() {
    for (int kind = kIPAddress; kind <= kGateway; ++kind) {
        // Without a window there is nothing to collect, and the held parts stay as they are.
        if (!AddressCtrl(kind).m_hWnd) continue;
        const std::vector<int> f = GetAddressFields(kind);
        for (size_t i = 0; i < 4; ++i) m_nAddress[kind][i] = f[i];
    }
}

void CJlyVH00SysCfg::ShowAddress(int kind) { heldaddress::Show(AddressCtrl(kind), m_nAddress[kind]); }

void CJlyVH00SysCfg::AddressField(CRegBlock& b, int reg, int kind, const char* label) {
    // Stores the address in the block from reg onwards. The descriptions below leave two registers
    // for each, and the key is null because the file section writes addresses by itself.
    heldaddress::Registers(b, reg, m_nAddress[kind], nullptr, label);
}

// ---- exchange ----------------------------------------------------------------------------------

void CJlyVH00SysCfg::DescribeExchange(CPagePlan& plan) {
    // Addresses read go into their controls as soon as their block is in.
    auto showAddresses = [this, &plan](std::vector<int> kinds) {
        if (!plan.IsRead()) return;
        // The step is queued behind the block just described and runs with the plan. It copies the
        // list of kinds because the parameter is gone by then.
        plan.Call([this, kinds](CPageLink&) {
            for (int kind : kinds) {
                // Marking the address as held lets it be shown later if the dialog is opened after
                // the read.
                m_bAddressHeld[kind] = true;
                ShowAddress(kind);
            }
            return true;
        });
    };

    if (UsesSeparateBlocks(Type())) {
        CRegBlock& a = plan.Block(1, 13);
        a.List(1, m_Language, "Language", "语言选择", kLanguage).Entries(kLanguages);
        // Register 2 belongs to no member, but it has to be described so that the block stays
        // consecutive and the cold adjustment falls on 3.
        a.Zero(2);
        a.Scaled(3, RegEnc::kSWord, 1, m_ColdAdj, "ColdAdj", "冷端调整", kColdAdj);
        a.Byte(4, m_Addr, "Addr", "设备地址", kAddr);
        a.List(5, m_BurnMode, "BurnMode", "断偶处理", kBurnMode).Entries(kBurnModes);
        a.List(6, m_Baud, "Baud", "波特率", kBaud).Entries(kBauds);
        // The address fills registers 7 and 8, so the port follows at 9.
        AddressField(a, 7, kIPAddress, "IP地址");
        a.Word(9, m_IPPort, "IPPort", "端口", kIPPort);
        a.Word(10, m_TypeInt, "TypeInt", "打印间隔", kTypeInt);
        a.List(11, m_TypeStartHour, "TypeStartHour", "开始时间", kStartHour).Entries(kHours);
        a.List(12, m_TypeStartMinute, "TypeStartMinute", "开始时间", kStartMinute).Entries(kMinutes);
        a.List(13, m_AlmType, "AlmType", "报警打印", kAlmType).Entries(kAlarmPrints);
        // Queued before the later blocks, so the IP address is shown even if one of those fails.
        showAddresses({kIPAddress});

        // Seven registers hold the 14-byte name.
        CRegBlock& b = plan.Block(180, 7);
        b.Text(180, kNameBytes, m_MachineName, "MachineName", "设备名称", kMachineName).CutToWidth();

        // Two lists and two addresses of two registers each make six, 190 to 195.
        CRegBlock& c = plan.Block(190, 6);
        c.List(190, m_Parity, "Parity", "校验位", kParity).Entries(kParities);
        c.List(191, m_Order, "Order", "字节交换", kOrder).Entries(kOrders);
        AddressField(c, 192, kSubnetMask, "子网掩码");
        AddressField(c, 194, kGateway, "默认网关");
        showAddresses({kSubnetMask, kGateway});
        // The two maps give the same settings different register numbers, so exactly one of them
        // may be described.
        return;
    }

    // Eighteen registers of settings and seven of name make 25. The three addresses sit together
    // at 8 to 13.
    CRegBlock& b = plan.Block(1, 25);
    b.List(1, m_Language, "Language", "语言选择", kLanguage).Entries(kLanguages);
    b.Scaled(2, RegEnc::kSWord, 1, m_ColdAdj, "ColdAdj", "冷端调整", kColdAdj);
    b.Byte(3, m_Addr, "Addr", "设备地址", kAddr);
    b.List(4, m_Baud, "Baud", "波特率", kBaud).Entries(kBauds);
    b.List(5, m_Parity, "Parity", "校验位", kParity).Entries(kParities);
    b.List(6, m_Order, "Order", "字节交换", kOrder).Entries(kOrders);
    b.List(7, m_BurnMode, "BurnMode", "断偶处理", kBurnMode).Entries(kBurnModes);
    AddressField(b, 8, kIPAddress, "IP地址");
    AddressField(b, 10, kSubnetMask, "子网掩码");
    AddressField(b, 12, kGateway, "默认网关");
    b.Word(14, m_IPPort, "IPPort", "端口", kIPPort);
    b.Word(15, m_TypeInt, "TypeInt", "打印间隔", kTypeInt);
    b.List(16, m_TypeStartHour, "TypeStartHour", "开始时间", kStartHour).Entries(kHours);
    b.List(17, m_TypeStartMinute, "TypeStartMinute", "开始时间", kStartMinute).Entries(kMinutes);
    b.List(18, m_AlmType, "AlmType", "报警打印", kAlmType).Entries(kAlarmPrints);
    b.Text(19, kNameBytes, m_MachineName, "MachineName", "设备名称", kMachineName).CutToWidth();
    showAddresses({kIPAddress, kSubnetMask, kGateway});
}

void CJlyVH00SysCfg::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    // The model is checked here and not in ReadSystem, so code that calls ReadSystem directly has
    // to make sure of the model itself. OnWrite and WriteSystem divide the work in the same way.
    if (pMain && pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) ReadSystem();
}

void CJlyVH00SysCfg::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (pMain && pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) WriteSystem();
}

int CJlyVH00SysCfg::ReadSystem() {
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    // On failure the ordinary controls are not refreshed, though addresses from blocks already
    // read may have been shown.
    if (!RunPlan(plan)) return 0;
    return UpdateData(FALSE);
}

int CJlyVH00SysCfg::WriteSystem() {
    // Success is IDOK rather than the result of UpdateData, while failure is 0 as in ReadSystem.
    return TakeCheckAndWrite() ? IDOK : 0;
}

BOOL CJlyVH00SysCfg::OnInitDialog() {
    CRegPage::OnInitDialog();
    // The list from the template is replaced by the one for the current type. This must follow the
    // base call, which comes before any use of the bound control.
    m_cbBaud.ResetContent();
    const CListTable& bauds = Type().page.newerWideBauds ? kWideBauds : kBauds;
    for (int i = 0; i < bauds.GetCount(); ++i) m_cbBaud.AddString(bauds.GetEntry(i));
    for (int kind = kIPAddress; kind <= kGateway; ++kind)
        if (m_bAddressHeld[kind]) ShowAddress(kind);
    // Comes last because emptying the baud list also dropped its selection, which the member now
    // restores.
    UpdateData(FALSE);
    return TRUE;
}

void CJlyVH00SysCfg::DoDataExchange(CDataExchange* pDX) {
    // The controls are attached before the base exchange, so the address controls are usable by
    // the time TakeAddresses runs.
    DDX_Control(pDX, kIPCtrl, m_IP);
    DDX_Control(pDX, kMaskCtrl, m_IPmask);
    DDX_Control(pDX, kGatewayCtrl, m_Gateway);
    DDX_Control(pDX, kBaud, m_cbBaud);
    CRegPage::DoDataExchange(pDX);
    // Only saving handles addresses here; in the other direction ShowAddress fills them when a
    // value arrives.
    if (pDX->m_bSaveAndValidate) TakeAddresses();
}

// ---- configuration-file section ----------------------------------------------------------------

// Every value must fit its register (a list index may also be -1, nothing chosen).
void CJlyVH00SysCfg::DescribeSystemSection(CKvLayout& layout) {
    // Supplies the usual key names; the longer overload serves types whose files name these three
    // settings differently.
    DescribeSystemSection(layout, "Order", "IPmask", "Gateway");
}

void CJlyVH00SysCfg::DescribeSystemSection(CKvLayout& layout, const char* orderKey, const char* maskKey,
                                           const char* gatewayKey) {
    constexpr int kNone = -1;
    layout.Section("[System Config]").Fields(*this)
        .Key("Language").Range(kNone, 255)
        .Key("MachineName")
        .Key("TypeStartHour").Range(kNone, 255)
        .Key("TypeStartMinute").Range(kNone, 255)
        .Key("AlmType").Range(kNone, 255)
        .Key("TypeInt").Range(0, 65535)
        .Tenths("ColdAdj").Range(-32768, 32767)
        .Key("BurnMode").Range(kNone, 255)
        .Key("Addr").Range(0, 255)
        .Key("Baud").Range(kNone, 255)
        .Key("Parity").Range(kNone, 255);
    // The byte order under the field's key, or under the key of the types that name it otherwise.
    layout.KeyAs(orderKey, "Order").Range(kNone, 255);
    // Only the file keys vary between types; each row ties a key to the fixed kind of address it
    // stands for.
    const struct {
        const char* key;
        int kind;
    } kAddresses[] = {{"IP", kIPAddress}, {maskKey, kSubnetMask}, {gatewayKey, kGateway}};
    for (const auto& a : kAddresses) {
        // Copied so that the two functions below capture a plain value and do not depend on this
        // local table after the method returns.
        const int kind = a.kind;
        // An address is one line of four numbers, each limited to a byte. Going through the get
        // and set methods makes it work whether or not the dialog's window exists, and loading
        // also marks the address as held.
        layout.Ints(CString(a.key) + "=%d.%d.%d.%d", [this, kind] { return GetAddressFields(kind); },
                    [this, kind](const std::vector<int>& f) { SetAddressFields(kind, f); })
            .Range(0, 255);
    }
    // The port fills one register, hence the limit of 65535.
    layout.Key("IPPort").Range(0, 65535).Blank();
}
