#include "pages/lcd/lcdpidaodlg.h"

CLcdPidAoDlg::CLcdPidAoDlg() : CLcdAoPage(IDD) { UseTemplate(&Template); }

CLcdPidAoDlg::~CLcdPidAoDlg() = default;
