/*
 * Reads a recorder's option set into the page and sends the edited set back in one frame.
 * Option(i) ties list i, its member and option byte i together, so reading, sending and describing
 * run over the same index. Send goes through ReadOptionSet first, which stops it on a failed
 * exchange, a refusal or a wrong model before anything is written. The selection handlers take the
 * controls into the members, repair combinations that exclude each other and show the result
 * again.
 */
#include "pages/recorder/jlyxb00ninitdlg.h"

#include <cstring>

#include "core/maindlg.h"
#include "pages/common/listtable.h"
#include "pages/init/initimage.h"
#include "platform/ddx.h"

namespace {

constexpr BYTE kReadFunction = 0x41;
constexpr int kAiDiLimit = 24;  // more analog inputs than this exclude digital inputs
constexpr int kOptionsAt = 5;   // in the read reply
constexpr int kMacAt = 22;
constexpr int kVendorAt = 30;
constexpr int kWriteVendorAt = 27;  // in the frame's data, behind 0x42 0xFF
const char kRefused[] = "仪表拒绝操作(状态%d)";

const CListTable kEthernetEntries({"有"});
const CListTable kMemories({"8G"});
const CListTable kAiCounts = CListTable::Counts(32, true);
const CListTable kTwelve = CListTable::Counts(12, true);  // digital inputs, transmitter outputs
const CListTable kCustomCounts = CListTable::Counts(100, true);
const CListTable kAlarmCounts = CListTable::Counts(24, true);
const CListTable kOemTypes({"DUZ", "JMX", "中性"});

struct OptionList {
    int ctrl;
    const char* label;
    const CListTable& entries;
};
// The row order must match Option(), the defaults in OnInitDialog and the option bytes of both
// frames; moving one row alone would label and send one value as another.
const OptionList kOptionLists[CJlyXB00NInitDlg::kOptionCount] = {
    {CRecorderInitLists::kCommList, "通讯功能", kYesNoList},
    {CRecorderInitLists::kRecordList, "记录功能", kYesNoList},
    {CRecorderInitLists::kSdList, "SD内存扩展功能", kYesNoList},
    {CRecorderInitLists::kUsbList, "USB转存功能", kYesNoList},
    {CRecorderInitLists::kPrintList, "打印功能", kYesNoList},
    {CJlyXB00NInitDlg::kEthernetList, "以太网功能", kEthernetEntries},
    {CJlyXB00NInitDlg::kWifiList, "WiFi功能", kYesNoList},
    {CJlyXB00NInitDlg::k4gList, "4g功能", kYesNoList},
    {CJlyXB00NInitDlg::kCloudList, "云服务功能", kYesNoList},
    {CJlyXB00NInitDlg::kCustomScreenList, "自定义画面功能", kYesNoList},
    {CJlyXB00NInitDlg::kMemoryList, "内存容量", kMemories},
    {CJlyXB00NInitDlg::kAiCountList, "模拟输入通道数", kAiCounts},
    {CJlyXB00NInitDlg::kDiCountList, "数字输入通道数", kTwelve},
    {CJlyXB00NInitDlg::kCustomCountList, "自定义输入通道数", kCustomCounts},
    {CJlyXB00NInitDlg::kAlarmCountList, "报警输出通道数", kAlarmCounts},
    {CJlyXB00NInitDlg::kAoCountList, "变送输出通道数", kTwelve},
    {CJlyXB00NInitDlg::kOemTypeList, "oem类型", kOemTypes},
};
// Row of the Ethernet list in the table above, the one list that is not bound to its own member.
constexpr int kEthernet = 5;
constexpr int kCustomCountCtrl = CJlyXB00NInitDlg::kCustomCountList;

}  // namespace

// 1108, 1104 and 1109 repeat kCustomScreenList, kAiCountList and kDiCountList of the class, so a
// changed id has to be changed here too.
BEGIN_MESSAGE_MAP(CJlyXB00NInitDlg, COrderInitPage)
    ON_BN_CLICKED(CJlyXB00NInitDlg::kRead, &CJlyXB00NInitDlg::OnRead)
    ON_CBN_SELCHANGE(1108, &CJlyXB00NInitDlg::OnSelCustomScreenChanged)
    ON_CBN_SELCHANGE(1104, &CJlyXB00NInitDlg::OnSelAiCountChanged)
    ON_CBN_SELCHANGE(1109, &CJlyXB00NInitDlg::OnSelDiCountChanged)
END_MESSAGE_MAP()

CJlyXB00NInitDlg::CJlyXB00NInitDlg() : COrderInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CJlyXB00NInitDlg::~CJlyXB00NInitDlg() = default;

int* CJlyXB00NInitDlg::Option(int i) {
    int* options[kOptionCount] = {&m_nComm,    &m_nRecord,     &m_nSdCard,       &m_nUsb,     &m_nPrint,
                                  &m_nEthernet, &m_nWifi,      &m_n4g,           &m_nCloud,   &m_nCustomScreen,
                                  &m_nMemory,  &m_nAiCount,    &m_nDiCount,      &m_nCustomCount,
                                  &m_nAlarmCount, &m_nAoCount, &m_nOemType};
    return options[i];
}

BOOL CJlyXB00NInitDlg::OnInitDialog() {
    COrderInitPage::OnInitDialog();
    m_editVendor.LimitText(kVendorBytes - 1);
    // In the order of Option(): the 32 is m_nAiCount and the 12 is m_nAlarmCount.
    const int defaults[kOptionCount] = {1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 32, 0, 0, 12, 0, 0};
    for (int i = 0; i < kOptionCount; ++i) *Option(i) = defaults[i];
    m_rbOrderCode.SetCheck(BST_UNCHECKED);
    m_rbFunction.SetCheck(BST_CHECKED);
    OnByFunction();
    UpdateData(FALSE);
    return TRUE;
}

void CJlyXB00NInitDlg::DoDataExchange(CDataExchange* pDX) {
    COrderInitPage::DoDataExchange(pDX);
    DDX_Control(pDX, kVendor, m_editVendor);
}

void CJlyXB00NInitDlg::DescribeValues(CInitValues& v) {
    // The Ethernet list has a single entry at index 0, while m_nEthernet may be 1. Binding the
    // list to m_nEthernetEntry keeps the value last read, or the default, until Send.
    for (int i = 0; i < kOptionCount; ++i)
        v.FunctionList(i == kEthernet ? m_nEthernetEntry : *Option(i), m_cbOption[i], kOptionLists[i].label,
                       kOptionLists[i].ctrl)
            .Entries(kOptionLists[i].entries);
    // The MAC address is only shown; the vendor name travels in the frame's text.
    for (int i = 0; i < 6; ++i) v.Text(m_strMac[i], 0, "MAC地址", kFirstMac + i);
    v.Text(m_strVendor, kVendorBytes - 1, "厂商名称", kVendor);
}

// The custom count is open only while custom screens are on. OnSelCustomScreenChanged keeps the
// same rule by zeroing the count when they are switched off.
bool CJlyXB00NInitDlg::FunctionListEnabled(int ctrl) const { return ctrl != kCustomCountCtrl || m_nCustomScreen > 0; }

void CJlyXB00NInitDlg::ShowCurrentMode() {
    if (m_rbFunction.GetCheck() == BST_CHECKED) OnByFunction();
}

void CJlyXB00NInitDlg::OnSelCustomScreenChanged() {
    if (!UpdateData(TRUE)) return;
    if (m_nCustomScreen == 0) m_nCustomCount = 0;
    ShowCurrentMode();
    UpdateData(FALSE);
}

void CJlyXB00NInitDlg::OnSelAiCountChanged() {
    if (!UpdateData(TRUE)) return;
    // The analog choice wins here: picking 25 or more while 4 digital inputs are set drops the
    // digital inputs to 0.
    if (m_nAiCount > kAiDiLimit && m_nDiCount != 0) m_nDiCount = 0;
    UpdateData(FALSE);
}

void CJlyXB00NInitDlg::OnSelDiCountChanged() {
    if (!UpdateData(TRUE)) return;
    // The digital choice wins here: 32 analog inputs fall to 24 when a digital count is picked.
    if (m_nAiCount > kAiDiLimit && m_nDiCount != 0) m_nAiCount = kAiDiLimit;
    UpdateData(FALSE);
}

// buf holds the request and then the reply. A failed exchange returns false with no message from
// this method, while a refusal shows the status in byte 2.
bool CJlyXB00NInitDlg::ReadOptionSet(BYTE* buf) {
    CMainDlg* pMain = GetMainDlg();
    buf[1] = kReadFunction;
    buf[2] = CInitSender::kInitData;
    if (!pMain || !pMain->Transact(buf, kReplyLength, 3, 0) || buf[1] != kReadFunction) return false;
    if (buf[2] != 0) {
        MessageBox(CString::Formatted(kRefused, buf[2]), "错误", MB_OK | MB_ICONERROR);
        return false;
    }
    // The model number comes high byte first: 0x01 and 0x02 give 258.
    return pMain->CheckModelId(buf[3] * 256 + buf[4], 1);
}

void CJlyXB00NInitDlg::OnRead() {
    BYTE buf[kReplyLength + 8] = {};
    if (!ReadOptionSet(buf)) return;
    // No member changes until the read has succeeded. The options fill bytes 5 to 21, so
    // m_nAiCount, at index 11, comes from byte 16.
    for (int i = 0; i < kOptionCount; ++i) *Option(i) = buf[kOptionsAt + i];
    for (int i = 0; i < 6; ++i) m_strMac[i] = CString::Formatted("%02X", buf[kMacAt + i]);
    const char* vendor = reinterpret_cast<const char*>(&buf[kVendorAt]);
    // strnlen stops at 64 bytes, as a name that fills its field carries no terminating zero.
    m_strVendor = CString(vendor, static_cast<int>(strnlen(vendor, kVendorBytes)));
    ShowCurrentMode();
    UpdateData(FALSE);
}

void CJlyXB00NInitDlg::Send() {
    BYTE buf[kReplyLength + 8] = {};
    // The option bytes read here are not merged into the outgoing frame; that is filled from the
    // members.
    if (!ReadOptionSet(buf) || !CheckValues(false)) return;
    // 91 bytes: options in 0 to 16, zeros in 17 to 26 and the vendor name in 27 to 90. The MAC
    // address is not sent back.
    std::vector<BYTE> data(kReplyLength - 3, 0);
    for (int i = 0; i < kOptionCount; ++i) data[static_cast<size_t>(i)] = static_cast<BYTE>(*Option(i));
    initimage::PutText(&data[kWriteVendorAt], m_strVendor, kVendorBytes);
    CInitSender::Options opt;
    const CMainDlg* pMain = GetMainDlg();
    if (pMain->m_nCommType == 0) opt.raisedTimeoutMs = kInitTimeoutMs;  // Ethernet keeps its time-out
    opt.lock = {&m_btnInit};
    if (Sender().SendFrame(opt, CInitSender::kInitData, data)) ShowDone();
}
