#include "core/maindlg.h"

// "实时数据": does nothing yet.
void CMainDlg::OnRealData() {}

// Timers 1 and 3, the live-data poll: does nothing yet.
void CMainDlg::OnLiveTick(UINT_PTR) {}
