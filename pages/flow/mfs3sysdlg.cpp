#include "pages/flow/mfs3sysdlg.h"

#include "pages/flow/flowlists.h"
#include "resources/pagetemplates.h"

const CListTable& CMFs3SysDlg::BaudList() {
    static const CListTable list({"1200", "2400", "4800", "9600", "19200", "38400", "57600"});
    return list;
}

const CListTable& CMFs3SysDlg::OffOnList() { return kFlowOnOffList; }

const CListTable& CMFs3SysDlg::ScreenLineList() {
    static const CListTable list({"空行", "路1", "路2", "路3", "瞬时", "瞬热", "瞬冷", "累积", "热累"});
    return list;
}

CMFs3SysDlg::CMFs3SysDlg() : CFlowSysPage(IDD, nullptr, false) {
    EnsurePageTemplate(IDD, &MFs3SysDlgTemplate);
}

CMFs3SysDlg::~CMFs3SysDlg() = default;
