/*
 * Configures the shared flow system page with a layout and its own table of screen lines.
 */
#include "pages/lcd/lcdllsysdlg.h"

const CLcdFlowSysPage::Layout CLcdLLSysDlg::kLayout = {22, false, 16, 1325, kLedBaudList, kYesNoList};

const CListTable& CLcdLLSysDlg::Screens() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const CListTable screens({"路1", "路2", "路3", "路4", "瞬时", "瞬热", "累积", "热累", "累1", "累2", "累4"});
    return screens;
}

CLcdLLSysDlg::CLcdLLSysDlg() : CLcdFlowSysPage(IDD, kLayout) { UseTemplate(&Template); }

CLcdLLSysDlg::~CLcdLLSysDlg() = default;
