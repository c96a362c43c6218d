#include "resources/pagetemplates.h"

#include "pages/flow/mf3aidlg.h"
#include "resources/flowgridrows.h"

DlgTemplate MF3AiDlgTemplate() {
    using P = CMF3AiDlg;
    LcdGridSpec s;
    s.id = P::IDD;
    s.caption = "输入参数";
    s.heading = "通道%d";
    s.columns = s.perBand = P::kChannels;
    s.cellWidth = 70;
    s.labelWidth = 56;
    s.writeId = 1023;
    s.rows = FlowInputRows([](int ch) { return P::SignalList(ch).Items(); },
                           [](int ch) { return P::UnitList(ch).Items(); });
    return LcdGridTemplate(s);
}
