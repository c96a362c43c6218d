#include "core/maindlg.h"

// The calibration launcher (IDOK): does nothing yet.
void CMainDlg::OnOK() {}
