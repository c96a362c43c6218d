#include "pages/flow/llv16coalgas.h"

#include "resources/pagetemplates.h"

CLLV16COALGAS::CLLV16COALGAS() : CPropertyPage(IDD), m_nFlowCount(1) {
    EnsurePageTemplate(IDD, &LLV16COALGASTemplate);
}

CLLV16COALGAS::~CLLV16COALGAS() = default;
