#include "pages/flow/mf3aidlg.h"
#include "resources/flow3aigrid.h"
#include "resources/pagetemplates.h"

DlgTemplate MF3AiDlgTemplate() { return Flow3AiTemplate(325, &CMF3AiDlg::SignalList, &CMF3AiDlg::UnitList, true); }
