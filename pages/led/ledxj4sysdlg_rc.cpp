/*
 * Passes the field ids to the shared SysTemplate, which builds the dialog.
 */
#include "pages/led/ledxj4sysdlg.h"

DlgTemplate CLedXJ4SysDlg::Template(const CPageFields& f) {
    return SysTemplate(
        f, 100,
        {kLocId, kAddrId, kBaudId, kPrtalmId, kPrttimeId, kAlmmodeId, kColdbId, kColdkId, kCaltypeId, kCalpointId});
}
