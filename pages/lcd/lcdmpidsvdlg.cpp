/*
 * Configures the loop setpoint page with this regulator's register layout.
 */
#include "pages/lcd/lcdmpidsvdlg.h"

const CLcdSvPage::Layout CLcdMPidSvDlg::kLayout = {91, false, 98, 32};

CLcdMPidSvDlg::CLcdMPidSvDlg() : CLcdLoopSvPage(IDD, kLayout) { UseTemplate(&Template); }

CLcdMPidSvDlg::~CLcdMPidSvDlg() = default;
