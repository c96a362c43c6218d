/*
 * Describes the analog input grid, template 384, for V32ChanTemplate, with copy and paste buttons
 * and the signal list of CJlyV16AiDlg.
 */
#include "resources/pagetemplates.h"

#include "pages/recorder/jlyv16aidlg.h"
#include "pages/recorder/jlyv32aidlg.h"
#include "resources/jlyv32chanrows.h"

DlgTemplate JlyV32AiDlgTemplate() {
    return V32ChanTemplate({384, "输入组态", CJlyV32AiDlg::kChans, &CJlyV32AiDlg::IdsOf, CJlyV32AiDlg::kTitleId,
                            CJlyV16AiDlg::kResourceSignalTypes.Items(), CJlyV32AiDlg::kContactList.Items(), true});
}
