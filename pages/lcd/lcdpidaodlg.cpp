#include "pages/lcd/lcdpidaodlg.h"

#include "resources/pagetemplates.h"

CLcdPidAoDlg::CLcdPidAoDlg() : CLcdAoPage(IDD) { EnsurePageTemplate(IDD, &LcdPidAoDlgTemplate); }

CLcdPidAoDlg::~CLcdPidAoDlg() = default;
