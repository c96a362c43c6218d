#include "pages/controller/aicardv32ai.h"

#include "resources/pagetemplates.h"

CAiCardV32Ai::CAiCardV32Ai() : CAiCardPage(IDD, m_nSignalType) {
    EnsurePageTemplate(IDD, &AiCardV32AiTemplate);
    for (int& s : m_nSignalType) s = -1;
}

CAiCardV32Ai::~CAiCardV32Ai() = default;
