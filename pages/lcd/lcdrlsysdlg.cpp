/*
 * Fits the shared flow system page to its layout and supplies the entries for the screen lines.
 */
#include "pages/lcd/lcdrlsysdlg.h"

#include "pages/flow/flowlists.h"

const CLcdFlowSysPage::Layout CLcdRLSysDlg::kLayout = {24, true, 10, 0, kFlowBaudList, kLcdSysPrinterList};

// The list is built on the first call and then shared, so ScreenLines and the template offer the
// same seven entries in the same order.
const CListTable& CLcdRLSysDlg::Screens() {
    static const CListTable screens({"路1", "路2", "路3", "瞬时", "瞬热", "累积", "热累"});
    return screens;
}

CLcdRLSysDlg::CLcdRLSysDlg() : CLcdFlowSysPage(IDD, kLayout) { UseTemplate(&Template); }

CLcdRLSysDlg::~CLcdRLSysDlg() = default;
