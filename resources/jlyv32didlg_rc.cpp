/*
 * Describes the digital input grid, template 386, for V32ChanTemplate, with fixed column heads and
 * no copy or paste.
 */
#include "resources/pagetemplates.h"

#include "pages/recorder/jlyv32didlg.h"
#include "resources/jlyv32chanrows.h"

DlgTemplate JlyV32DiDlgTemplate() {
    return V32ChanTemplate({386, "数字输入", CJlyV32DiDlg::kChans, &CJlyV32DiDlg::IdsOf, IDC_STATIC,
                            CJlyV32DiDlg::kSignalTypeList.Items(), CJlyV32DiDlg::kContactList.Items(), false});
}
