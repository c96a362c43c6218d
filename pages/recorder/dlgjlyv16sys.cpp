/*
 * Runs the system page from one register description. DescribeExchange binds each member to its
 * register, file key, label and control, and reads, writes and the dialog template all draw on it.
 * A read goes through the model check, the plan and then UpdateData, while a write is left to
 * TakeCheckAndWrite. The IP address lives in m_IPAddr, and the address control is only its
 * display, refreshed after a read or a file load.
 */
#include "pages/recorder/dlgjlyv16sys.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/common/pagelink.h"
#include "pages/recorder/heldaddress.h"
#include "platform/ddx.h"

namespace {

// The index travels as the code, so one code means different speeds: 2 is 4800 in the wide list
// and 9600 in the narrow one.
const CListTable kWideBaudList({"1200", "2400", "4800", "9600", "19200", "38400", "57600"});
const CListTable kNarrowBaudList({"2400", "4800", "9600", "19200"});
const CListTable kNoBaudList(std::vector<const char*>{});
const CListTable kHours = CListTable::Numbers(0, 24);
const CListTable kMinutes = CListTable::Numbers(0, 60);
const char kIPLabel[] = "IP地址";

}  // namespace

CDlgJlyV16Sys::CDlgJlyV16Sys() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
}

CDlgJlyV16Sys::~CDlgJlyV16Sys() = default;

const CListTable& CDlgJlyV16Sys::BaudListOf(const TypeRow& type) {
    switch (type.page.olderBauds) {
    case BaudList::Wide: return kWideBaudList;
    case BaudList::Narrow: return kNarrowBaudList;
    case BaudList::None: break;
    }
    // An empty table rather than a null, so OnInitDialog can loop over it and simply leave the
    // list without entries.
    return kNoBaudList;
}

void CDlgJlyV16Sys::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    if (pMain && pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) ReadSystem();
}

void CDlgJlyV16Sys::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (pMain && pMain->CheckModel(static_cast<BYTE>(m_nModelReg), m_nModelMode)) WriteSystem();
}

void CDlgJlyV16Sys::ReadSystem() {
    CPagePlan plan(CPagePlan::kRead);
    DescribeExchange(plan);
    // Skipped when either block fails, so the controls keep their contents, except that the
    // address may already show through the Call step.
    if (RunPlan(plan)) UpdateData(FALSE);
}

void CDlgJlyV16Sys::WriteSystem() {
    TakeCheckAndWrite();
}

void CDlgJlyV16Sys::DescribeExchange(CPagePlan& plan) {
    CRegBlock& a = plan.Block(1, 13);
    a.List(1, m_Language, "Language", "语言选择", kLanguageId).Entries({"简体中文", "English"});
    a.Zero(2);
    // One decimal in a signed word: -2.5 travels as -25.
    a.Scaled(3, RegEnc::kSWord, 1, m_ColdAdj, "ColdAdj", "冷端调整", kColdAdjId);
    a.Byte(4, m_Addr, "Addr", "设备地址", kAddrId);
    a.List(5, m_BurnMode, "BurnMode", "断偶处理", kBurnModeId).Entries({"量程上限", "量程下限", "保持前值", "-.--"});
    a.List(6, m_Baud, "Baud", "波特率", kBaudId, &kWideBaudList);
    // Takes registers 7 and 8, which is why the port follows at 9.
    heldaddress::Registers(a, 7, m_IPAddr, "IP", kIPLabel);
    a.Word(9, m_IPPort, "IPPort", "端口", kIPPortId);
    a.Word(10, m_TypeInt, "TypeInt", "打印间隔", kTypeIntId);
    a.List(11, m_TypeStartHour, "TypeStartHour", "开始时间", kTypeStartHourId, &kHours);
    a.List(12, m_TypeStartMinute, "TypeStartMinute", "开始时间", kTypeStartMinuteId, &kMinutes);
    a.List(13, m_AlmType, "AlmType", "报警打印", kAlmTypeId, &kYesNoList);
    // The address read shows at once, whatever becomes of the name's block.
    if (plan.IsRead())
        plan.Call([this](CPageLink&) {
            heldaddress::Show(m_IP, m_IPAddr);
            return true;
        });

    // Seven registers hold 14 bytes, one more than kNameBytes.
    CRegBlock& b = plan.Block(180, 7);
    b.Text(180, kNameBytes, m_MachineName, "MachineName", "设备名称", kMachineNameId).CutToWidth();

    // Taken after every other field.
    plan.Unsent().Address(m_IPAddr, kIPLabel, kIPId);
}

void CDlgJlyV16Sys::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kIPId, m_IP);
    DDX_Control(pDX, kBaudId, m_cbBaud);
    CRegPage::DoDataExchange(pDX);
}

BOOL CDlgJlyV16Sys::OnInitDialog() {
    // The base goes first because m_cbBaud must be attached to its control before the list can be
    // refilled.
    CRegPage::OnInitDialog();
    const CListTable& bauds = BaudListOf(Type());
    m_cbBaud.ResetContent();
    for (int i = 0; i < bauds.GetCount(); ++i) m_cbBaud.AddString(bauds.GetEntry(i));
    // ResetContent also dropped the selection, so m_Baud has to be shown again in the new list.
    UpdateData(FALSE);
    return TRUE;
}

// ---- configuration-file section ---------------------------------------------------------------

void CDlgJlyV16Sys::DescribeSystemSection(CKvLayout& layout) {
    // Every value must fit the register it goes to; a list never chosen travels as -1.
    layout.Section("[System Config]").Fields(*this)
        .Key("Language").Range(-1, 255)
        .Key("MachineName")
        .Key("TypeStartHour").Range(-1, 255)
        .Key("TypeStartMinute").Range(-1, 255)
        .Key("AlmType").Range(-1, 255)
        .Key("TypeInt").Range(0, 65535)
        .Tenths("ColdAdj").Range(-32768, 32767)
        .Key("BurnMode").Range(-1, 255)
        .Key("Addr").Range(0, 255)
        .Key("Baud").Range(-1, 255)
        .Address("IP")
        .OnCommit([this] { heldaddress::Show(m_IP, m_IPAddr); })  // the address loaded shows at once
        .Key("IPPort").Range(0, 65535)
        .Blank();
}
