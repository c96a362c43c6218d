/*
 * Binds the shared two-output page to its dialog and template.
 */
#include "pages/flow/mf3aodlg.h"

CMF3AoDlg::CMF3AoDlg() : CFlowAoPage(IDD) { UseTemplate(&Template); }

CMF3AoDlg::~CMF3AoDlg() = default;
