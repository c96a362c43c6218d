/*
 * Gives the shared alarm page its label format and channel list.
 */
#include "pages/led/ledxjalmdlg.h"

CLedXjAlmDlg::CLedXjAlmDlg() : CXjAlmPage(IDD, "报警%d", kXjChannelList) { UseTemplate(&Template); }

CLedXjAlmDlg::~CLedXjAlmDlg() = default;
