/*
 * Describes the system page twice over the same members: as one block of registers and as a
 * section of the configuration file. The base page works from the register description.
 */
#include "pages/recorder/jlyxb00nsysdlg.h"

#include "pages/common/listtable.h"

namespace {
const CListTable kHours = CListTable::Numbers(0, 24);
const CListTable kSixty = CListTable::Numbers(0, 60);
}  // namespace

CJlyXB00NSysDlg::CJlyXB00NSysDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
}

CJlyXB00NSysDlg::~CJlyXB00NSysDlg() = default;

// The keys repeat the field names given in DescribeExchange, so a rename has to be made in both.
// Their order is the file's own and differs from the registers: ColdAdj, in register 14, follows
// TypeInt, in 17.
CTabSection CJlyXB00NSysDlg::DescribeSysSection() {
    CTabSection s("[SYS Config]");
    // Every number carries what its register holds.
    s.Fields(*this)
        .Key("Language")
        .Key("MachineName")
        .Key("TypeStartHour")
        .Key("TypeStartMin")
        .Key("TypeStartSec")
        .Key("AlmType")
        .Key("TypeInt")
        .Fixed("ColdAdj", 1)
        .Key("BurnMode")
        .Key("Address")
        .Key("byteorder");
    return s;
}

void CJlyXB00NSysDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(1, 22);
    b.List(1, m_Language, "Language", "语言选择", kLanguageId).Entries({"简体中文", "English"});
    // A name longer than its 24 bytes goes out cut at the last whole character.
    b.Text(2, kNameBytes, m_MachineName, "MachineName", "设备名称", kMachineNameId).CutToWidth();
    // The 24-byte name above fills registers 2 to 13, two bytes in each, which is why this field
    // starts at 14. A longer name field would overlap it.
    b.Scaled(14, RegEnc::kSWord, 1, m_ColdAdj, "ColdAdj", "冷端调整", kColdAdjId);
    b.List(15, m_BurnMode, "BurnMode", "断线处理", kBurnModeId).Entries({"量程上限", "量程下限", "保持前值", "-.--"});
    b.List(16, m_AlmType, "AlmType", "报警打印", kAlmTypeId).Entries({"关闭", "开启"});
    b.Word(17, m_TypeInt, "TypeInt", "打印间隔", kTypeIntId);
    b.List(18, m_TypeStartHour, "TypeStartHour", "开始时间", kTypeStartHourId, &kHours);
    b.List(19, m_TypeStartMin, "TypeStartMin", "开始时间", kTypeStartMinId, &kSixty);
    b.List(20, m_TypeStartSec, "TypeStartSec", "开始时间", kTypeStartSecId, &kSixty);
    b.Byte(21, m_Address, "Address", "设备地址", kAddressId);
    b.List(22, m_byteorder, "byteorder", "字节顺序", kByteOrderId).Entries({"1-2 3-4", "2-1 4-3", "3-4 1-2", "4-3 2-1"});
}
