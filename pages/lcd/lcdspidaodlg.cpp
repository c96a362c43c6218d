#include "pages/lcd/lcdspidaodlg.h"

CLcdsPidAoDlg::CLcdsPidAoDlg() : CLcdAoPage(IDD) { UseTemplate(&Template); }

CLcdsPidAoDlg::~CLcdsPidAoDlg() = default;
