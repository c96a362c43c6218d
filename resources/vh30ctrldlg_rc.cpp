/*
 * Takes the shared loop page template under id 422, with arguments 2 and true.
 */
#include "pages/controller/pidlooppage.h"
#include "resources/pagetemplates.h"

DlgTemplate VH30CtrlDlgTemplate() { return CPidLoopPage::Template(422, 2, true); }
