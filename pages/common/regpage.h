// A configuration page whose "读取" and "写入" come from a description of
// its fields: the page holds its members, its dialog template and
// DescribeExchange(); this class runs the model check, the data exchange,
// the field checks before a write, the requests, and shows the result.
//
// Reading: model check, the plan's requests, then the controls show the
// members (after a failed request only where m_bShowAfterFailedRead).
// Writing: model check and the controls into the members (in the order
// m_bTakeBeforeCheck says); a data exchange that fails ends the handler;
// then every field is checked and the first that cannot go out stops the
// write before any request; then the requests; "写入成功" only when every
// request succeeded.
//
// A click describes the page once: a write takes the controls through the
// write plan described for the click and describes it again only when the
// take changed a value.
//
// The page owns the snapshot its reads fill (see CRegField): every plan it
// runs, every check and every take of its controls goes through it.
#pragma once

#include <vector>

#include "pages/common/pagelink.h"
#include "pages/common/pagetemplate.h"
#include "pages/common/pageplan.h"
#include "pages/common/readsnapshot.h"
#include "platform/propertypage.h"

class CMainDlg;
struct TypeRow;

class CRegPage : public CPropertyPage {
public:
    explicit CRegPage(UINT idTemplate);

    // The main window: the configuration sheet's m_pMainDlg when the page is on one, else the
    // window given to SetMainDlg (a page used without the configuration sheet).
    CMainDlg* GetMainDlg() const;
    void SetMainDlg(CMainDlg* pMainDlg) { m_pMainDlg = pMainDlg; }
    // The row of the type chosen in the main window; the empty row without a main window.
    const TypeRow& Type() const;

    // Handlers of 1087 "读取" and 1022 "写入".
    virtual void OnRead();
    virtual void OnWrite();

    // The page's exchange for one direction.
    virtual void DescribeExchange(CPagePlan& plan) = 0;
    // Every value the page keeps for a configuration file, as the fields that carry it (read
    // direction): by default what it exchanges. A page that keeps more than it shows (channels
    // of other groups, entries without a control) describes them all here.
    virtual void DescribeFile(CPagePlan& plan) { DescribeExchange(plan); }

    // A person changed member of owner (null: a member no page owns): what the page's last read
    // left there no longer goes back as read.
    static void ForgetRead(CRegPage* owner, const int& member) { ForgetRead(owner, &member); }
    static void ForgetRead(CRegPage* owner, const float& member) { ForgetRead(owner, &member); }
    static void ForgetRead(CRegPage* owner, const CString& member) { ForgetRead(owner, &member); }
    // A committed file load put a value into member of owner: a member the load left as the
    // page's last read left it still goes back as read; one the load changed no longer does.
    template <class T>
    static void LoadedInto(CRegPage* owner, const T& member) {
        if (owner) owner->m_snapshot.Loaded(member);
    }

    // The member that carries a configuration-file key (empty when the page has none; see
    // DescribeFile).
    CRegMemberRef FindMember(const char* key);

    // What the page's reads left (for pages that decode, bind or check by hand, and a paste
    // that carries another page's reads).
    CReadSnapshot& Snapshot() { return m_snapshot; }
    const CReadSnapshot& Snapshot() const { return m_snapshot; }

    DECLARE_MESSAGE_MAP()

protected:
    // Registers the page's dialog template unless one of its id is registered: maker makes it
    // from this page's fields (a constructor calls this once its members are set).
    void UseTemplate(PageTemplateMaker maker);

    // Binds every field of the read description to its control, in description order.
    void DoDataExchange(CDataExchange* pDX) override;

    // The controls show the members through the fields of a read plan just run (not described
    // again for them).
    void ShowPlan(const CPagePlan& plan);
    // False with the message shown (caption "错误") when a field of the plan cannot go out.
    bool CheckFields(const CPagePlan& plan);
    // Runs plan on the page's link (pMain: the main window, when the caller has it).
    bool RunPlan(const CPagePlan& plan, CMainDlg* pMain = nullptr);
    // The main window's link, with the page's snapshot.
    CPageLink Link(CMainDlg* pMain = nullptr) { return CPageLink(pMain ? pMain : GetMainDlg(), &m_snapshot); }
    void EnableButtons(BOOL enable);

    BYTE m_nModelReg = 29;               // model check register and mode
    int m_nModelMode = 1;
    bool m_bCheckModel = true;           // false: no model check before the exchanges
    bool m_bTakeBeforeCheck = false;     // write: controls into members before the model check
    bool m_bShowAfterFailedRead = false;
    std::vector<int> m_lockButtons;      // disabled while an exchange runs

    // A write's take and plan, described once: the controls into the members, then the write
    // plan; null when a data exchange failed.
    const CPagePlan* TakeForWrite(CPagePlan& fresh);
    // A write after the page's own model check: the take, the field checks, the requests;
    // "写入成功" and true only when every request succeeded.
    bool TakeCheckAndWrite();

private:
    bool ModelMatches(CMainDlg* pMain) const;
    static void ForgetRead(CRegPage* owner, const void* member) {
        if (owner) owner->m_snapshot.Forget(member);
    }

    CReadSnapshot m_snapshot{this};

    CMainDlg* m_pMainDlg = nullptr;
    const CPagePlan* m_pShownPlan = nullptr;  // the plan the controls are exchanged through now
    bool* m_pTakeChanged = nullptr;           // set when that exchange changes a member
};
