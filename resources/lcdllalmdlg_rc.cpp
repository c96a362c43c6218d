/*
 * Builds the flow alarm grid in bands of three. The id, contact count and alarm types come from
 * the page class, so they change there.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/flowlists.h"
#include "pages/flow/lcdllalmdlg.h"
#include "resources/lcdchannelgrid.h"

DlgTemplate LcdLLAlmDlgTemplate() {
    LcdGridSpec s;
    s.id = CLcdLLAlmDlg::IDD;
    s.caption = "报警参数";
    s.columns = CLcdLLAlmDlg::kContacts;
    s.perBand = 3;
    s.cellWidth = 90;
    s.rows = LcdAlarmRows([](int) { return kFlowInput4List.Items(); }, [](int) { return CLcdLLAlmDlg::TypeList().Items(); });
    return LcdGridTemplate(s);
}
