/*
 * Feeds the shared alarm page with its two lists: volume channels as inputs and limit alarms as
 * types, the same for each of the six contacts.
 */
#include "pages/lcd/lcdrjyalmdlg.h"

#include "pages/lcd/lcdgridlists.h"

CLcdRjyAlmDlg::CLcdRjyAlmDlg() : CLcdAlmPage(IDD, "触点%d") { UseTemplate(&Template); }

CLcdRjyAlmDlg::~CLcdRjyAlmDlg() = default;

const CListTable* CLcdRjyAlmDlg::ChanEntries(int) const { return &kLcdVolumeChannelList; }

const CListTable* CLcdRjyAlmDlg::TypeEntries(int) const { return &kLcdLimitAlarmList; }
