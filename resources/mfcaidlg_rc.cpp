#include "pages/flow/mfcaidlg.h"
#include "resources/flow3aigrid.h"
#include "resources/pagetemplates.h"

DlgTemplate MfcAiDlgTemplate() { return Flow3AiTemplate(421, &MfcAiDlg::SignalList, &MfcAiDlg::UnitList, false); }
