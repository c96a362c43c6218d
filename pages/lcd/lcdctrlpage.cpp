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
    DlgTemplate t;
    t.id = s.id;
    t.caption = "控制参数";
    int top = 7;
    if (s.loopHeading) {
        t.controls.push_back(Label("第一控制回路", kLoopNameCtrl).At(7, 7, 120, 10));
        top = 22;
    }
    DlgLayout l(t, 7, top);
    l.labelWidth = s.cooling ? 56 : 48;
    l.controlWidth = 76;
    l.Row("控制算式", DropList(kCtrlTypeCtrl, s.ctrlTypes))
        .Row("控制周期", EditBox(kPidTimeCtrl))
        .Row("控制作用", DropList(kPidTypeCtrl, {"正作用", "反作用"}))
        .Row("输出类型", DropList(kOutTypeCtrl, s.outTypes));
    if (s.manualShown) l.Row("手动方式", DropList(kManualCtrl, {"触点输出", "点动输出"}));
    l.Row("输出下限", EditBox(kOutLowCtrl)).Row("输出上限", EditBox(kOutRangeCtrl)).Row("输出周期", EditBox(kOutTimeCtrl));
    l.NextColumn(14)
        .Row("比例带", EditBox(kPCtrl))
        .Row("积分时间", EditBox(kICtrl))
        .Row("微分时间", EditBox(kDCtrl));
    if (s.manualShown) l.Row("行程时间", EditBox(kAllTimeCtrl)).Row("输出回差", EditBox(kOutDvCtrl));
    l.Row("抑制系数", EditBox(kSFCtrl)).Row("自整定", DropList(kAutCtrl, {"停止", "开启"}));
    if (s.cooling) {
        l.NextColumn(14)
            .Row("加热制冷模式", DropList(kHCModeCtrl, {"标准模式", "加热制冷双输出"}))
            .Row("制冷输出类型", DropList(kOutType2Ctrl, {"继电器输出", "模拟量输出"}))
            .Row("制冷输出周期", EditBox(kOutTime2Ctrl))
            .Row("制冷比例带", EditBox(kP2Ctrl))
            .Row("制冷积分时间", EditBox(kI2Ctrl))
            .Row("制冷微分时间", EditBox(kD2Ctrl))
            .Row("制冷抑制系数", EditBox(kSF2Ctrl))
            .Row("前馈输入", DropList(kFfInCtrl, {"通道1", "通道2", "通道3", "通道4"}))
            .Row("前馈比例", EditBox(kFfkCtrl))
            .Row("前馈零点", EditBox(kFfbCtrl));
    }
    l.Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 60, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 10, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
