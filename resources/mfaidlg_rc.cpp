#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "pages/flow/mfaidlg.h"
#include "resources/flowgridrows.h"

DlgTemplate MfAiDlgTemplate() {
    using P = CMfAiDlg;
    LcdGridSpec s;
    s.id = P::IDD;
    s.caption = "输入参数";
    s.heading = "通道%d";
    s.columns = s.perBand = P::kChannels;
    s.cellWidth = 70;
    s.labelWidth = 56;
    s.writeId = 1023;
    s.rows = FlowInputRows([](int ch) { return P::SignalList(ch).Items(); }, [](int) { return P::UnitList().Items(); });
    s.rows.push_back({"累积功能", [](int ch) { return DropList(P::kSumFuncCtrl[ch], kYesNoList.Items()); }});
    return LcdGridTemplate(s);
}
