#include "pages/lcd/lcdllaodlg.h"

#include "resources/pagetemplates.h"

CLcdLLAoDlg::CLcdLLAoDlg() : CLcdAoPage(IDD) { EnsurePageTemplate(IDD, &LcdLLAoDlgTemplate); }

CLcdLLAoDlg::~CLcdLLAoDlg() = default;
