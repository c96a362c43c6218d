#include "pages/lcd/lcdmanaodlg.h"

#include "resources/pagetemplates.h"

CLcdManAoDlg::CLcdManAoDlg() : CLcdAoPage(IDD) { EnsurePageTemplate(IDD, &LcdManAoDlgTemplate); }

CLcdManAoDlg::~CLcdManAoDlg() = default;
