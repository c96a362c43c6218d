/*
 * Hands the page's ten control ids to the base's SysTemplate in the order listed.
 */
#include "pages/led/ledxjsysdlg.h"

DlgTemplate CLedXjSysDlg::Template(const CPageFields& f) {
    return SysTemplate(
        f, 120,
        {kLocId, kAddrId, kBaudId, kPrtalmId, kPrttimeId, kChantimeId, kAlmmodeId, kAlmrecId, kColdbId, kColdkId});
}
