/*
 * Delegates template 410 to the shared layout, with eight as the top of each count list, loops
 * included.
 */
#include "resources/bqinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ30InitDlgTemplate() { return BqInitTemplate(410, 8, 8, 8, 8, false); }
