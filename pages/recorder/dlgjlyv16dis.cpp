#include "pages/recorder/dlgjlyv16dis.h"

#include "resources/pagetemplates.h"

CDlgJlyV16Dis::CDlgJlyV16Dis() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &DlgJlyV16DisTemplate);
}

CDlgJlyV16Dis::~CDlgJlyV16Dis() = default;
