/*
 * Takes the shared loop curve template under id 423, with arguments 2 and true.
 */
#include "pages/controller/loopcurvepage.h"
#include "resources/pagetemplates.h"

DlgTemplate VH30SVsDlgTemplate() { return CLoopCurvePage::Template(423, 2, true); }
