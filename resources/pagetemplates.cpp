/*
 * Looks the id up first and calls maker only when nothing is found. The made template is
 * registered under its own id, so that must equal the one passed in.
 */
#include "resources/pagetemplates.h"

void EnsurePageTemplate(UINT id, DlgTemplate (*maker)()) {
    if (!FindDlgTemplate(id)) RegisterDlgTemplate(maker());
}
