#include "pages/lcd/lcdgasaodlg.h"

#include "resources/pagetemplates.h"

CLcdGasAoDlg::CLcdGasAoDlg() : CLcdAoPage(IDD) { EnsurePageTemplate(IDD, &LcdGasAoDlgTemplate); }

CLcdGasAoDlg::~CLcdGasAoDlg() = default;
