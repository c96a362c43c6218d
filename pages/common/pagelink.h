// Runs a page's exchange plan on instrument port 0 of the main window:
// one request per block or select, request buffers sized from the block,
// the stop rules of the plan's loops. Reads note in the snapshot of the page
// the link runs for, and writes send what it holds (see CRegField).
#pragma once

#include "pages/common/pageplan.h"
#include "platform/types.h"

class CMainDlg;
class CReadSnapshot;

class CPageLink {
public:
    // snapshot: the page's own (CRegPage::Link gives a page's link); null for a plan of no page.
    CPageLink(CMainDlg* pMainDlg, CReadSnapshot* snapshot, int port = 0)
        : m_pMainDlg(pMainDlg), m_pSnapshot(snapshot), m_nPort(port) {}

    CMainDlg* GetMainDlg() const { return m_pMainDlg; }

    // Function 3 of the block's registers, decoded into its fields.
    bool Read(const CRegBlock& block);
    // Function 16 of the block's registers, encoded from its fields.
    bool Write(const CRegBlock& block);
    // Function 16 of one register.
    bool WriteRegister(int reg, int value);

    // True when every request of the plan succeeded. The link has shown the message of a
    // failure; a failed request ends the plan unless a loop's rule says otherwise.
    bool Run(const CPagePlan& plan);

private:
    // One request through CMainDlg::Transact; buf holds either length and the CRC. A refusal
    // the block (when given) answers itself shows only its answer.
    bool Transact(const CRegBlock* block, BYTE* buf, int replyLen, int reqLen);
    enum Outcome { kOk, kFailedGoOn, kFailedStop };
    Outcome RunSteps(const CPagePlan& plan);
    Outcome RunStep(const CPagePlan& plan, const CPagePlan::Step& step);

    CMainDlg* m_pMainDlg;
    CReadSnapshot* m_pSnapshot;
    int m_nPort;
};
