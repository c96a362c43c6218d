/*
 * Hands the shared compensation template the control IDs of the orifice, pipe and gas fields.
 */
#include "pages/lcd/lcdgascompdlg.h"

DlgTemplate CLcdGasCompDlg::Template(const CPageFields& f) {
    return CompTemplate(
        f, {kBoreId, kPipeId, kBoreexpId, kPipeexpId, kReldensId, kCo2Id, kN2Id, kHeatvalueId, kTappingId});
}
