// Display page "显示组态" (dialog 385) of the ZD00 large recorder: when the
// screen switches off, the cycling interval, the start-up screen, and
// twenty curve groups of six curves, shown five groups at a time. A group is
// reached through the group select register 93 (its enable flag at 94),
// each of its curves through the curve select register 95 (kind, channel,
// shown flag and colour at 96-99). The group buttons switch the shown
// groups without an exchange; "读取" and "写入" cover all twenty groups.
#pragma once

#include "pages/common/listtable.h"
#include "pages/common/regpage.h"
#include "pages/common/shownrecord.h"

// A curve group; lists hold the entry index, -1 for nothing chosen.
struct V32GroupRec {
    int CurveKind[6] = {-1, -1, -1, -1, -1, -1};
    int CurveChan[6] = {-1, -1, -1, -1, -1, -1};
    int CurveColor[6] = {-1, -1, -1, -1, -1, -1};
    int CurveOnOff[6] = {-1, -1, -1, -1, -1, -1};
    int GroupOnOff = -1;
};

class CJlyV32DisDlg : public CRegPage {
public:
    enum { IDD = 385 };
    enum { kGroups = 20, kShown = 5, kCurves = 6, kPages = 4 };
    enum {
        kLedOffTypeId = 1512,
        kLoopTimeId = 1517,
        kPowerOnDispId = 1518,
        kWriteId = 1023,
        kFirstPageButtonId = 1866,  // + page
    };

    CJlyV32DisDlg();
    ~CJlyV32DisDlg() override;

    // The three display registers and the five groups of each page, pages 0 to 3; any failed
    // request ends the exchange. The controls show the page shown.
    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);
    void OnRead() override;
    void OnWrite() override;
    // Page buttons: the shown groups are kept, page p shown.
    void OnGroupPage(int p);
    void OnGroups1To5() { OnGroupPage(0); }
    void OnGroups6To10() { OnGroupPage(1); }
    void OnGroups11To15() { OnGroupPage(2); }
    void OnGroups16To20() { OnGroupPage(3); }

    // Page p (groups 5p .. 5p + 4) is the one the controls show from the next UpdateData(FALSE).
    void ShowGroupPage(int p);

    // Control ids of shown group g (0-4): enable, and per curve kind, channel, shown, colour.
    struct GroupIds {
        int enable;
        int kind[kCurves], chan[kCurves], onOff[kCurves], color[kCurves];
    };
    static GroupIds IdsOf(int g);
    static const int kFrameIds[kShown];
    static const CListTable kKindList;  // "模拟", "数字"
    static const CListTable& ChannelList();  // "无", "通道1" .. "通道98"

    V32GroupRec m_group[kGroups];
    int m_nCurPage = 0;
    CShownRecord m_shown{m_nCurPage};  // the controls show the groups of page m_nCurPage
    int m_LedOffType = -1;
    int m_LoopTime = -1;
    int m_PowerOnDisp = -1;
    int m_nDispReg = 90;
    int m_nGroupSelReg = 93;
    int m_nGroupEnableReg = 94;
    int m_nCurveSelReg = 95;
    int m_nCurveReg = 96;

    DECLARE_MESSAGE_MAP()

protected:
    BOOL OnInitDialog() override;

private:
    void CaptionFrames();
};
