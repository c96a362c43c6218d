/*
 * Describes the system settings as one block of fifteen registers and as a configuration-file
 * section, both working on the same members. The two use different orders, so a new setting has to
 * be placed in each separately.
 */
#include "pages/recorder/jlyv32sysdlg.h"

const CListTable CJlyV32SysDlg::kLanguageList({"简体中文", "English"});
const CListTable CJlyV32SysDlg::kBurnModeList({"量程上限", "量程下限", "保持前值", "-.--"});
const CListTable CJlyV32SysDlg::kOffOnList({"关闭", "开启"});

namespace {
// Both lists start at 0, so an entry's index equals the hour or minute it shows.
const CListTable kHours = CListTable::Numbers(0, 24);
const CListTable kMinutes = CListTable::Numbers(0, 60);
}  // namespace

CJlyV32SysDlg::CJlyV32SysDlg() : CRegPage(IDD) {
    UseTemplate(&Template);
    m_nModelReg = 0;
    m_nModelMode = 1;
}

CJlyV32SysDlg::~CJlyV32SysDlg() = default;

void CJlyV32SysDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(1, 15);
    b.List(1, m_Language, "Language", "语言选择", kLanguageId, &kLanguageList);
    // The 14 bytes of the name fill registers 2 to 8, which is why the next field is at 9.
    b.Text(2, kNameBytes, m_MachineName, "MachineName", "设备名称", kMachineNameId).CutToWidth();
    // A signed count of tenths: -1.5 travels as -15.
    b.Scaled(9, RegEnc::kSWord, 1, m_ColdAdj, "ColdAdj", "冷端调整", kColdAdjId);
    b.List(10, m_BurnMode, "BurnMode", "断线处理", kBurnModeId, &kBurnModeList);
    b.List(11, m_AlmEmail, "AlmEmail", "报警邮件", kAlmEmailId, &kOffOnList);
    b.List(12, m_AlmType, "AlmType", "报警打印", kAlmTypeId, &kOffOnList);
    b.Word(13, m_TypeInt, "TypeInt", "打印间隔", kTypeIntId);
    b.List(14, m_TypeStartHour, "TypeStartHour", "开始时间", kTypeStartHourId, &kHours);
    b.List(15, m_TypeStartMinute, "TypeStartMinute", "开始时间", kTypeStartMinuteId, &kMinutes);
}

void CJlyV32SysDlg::DescribeSystemSection(CKvLayout& layout) {
    // Every value must fit the register it goes to; a list never chosen travels as -1.
    layout.Section("[System Config]").Fields(*this).Key("Language").Range(-1, 255);
    layout.FixedText("MachineName", kNameBytes + 1).Cut();
    // No password travels: six digits fill its field.
    layout.Filler("Passwd", "000000");
    // The loop follows the file's order, in which the start time comes before the alarm settings.
    for (const char* key : {"TypeStartHour", "TypeStartMinute", "AlmEmail", "AlmType"}) layout.Key(key).Range(-1, 255);
    layout.Key("TypeInt").Range(0, 65535)
        .Tenths("ColdAdj").Range(-32768, 32767)
        .Key("BurnMode").Range(-1, 255)
        .Blank();
}
