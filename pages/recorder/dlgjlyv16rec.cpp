#include "pages/recorder/dlgjlyv16rec.h"

#include "resources/pagetemplates.h"

CDlgJlyV16Rec::CDlgJlyV16Rec() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &DlgJlyV16RecTemplate);
}

CDlgJlyV16Rec::~CDlgJlyV16Rec() = default;
