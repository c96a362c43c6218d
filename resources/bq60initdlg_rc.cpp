/*
 * Delegates template 416 to the shared layout, without a loop list and with the record list
 * disabled.
 */
#include "resources/bqinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ60InitDlgTemplate() { return BqInitTemplate(416, 3, 4, 3, 0, true); }
