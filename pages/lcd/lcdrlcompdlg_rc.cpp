/*
 * Builds the shared compensation template with the heat coefficient as its one extra field.
 */
#include "pages/lcd/lcdrlcompdlg.h"

DlgTemplate CLcdRLCompDlg::Template(const CPageFields& f) {
    return CompTemplate(f, {kKkId});
}
