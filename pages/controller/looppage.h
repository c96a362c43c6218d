// Base of the pages that keep one record per control loop and show one
// loop at a time. A page describes the fields of every loop once, on its
// record, giving a field its control only for the loop shown (see
// m_shownRecord), so that the controls take and show that record itself.
// The loop buttons 1650.. ("回路1" ..) take the controls into the loop shown
// and show the chosen one, without any exchange; those beyond the loop count
// are hidden. The static 1658 heads the loop shown ("回路2"). "读取" reads every loop in use into its record, loop by loop,
// and shows the loop shown again; "写入" takes the loop shown, checks every
// record, then writes loop by loop and shows "写入成功" when every loop went
// out. A failed request ends the read unless the loop's plan says otherwise
// (a nested loop that goes on). The model check reads register 0 and
// compares its low byte. Both buttons are disabled while an exchange runs.
#pragma once

#include <vector>

#include "pages/common/regpage.h"
#include "pages/common/shownrecord.h"
#include "platform/cstring.h"

class CLoopPage : public CRegPage {
public:
    static constexpr int kMaxLoops = 8;
    static constexpr int kFirstLoopButton = 1650;
    static constexpr int kLoopHeading = 1658;  // the static naming the loop shown

    explicit CLoopPage(UINT idTemplate);

    // A page that keeps a copy of the loop shown for its controls: record n into the copy, and
    // back. None by default: the loop's fields bind the record shown.
    virtual void ShowLoop(int /*n*/) {}
    virtual void StoreLoop(int /*n*/) {}
    // The requests of loop n, on its record.
    virtual void DescribeLoop(CPagePlan& plan, int n) = 0;

    // One loop's exchange; true when every request succeeded.
    bool ReadLoop(int n);
    bool WriteLoop(int n);

    // Every loop in use, one after the other: one loop step with an item per loop.
    void DescribeExchange(CPagePlan& plan) final;
    void OnRead() override;
    void OnWrite() override;
    void OnLoop1() { OnLoop(0); }
    void OnLoop2() { OnLoop(1); }
    void OnLoop3() { OnLoop(2); }
    void OnLoop4() { OnLoop(3); }
    void OnLoop5() { OnLoop(4); }
    void OnLoop6() { OnLoop(5); }
    void OnLoop7() { OnLoop(6); }
    void OnLoop8() { OnLoop(7); }

    // Loops read, written and offered: m_nLoopCount within 0..RecordsHeld().
    int LoopsInUse() const;
    // Loops the page has records and buttons for, and the button of loop k (0-based).
    virtual int MaxLoops() const { return kMaxLoops; }
    virtual int LoopButton(int k) const { return m_itemButtons ? m_itemButtons[k] : kFirstLoopButton + k; }
    // Loop records the page holds: m_nRecords when set, at most MaxLoops().
    int RecordsHeld() const { return m_nRecords > 0 && m_nRecords < MaxLoops() ? m_nRecords : MaxLoops(); }

    int m_nCurLoop = 0;        // the loop shown
    int m_nLoopCount = 0;      // given by the sheet before the page is first shown
    int m_nSelReg = 0;         // loop-select register, set when the page starts
    CShownRecord m_shownRecord{m_nCurLoop};  // the controls show loop m_nCurLoop's record

    DECLARE_MESSAGE_MAP()

protected:
    // A page whose items are not loops: their kMaxLoops buttons and the heading of the item
    // shown, its static and format ("流量%d"). The buttons' handlers are the page's own.
    CLoopPage(UINT idTemplate, const int* itemButtons, int headingCtrl, const char* headingFormat);

    // Fills the lists and sets the registers by type; runs when the page's window starts,
    // before the unused loop buttons are hidden and the members shown.
    virtual void InitLoopControls() {}
    // Refills what only loop n offers (a list that differs per loop); runs when a loop button
    // switches to loop n, after the loop shown was stored and before loop n is shown.
    virtual void PrepareLoopControls(int /*n*/) {}
    // False with the message shown when a record cannot go out; by default every field's check.
    virtual bool CheckLoops(const CPagePlan& plan) { return CheckFields(plan); }
    BOOL OnInitDialog() override;

    // Registers the page's dialog template as UseTemplate does, made from the fields of the loop
    // shown: the loop count may still be 0, when the page describes no loop.
    void UseLoopTemplate(PageTemplateMaker maker);
    // Shows the heading of the loop shown and binds the loop's fields to their controls, in
    // description order, or in the order of ctrls (the first control that does not convert ends
    // the take).
    void ExchangeLoopShown(CDataExchange* pDX);
    void ExchangeLoopShown(CDataExchange* pDX, const std::vector<int>& ctrls);

    int m_nRecords = 0;  // loop records the page holds; 0: MaxLoops()

    // Switches to loop n; false (staying on the loop shown) when the controls do not convert.
    bool OnLoop(int n);

private:
    bool RunLoop(CPagePlan::Direction dir, int n);

    const int* m_itemButtons = nullptr;  // null: kFirstLoopButton + k
};
