// Display page "显示组态" (dialog 427) of the XT00 recorder:
// the screen settings (registers 100 to 106) and 50 curve groups of up to ten
// channel codes each, reached through the group select register 107. The
// page shows five groups at a time; ten buttons switch between the pages of
// five.
#pragma once

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/tabsection.h"
#include "pages/common/regpage.h"
#include "pages/common/shownrecord.h"
#include "platform/combobox.h"

// One curve group of the store.
struct XB00NGroupRec {
    int Enable = -1;
    int ChanCount = 0;    // 1 to 10; 0 in a group never set
    CString GroupName;    // 14 bytes travel
    CString Chan[10];     // channel codes
};

class CJlyXB00NDisDlg : public CRegPage {
public:
    enum { IDD = 427 };
    enum { kGroups = 50, kShown = 5, kPages = 10, kSlots = 10, kNameBytes = 14 };
    // What a group's texts hold at most in the file (bytes, cut at a whole character).
    enum { kFileNameBytes = 15, kCodeBytes = 7 };
    enum {
        kReadAllId = 1087,
        kWriteAllId = 1023,
        kReadGroupId = 1088,
        kWriteGroupId = 1024,
        kCurveGridId = 2057,
        kCurveWidthId = 2058,
        kBarDirId = 2059,
        kLedOffId = 1519,
        kGroupTimeId = 1517,
        kPiconPowerId = 1518,
        kTouchBeepId = 1520,
        kNoteId = 1983,
    };

    CJlyXB00NDisDlg();
    ~CJlyXB00NDisDlg() override;

    // Control ids of shown group i (slot j).
    static int EnableId(int i);
    static int NameId(int i);
    static int CountId(int i);
    static int FrameId(int i);
    static int ChanId(int i, int j);
    static int PageButtonId(int p) { return 2046 + p; }

    // Pages m_nFirstPage .. m_nFirstPage + m_nPageCount - 1: per page the screen settings, then
    // its five groups.
    void DescribeExchange(CPagePlan& plan) override;
    // The screen settings and every group of the store.
    void DescribeFile(CPagePlan& plan) override;
    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    void OnRead() override { OnReadAll(); }
    void OnWrite() override { OnWriteAll(); }
    void OnReadAll();
    void OnWriteAll();
    void OnReadGroup();
    void OnWriteGroup();
    void OnPageButton(UINT id);
    void OnCountChanged(UINT id);

    // Shows the groups of page afresh from the store: each group's channel slots up to its count.
    void ShowGroupPage(int page);

    // "[DISP Config]". The store is what is written; a load shows the current page of groups
    // again.
    CTabSection DescribeDispSection();

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    XB00NGroupRec m_group[kGroups];
    int m_nCurPage = 0;
    int m_CurveGrid = -1;
    int m_CurveWidth = -1;
    int m_BarDir = -1;
    int m_LedOff = -1;
    int m_GroupTime = -1;
    int m_PiconPower = -1;
    int m_TouchBeep = -1;
    CComboBox m_cbChan[kShown][kSlots];
    int m_nDispReg = 100;
    int m_nGroupSelReg = 107;
    int m_nGroupReg = 108;
    // The five groups of page m_nCurPage are the records shown (record of group g: g / 5).
    CShownRecord m_shown{m_nCurPage};

    DECLARE_MESSAGE_MAP()

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void Exchange(CPagePlan::Direction dir, int firstPage, int pages);
    void DescribeScreen(CPagePlan& plan);
    void DescribeGroup(CPagePlan& item, int g);
    void SetFrameCaptions();
    // False with the message shown when a channel text of a group's used slots is no code (but
    // one a read left beside a number that names no channel, which goes back as read).
    bool CheckCodes(int firstPage, int pages);

    int m_nFirstPage = 0;
    int m_nPageCount = kPages;
    int m_nChanNum[kGroups][kSlots] = {};  // the channel numbers as they travel
};
