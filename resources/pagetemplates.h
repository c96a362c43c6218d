// Dialog templates of the configuration pages (one maker per page) and of the
// connecting box, and the once-only registration their constructors run, so
// that a page finds its template by id whether or not a sheet was built first.
#pragma once

#include "platform/dlgtemplate.h"

// Registers maker() under id unless a template of that id is registered already.
void EnsurePageTemplate(UINT id, DlgTemplate (*maker)());


