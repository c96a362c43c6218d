/*
 * Describes the ratios and zeros of both level channels as one select-and-window step per channel,
 * which reads and writes share.
 */
#include "pages/lcd/lcdrjycompdlg.h"

#include "pages/common/itemlabel.h"

CLcdRjyCompDlg::CLcdRjyCompDlg() : CRegPage(IDD) {
    m_nModelReg = 39;
    m_nModelMode = 1;
    m_bShowAfterFailedRead = true;
    // The arrays have no initialisers in the class, so without this loop the page would start with
    // indeterminate values.
    for (int c = 0; c < kChannels; ++c) m_vk[c] = m_vb[c] = m_mk[c] = m_mb[c] = 0.0f;
    UseTemplate(&Template);
}

CLcdRjyCompDlg::~CLcdRjyCompDlg() = default;

void CLcdRjyCompDlg::DescribeExchange(CPagePlan& plan) {
    plan.Loop(kChannels, [this](CPagePlan& item, int c) {
        CRegBlock& w = item.SelectWindow(kSelectReg, kWindow, c);
        // Each float takes two registers, so the four fill 93..100 exactly. Both channels use the
        // same window and differ only in the selected index and the edits: the mass ratio of the
        // second channel (c = 1, value 2) belongs to edit 1364 + 4 + 2 = 1370.
        w.Float(93, m_vk[c], "vk", ItemLabel("液位通道%d", c + 1, "容积比例"), Control(c, 0));
        w.Float(95, m_vb[c], "vb", ItemLabel("液位通道%d", c + 1, "容积零点"), Control(c, 1));
        w.Float(97, m_mk[c], "mk", ItemLabel("液位通道%d", c + 1, "质量比例"), Control(c, 2));
        w.Float(99, m_mb[c], "mb", ItemLabel("液位通道%d", c + 1, "质量零点"), Control(c, 3));
    });
}
