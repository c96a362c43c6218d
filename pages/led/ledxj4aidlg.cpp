/*
 * Sets up the shared input page for four channels from index 0.
 */
#include "pages/led/ledxj4aidlg.h"

CLedXJ4AiDlg::CLedXJ4AiDlg() : CXjAiPage<4>(IDD, 0, kXj4SignalList) { UseTemplate(&Template); }

CLedXJ4AiDlg::~CLedXJ4AiDlg() = default;
