/*
 * Builds the page from the shared serial-port template with this page's control ids.
 */
#include "pages/recorder/jlyxb00ncomdlg.h"

#include "pages/recorder/jlyv32comcfgdlg.h"

DlgTemplate CJlyXB00NComDlg::Template(const CPageFields& f) {
    return SerialPortTemplate(f, {kBaudId, kDataBitsId, kParityId, kStopBitsId});
}
