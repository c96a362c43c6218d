#include "pages/recorder/jlyxb00nsysdlg.h"

#include "resources/pagetemplates.h"

CJlyXB00NSysDlg::CJlyXB00NSysDlg() : CRegPage(IDD) {
    EnsurePageTemplate(IDD, &JlyXB00NSysDlgTemplate);
    m_nModelReg = 0;
    m_nModelMode = 1;
}

CJlyXB00NSysDlg::~CJlyXB00NSysDlg() = default;

CTabSection CJlyXB00NSysDlg::DescribeSysSection() {
    // A save writes what the page sends (a code or number read goes back as it came); reading
    // keeps the file's ranges.
    constexpr int kByte = 255;
    CTabSection s("[SYS Config]");
    s.Page(this);
    s.Int("Language", &m_Language).Range(0, 1).Sends(0, kByte);
    s.Text("MachineName", &m_MachineName);
    s.Int("TypeStartHour", &m_TypeStartHour).Range(0, 23).Sends(0, kByte);
    s.Int("TypeStartMin", &m_TypeStartMin).Range(0, 59).Sends(0, kByte);
    s.Int("TypeStartSec", &m_TypeStartSec).Range(0, 59).Sends(0, kByte);
    s.Int("AlmType", &m_AlmType).Range(0, 1).Sends(0, kByte);
    s.Int("TypeInt", &m_TypeInt).Range(0, 9999).Sends(0, 65535);
    s.Fixed("ColdAdj", &m_ColdAdj, 1).Range(-1000, 1000).Sends(-32768, 32767);  // tenths
    s.Int("BurnMode", &m_BurnMode).Range(0, 3).Sends(0, kByte);
    s.Int("Address", &m_Address).Range(0, 254).Sends(0, kByte);
    s.Int("byteorder", &m_byteorder).Range(0, 3).Sends(0, kByte);
    return s;
}

int CJlyXB00NSysDlg::SaveSysSection(CCfgWriter& w) { return DescribeSysSection().Write(w) ? 1 : 0; }

int CJlyXB00NSysDlg::LoadSysSection(CCfgReader& r) { return DescribeSysSection().Read(r) ? 1 : 0; }

void CJlyXB00NSysDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(1, 22);
    b.List(1, m_Language, "Language", "语言选择", kLanguageId);
    // A name longer than its 24 bytes goes out cut at the last whole character.
    b.Text(2, kNameBytes, m_MachineName, "MachineName", "设备名称", kMachineNameId).CutToWidth();
    b.Scaled(14, RegEnc::kSWord, 1, m_ColdAdj, "ColdAdj", "冷端调整", kColdAdjId);
    b.List(15, m_BurnMode, "BurnMode", "断线处理", kBurnModeId);
    b.List(16, m_AlmType, "AlmType", "报警打印", kAlmTypeId);
    b.Word(17, m_TypeInt, "TypeInt", "打印间隔", kTypeIntId);
    b.List(18, m_TypeStartHour, "TypeStartHour", "开始时间", kTypeStartHourId);
    b.List(19, m_TypeStartMin, "TypeStartMin", "开始时间", kTypeStartMinId);
    b.List(20, m_TypeStartSec, "TypeStartSec", "开始时间", kTypeStartSecId);
    b.Byte(21, m_Address, "Address", "设备地址", kAddressId);
    b.List(22, m_byteorder, "byteorder", "字节顺序", kByteOrderId);
}
