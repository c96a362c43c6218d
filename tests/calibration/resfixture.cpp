/*
 * Brings up the devices, the sheet and the page in that order, stopping at the first fatal
 * failure, and clears the instrument's log last so that a test sees only its own requests.
 */
#include "resfixture.h"

void ResPageTest::Open(TypeArg modelIndex, int channel, const char* version, CPropertyPage* (*page)(CBiaoDingSheet&)) {
    StartInstrument(modelIndex, channel, version);
    if (HasFatalFailure()) return;
    StartAux(true, true);
    if (HasFatalFailure()) return;
    BuildSheet(true);
    if (HasFatalFailure()) return;
    if (page) ShowPage(page(*m_sheet));
    m_inst->ClearLog();
}

std::vector<std::string> ResPageTest::Routes() const {
    std::vector<std::string> out;
    for (const std::string& l : m_aux->Log())
        if (l.compare(0, 4, "BOX ") == 0) out.push_back(l.substr(4));
    return out;
}
