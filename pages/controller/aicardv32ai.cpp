#include "pages/controller/aicardv32ai.h"

#include "resources/pagetemplates.h"

CAiCardV32Ai::CAiCardV32Ai() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &AiCardV32AiTemplate);
}

CAiCardV32Ai::~CAiCardV32Ai() = default;
