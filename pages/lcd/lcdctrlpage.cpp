#include "pages/lcd/lcdctrlpage.h"

#include "pages/common/listtable.h"
#include "platform/dlglayout.h"

CLcdCtrlPage::CLcdCtrlPage(UINT idTemplate) : CRegPage(idTemplate) {
    m_nModelReg = 39;
    m_nModelMode = 1;
}

void CLcdCtrlPage::DescribeLoopFields(CRegBlock& b, int autOffset, bool manualShown, const CListTable* ctrlTypes,
                                      const CListTable* outTypes) {
    const int B = b.Start();
    if (manualShown) {
        b.Byte(B + 14, m_alltime, "alltime", "行程时间", kAllTimeCtrl);
    } else {
        b.Byte(B + 14, m_alltime, "alltime", "行程时间", 0);
    }
    b.List(B + autOffset, m_Aut, "Aut", "自整定", kAutCtrl).Entries({"停止", "开启"});
    CRegField& ctrltype = b.List(B + 0, m_ctrltype, "ctrltype", "控制算式", kCtrlTypeCtrl);
    if (ctrlTypes) ctrltype.Entries(*ctrlTypes);
    b.Word(B + 13, m_D, "D", "微分时间", kDCtrl);
    b.Word(B + 12, m_I, "I", "积分时间", kICtrl);
    b.Float(B + 15, m_outdv, "outdv", "输出回差", manualShown ? kOutDvCtrl : 0);
    b.Float(B + 5, m_outlow, "outlow", "输出下限", kOutLowCtrl);
    b.Float(B + 7, m_outrange, "outrange", "输出上限", kOutRangeCtrl);
    b.Byte(B + 9, m_outtime, "outtime", "输出周期", kOutTimeCtrl);
    CRegField& outtype = b.List(B + 3, m_outtype, "outtype", "输出类型", kOutTypeCtrl);
    if (outTypes) outtype.Entries(*outTypes);
    b.Float(B + 10, m_P, "P", "比例带", kPCtrl);
    b.Byte(B + 1, m_pidtime, "pidtime", "控制周期", kPidTimeCtrl);
    b.List(B + 2, m_pidtype, "pidtype", "控制作用", kPidTypeCtrl).Entries({"正作用", "反作用"});
    b.Byte(B + 17, m_SF, "SF", "抑制系数", kSFCtrl);
    if (manualShown) b.List(B + 4, m_zfzmode, "zfzmode", "手动方式", kManualCtrl).Entries({"触点输出", "点动输出"});
}

DlgTemplate CLcdCtrlPage::Template(const TemplateSpec& s) {
    DlgTemplate t = Build(s.loopHeading, s.manualShown, s.cooling, [&s](int ctrl) -> DlgField {
        switch (ctrl) {
        case kCtrlTypeCtrl: return {"控制算式", DropList(ctrl, s.ctrlTypes)};
        case kPidTimeCtrl: return {"控制周期", EditBox(ctrl)};
        case kPidTypeCtrl: return {"控制作用", DropList(ctrl, {"正作用", "反作用"})};
        case kOutTypeCtrl: return {"输出类型", DropList(ctrl, s.outTypes)};
        case kManualCtrl: return {"手动方式", DropList(ctrl, {"触点输出", "点动输出"})};
        case kOutLowCtrl: return {"输出下限", EditBox(ctrl)};
        case kOutRangeCtrl: return {"输出上限", EditBox(ctrl)};
        case kOutTimeCtrl: return {"输出周期", EditBox(ctrl)};
        case kPCtrl: return {"比例带", EditBox(ctrl)};
        case kICtrl: return {"积分时间", EditBox(ctrl)};
        case kDCtrl: return {"微分时间", EditBox(ctrl)};
        case kAllTimeCtrl: return {"行程时间", EditBox(ctrl)};
        case kOutDvCtrl: return {"输出回差", EditBox(ctrl)};
        case kSFCtrl: return {"抑制系数", EditBox(ctrl)};
        case kAutCtrl: return {"自整定", DropList(ctrl, {"停止", "开启"})};
        case kHCModeCtrl: return {"加热制冷模式", DropList(ctrl, {"标准模式", "加热制冷双输出"})};
        case kOutType2Ctrl: return {"制冷输出类型", DropList(ctrl, {"继电器输出", "模拟量输出"})};
        case kOutTime2Ctrl: return {"制冷输出周期", EditBox(ctrl)};
        case kP2Ctrl: return {"制冷比例带", EditBox(ctrl)};
        case kI2Ctrl: return {"制冷积分时间", EditBox(ctrl)};
        case kD2Ctrl: return {"制冷微分时间", EditBox(ctrl)};
        case kSF2Ctrl: return {"制冷抑制系数", EditBox(ctrl)};
        case kFfInCtrl: return {"前馈输入", DropList(ctrl, {"通道1", "通道2", "通道3", "通道4"})};
        case kFfkCtrl: return {"前馈比例", EditBox(ctrl)};
        case kFfbCtrl: return {"前馈零点", EditBox(ctrl)};
        default: return {"", EditBox(ctrl)};
        }
    });
    t.id = s.id;
    return t;
}
