#include "pages/lcd/lcdrjyaodlg.h"

#include "resources/pagetemplates.h"

CLcdRjyAoDlg::CLcdRjyAoDlg() : CLcdAoPage(IDD) { EnsurePageTemplate(IDD, &LcdRjyAoDlgTemplate); }

CLcdRjyAoDlg::~CLcdRjyAoDlg() = default;
