// Base of the pages that keep one record per control loop and show one
// loop at a time. The loop buttons 1650.. ("回路1" ..) store the loop shown
// into its record and show the chosen one, without any exchange; those
// beyond the loop count are hidden. "读取" reads every loop in use into its
// record, loop by loop, and shows the loop shown again; "写入" stores the
// loop shown, checks every record, then writes loop by loop and shows
// "写入成功" when every loop went out. A failed request ends the read unless
// the loop's plan says otherwise (a nested loop that goes on). The model
// check reads register 0 and compares its low byte. Both buttons are
// disabled while an exchange runs.
#pragma once

#include "pages/common/regpage.h"
#include "platform/cstring.h"

class CLoopPage : public CRegPage {
public:
    static constexpr int kMaxLoops = 8;
    static constexpr int kFirstLoopButton = 1650;

    explicit CLoopPage(UINT idTemplate);

    // Record n into the shown members, and back.
    virtual void ShowLoop(int n) = 0;
    virtual void StoreLoop(int n) = 0;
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
    CString m_strCurLoop;      // caption of the loop shown

    DECLARE_MESSAGE_MAP()

protected:
    // A page whose items are not loops: their kMaxLoops buttons and the caption format of the
    // item shown ("流量%d"). The buttons' handlers are the page's own.
    CLoopPage(UINT idTemplate, const int* itemButtons, const char* captionFormat);

    // Fills the lists and sets the registers by type; runs when the page's window starts,
    // before the unused loop buttons are hidden and the members shown.
    virtual void InitLoopControls() {}
    // Refills what only loop n offers (a list that differs per loop); runs when a loop button
    // switches to loop n, after the loop shown was stored and before loop n is shown.
    virtual void PrepareLoopControls(int /*n*/) {}
    // False with the message shown when a record cannot go out; by default every field's check.
    virtual bool CheckLoops(const CPagePlan& plan) { return CheckFields(plan); }
    BOOL OnInitDialog() override;

    int m_nRecords = 0;  // loop records the page holds; 0: MaxLoops()

    // Switches to loop n; false (staying on the loop shown) when the controls do not convert.
    bool OnLoop(int n);

private:
    bool RunLoop(CPagePlan::Direction dir, int n);

    const int* m_itemButtons = nullptr;  // null: kFirstLoopButton + k
    const char* m_captionFormat;
};
