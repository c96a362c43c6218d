/*
 * Takes the shared loop page template under id 358, with arguments 8 and false.
 */
#include "pages/controller/pidlooppage.h"
#include "resources/pagetemplates.h"

DlgTemplate PidV16CtrlDlgTemplate() { return CPidLoopPage::Template(358, 8, false); }
