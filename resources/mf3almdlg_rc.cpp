#include "resources/pagetemplates.h"

#include "pages/flow/flowlists.h"
#include "pages/flow/mf3almdlg.h"
#include "resources/lcdchannelgrid.h"

DlgTemplate MF3AlmDlgTemplate() {
    LcdGridSpec s;
    s.id = CMF3AlmDlg::IDD;
    s.caption = "报警参数";
    s.columns = s.perBand = CMF3AlmDlg::kContacts;
    s.cellWidth = 90;
    // The type lists as the resource holds them; the page fills them again by model.
    s.rows = LcdAlarmRows([](int) { return kFlowInput3List.Items(); }, [](int) { return CMF3AlmDlg::TypeItems(true); });
    return LcdGridTemplate(s);
}
