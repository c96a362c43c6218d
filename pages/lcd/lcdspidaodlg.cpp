#include "pages/lcd/lcdspidaodlg.h"

#include "resources/pagetemplates.h"

CLcdsPidAoDlg::CLcdsPidAoDlg() : CLcdAoPage(IDD) { EnsurePageTemplate(IDD, &LcdsPidAoDlgTemplate); }

CLcdsPidAoDlg::~CLcdsPidAoDlg() = default;
