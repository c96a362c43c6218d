#include "pages/recorder/dlgjlyv16init.h"

#include "resources/pagetemplates.h"

CDlgJlyV16Init::CDlgJlyV16Init() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &DlgJlyV16InitTemplate);
}

CDlgJlyV16Init::~CDlgJlyV16Init() = default;
