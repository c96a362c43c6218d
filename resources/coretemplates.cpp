/*
 * Registers templates and icons on demand, running a maker only when its id is still free.
 */
#include "resources/coretemplates.h"

const char kAboutMenuText[] = "关于 Tesmora(&A)...";

// The template is registered with the id it carries, so maker must set the same id that is tested
// here.
void EnsureCoreTemplate(UINT id, DlgTemplate (*maker)()) {
    if (!FindDlgTemplate(id)) RegisterDlgTemplate(maker());
}

void EnsureCoreIcon(UINT id, IconImage (*maker)()) {
    if (!FindIcon(id)) RegisterIcon(maker());
}
