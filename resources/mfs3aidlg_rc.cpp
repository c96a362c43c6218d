#include "pages/flow/mfs3aidlg.h"
#include "resources/flow3aigrid.h"
#include "resources/pagetemplates.h"

DlgTemplate Mfs3AiDlgTemplate() { return Flow3AiTemplate(391, &CMfs3AiDlg::SignalList, &CMfs3AiDlg::UnitList, false); }
