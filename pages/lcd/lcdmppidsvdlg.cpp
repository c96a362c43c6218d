/*
 * Fits the per-loop setpoint page to its register layout and puts the gain and zero floats into
 * the header that the shared setpoint page describes.
 */
#include "pages/lcd/lcdmppidsvdlg.h"

// Header 91 with gain and zero puts the power-on mode at 98 and ends the block at 101, just before
// select register 102.
const CLcdSvPage::Layout CLcdMPPidSvDlg::kLayout = {91, true, 102, 62};

CLcdMPPidSvDlg::CLcdMPPidSvDlg() : CLcdLoopSvPage(IDD, kLayout), m_svk(0.0f), m_svb(0.0f) {
    UseTemplate(&Template);
}

CLcdMPPidSvDlg::~CLcdMPPidSvDlg() = default;

void CLcdMPPidSvDlg::DescribeGainZero(CRegBlock& b, int reg) {
    // The setpoint page passes header + 3, here 94, so the gain takes 94..95 and the zero 96..97.
    b.Float(reg, m_svk, "svk", "设定比例", 1104);
    b.Float(reg + 2, m_svb, "svb", "零点", 1105);
}
