#include "pages/recorder/dlgjlyv16dis2.h"

#include "resources/pagetemplates.h"

CDlgJlyV16Dis2::CDlgJlyV16Dis2() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &DlgJlyV16Dis2Template);
}

CDlgJlyV16Dis2::~CDlgJlyV16Dis2() = default;
