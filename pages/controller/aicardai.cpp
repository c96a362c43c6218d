#include "pages/controller/aicardai.h"

#include "resources/pagetemplates.h"

CAiCardAi::CAiCardAi() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &AiCardAiTemplate);
}

CAiCardAi::~CAiCardAi() = default;
