/*
 * Sets up the shared eight-channel input page from index 0.
 */
#include "pages/led/ledxjaidlg.h"

CLedXjAiDlg::CLedXjAiDlg() : CXjAi8Page(IDD, 0) { UseTemplate(&Template); }

CLedXjAiDlg::~CLedXjAiDlg() = default;
