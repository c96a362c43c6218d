/*
 * Takes the shared loop curve template under id 362, with arguments 8 and false.
 */
#include "pages/controller/loopcurvepage.h"
#include "resources/pagetemplates.h"

DlgTemplate PidV16SVsCfgTemplate() { return CLoopCurvePage::Template(362, 8, false); }
