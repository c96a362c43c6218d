#include "pages/controller/pidv16svscfg.h"

#include "platform/dlgtemplate.h"

// The curve of the loop shown, as every curve page has it, with eight loop buttons.
DlgTemplate CPidV16SVsCfg::Template(const CPageFields& f) { return CLoopCurvePage::Template(f, kMaxLoops, false); }
