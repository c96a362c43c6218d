/*
 * Builds the serial-port dialog from a list of control ids, so that pages with different fields
 * can share one layout.
 */
#include "pages/recorder/jlyv32comcfgdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate SerialPortTemplate(const CPageFields& f, std::initializer_list<int> rows) {
    DlgTemplate t;
    t.caption = "串口组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    l.BeginGroup("串行通讯");
    for (int id : rows) l.Row(f.Field(id));
    l.EndGroup();
    l.Fit();
    AddReadWriteButtons(t, 20);
    return t;
}

DlgTemplate CJlyV32ComCfgDlg::Template(const CPageFields& f) {
    // The rows follow the register order, address first and byte order last.
    return SerialPortTemplate(f, {kAddressId, kBaudId, kDataBitsId, kParityId, kStopBitsId, kOrderId});
}
