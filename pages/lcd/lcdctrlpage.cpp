/*
 * Describes the registers the loop control pages have in common, each as an offset from the start
 * of the block the caller opened, so the same description fits a loop at any base address. The
 * calls follow the exchange order of the controls, which is why the offsets jump about.
 */
#include "pages/lcd/lcdctrlpage.h"

#include "pages/common/listtable.h"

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
        // Control id 0 keeps the field in the block with no control behind it.
        b.Byte(B + 14, m_alltime, "alltime", "行程时间", 0);
    }
    // autOffset must lie beyond B+17, since the fields here and 手动方式 fill B+0 to B+17, and still
    // fall inside the caller's block.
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
