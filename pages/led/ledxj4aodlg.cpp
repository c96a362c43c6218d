/*
 * Gives the shared output page its label format, modes and channels.
 */
#include "pages/led/ledxj4aodlg.h"

CLedXJ4AoDlg::CLedXJ4AoDlg() : CXjAoPage(IDD, "通道%d", kXj4AoModeList, kXj4ChannelList) { UseTemplate(&Template); }

CLedXJ4AoDlg::~CLedXJ4AoDlg() = default;
