#include "core/maindlg.h"

// "参数设置": does nothing yet.
void CMainDlg::OnParamSettings() {}

// Timer 2, one TCP connection attempt per tick: does nothing yet.
void CMainDlg::OnConnectTick() {}
