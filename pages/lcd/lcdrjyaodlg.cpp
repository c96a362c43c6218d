/*
 * Gives all four outputs of the shared output page the volume channels as signals.
 */
#include "pages/lcd/lcdrjyaodlg.h"

CLcdRjyAoDlg::CLcdRjyAoDlg() : CLcdAoPage(IDD) { UseTemplate(&Template); }

CLcdRjyAoDlg::~CLcdRjyAoDlg() = default;

const CListTable* CLcdRjyAoDlg::SignalEntries(int) const { return &kLcdVolumeChannelList; }
