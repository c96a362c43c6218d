/*
 * Builds the template, passing the density controls in display order.
 */
#include "pages/lcd/lcdllcompdlg.h"

DlgTemplate CLcdLLCompDlg::Template(const CPageFields& f) {
    return CompTemplate(f, {kWorkdensId, kStddensId, kA1Id, kA2Id});
}
