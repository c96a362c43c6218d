/*
 * Gives the shared alarm page its label format and channel list.
 */
#include "pages/led/ledxj4almdlg.h"

CLedXJ4AlmDlg::CLedXJ4AlmDlg() : CXjAlmPage(IDD, "通道%d", kXj4ChannelList) { UseTemplate(&Template); }

CLedXJ4AlmDlg::~CLedXJ4AlmDlg() = default;
