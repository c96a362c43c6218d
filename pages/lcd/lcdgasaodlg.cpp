/*
 * Binds the shared four-output page to this dialog and offers each output the same meter channel
 * list.
 */
#include "pages/lcd/lcdgasaodlg.h"

CLcdGasAoDlg::CLcdGasAoDlg() : CLcdAoPage(IDD) { UseTemplate(&Template); }

CLcdGasAoDlg::~CLcdGasAoDlg() = default;

const CListTable* CLcdGasAoDlg::SignalEntries(int) const { return &kLcdMeterChannelList; }
