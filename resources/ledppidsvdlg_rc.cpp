#include "resources/pagetemplates.h"

#include "resources/ledmenurows.h"

// 60 segments in 4 columns.
DlgTemplate LedPPidSvDlgTemplate() { return LedProgramTemplate(179, {{1, 15}, {16, 30}, {31, 45}, {46, 60}}); }
