#include "pages/recorder/dlgjlyv16sys.h"

#include "resources/pagetemplates.h"

CDlgJlyV16Sys::CDlgJlyV16Sys() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &DlgJlyV16SysTemplate);
}

CDlgJlyV16Sys::~CDlgJlyV16Sys() = default;
