#include "resources/pagetemplates.h"

#include "resources/ledmenurows.h"

// 50 segments in 3 columns.
DlgTemplate LedPPid1SvDlgTemplate() { return LedProgramTemplate(368, {{1, 17}, {18, 34}, {35, 50}}); }
