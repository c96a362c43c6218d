/*
 * Configures the shared system page for this meter and supplies its lists, two of them the flow
 * meters' common ones.
 */
#include "pages/flow/mfs3sysdlg.h"

#include "pages/flow/flowlists.h"

const CListTable& CMFs3SysDlg::BaudList() { return kFlowBaudList; }

const CListTable& CMFs3SysDlg::OffOnList() { return kFlowOnOffList; }

const CListTable& CMFs3SysDlg::ScreenLineList() {
    static const CListTable list({"空行", "路1", "路2", "路3", "瞬时", "瞬热", "瞬冷", "累积", "热累"});
    return list;
}

// The null pointer stands where CMfSysDlg passes its fourth channel name.
CMFs3SysDlg::CMFs3SysDlg() : CFlowSysPage(IDD, nullptr, false) { UseTemplate(&Template); }

CMFs3SysDlg::~CMFs3SysDlg() = default;
