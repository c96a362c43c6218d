/*
 * Offers the same signal list, kLcdMeterChannelList, for each output.
 */
#include "pages/lcd/lcdllaodlg.h"

CLcdLLAoDlg::CLcdLLAoDlg() : CLcdAoPage(IDD) { UseTemplate(&Template); }

CLcdLLAoDlg::~CLcdLLAoDlg() = default;

const CListTable* CLcdLLAoDlg::SignalEntries(int) const { return &kLcdMeterChannelList; }
