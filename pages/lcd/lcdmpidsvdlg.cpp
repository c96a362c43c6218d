#include "pages/lcd/lcdmpidsvdlg.h"

#include "resources/pagetemplates.h"

const CLcdSvPage::Layout CLcdMPidSvDlg::kLayout = {91, false, 98, 32};

CLcdMPidSvDlg::CLcdMPidSvDlg() : CLcdLoopSvPage(IDD, kLayout) { EnsurePageTemplate(IDD, &LcdMPidSvDlgTemplate); }

CLcdMPidSvDlg::~CLcdMPidSvDlg() = default;
