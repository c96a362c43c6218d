/*
 * Hands the shared output page its dialog and select register, then installs this class's
 * template.
 */
#include "pages/flow/mfs3aodlg.h"

CMFs3AoDlg::CMFs3AoDlg() : CLcdAoPage(IDD, 67) { UseTemplate(&Template); }

CMFs3AoDlg::~CMFs3AoDlg() = default;
