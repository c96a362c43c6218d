/*
 * Gives the shared alarm page its two lists; the contact index is ignored, so all six contacts
 * offer the same inputs and alarm types.
 */
#include "pages/lcd/lcdgasalmdlg.h"

#include "pages/lcd/lcdgridlists.h"

namespace {

// The two "保留" entries hold indexes 3 and 4, which keeps "累积下限报警" at 5; removing them would shift
// the later types.
const CListTable kTypes({"无报警", "通道下限报警", "通道上限报警", "保留", "保留", "累积下限报警", "累积上限报警",
                         "累积下限报警清零", "累积上限报警清零"});

}  // namespace

CLcdGasAlmDlg::CLcdGasAlmDlg() : CLcdAlmPage(IDD, "触点%d") { UseTemplate(&Template); }

CLcdGasAlmDlg::~CLcdGasAlmDlg() = default;

const CListTable* CLcdGasAlmDlg::ChanEntries(int) const { return &kLcdMeterChannelList; }

const CListTable* CLcdGasAlmDlg::TypeEntries(int) const { return &kTypes; }
