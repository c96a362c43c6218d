#include "pages/led/ledx1init.h"

#include "resources/pagetemplates.h"

CLedx1Init::CLedx1Init() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &Ledx1InitTemplate);
}

CLedx1Init::~CLedx1Init() = default;
