// Display page "显示组态1" (dialog 304) of the V16 and ultra-thin recorders:
// the screen settings (screen switch-off, cycling interval, start-up screen,
// touch sound) and curve groups 1 to 5. A group is reached through the group
// select register, each of its curves through the curve select register
// behind it. The register base, the channel lists, the start-up screens, the
// curves per group and the touch sound depend on the type. The page also
// owns the configuration-file section "[Display Config]", which carries the
// second display page's groups 6 to 10 as well.
#pragma once

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/kvlayout.h"
#include "pages/common/listtable.h"
#include "pages/common/regpage.h"
#include "platform/combobox.h"
#include "platform/dlgtemplate.h"

class CDlgJlyV16Dis2;

class CDlgJlyV16Dis : public CRegPage {
public:
    enum { IDD = 304 };
    enum { kGroups = 5, kCurves = 6 };

    // Control ids, shared by both display pages (group g of the page, curve m).
    enum {
        kLedOffTypeId = 1601,
        kLoopTimeId = 1602,
        kPowerOnDispId = 1603,
        kTouchBeepId = 1604,
        kTouchBeepLabelId = 1605,
        kGroupFrameId = 1606,   // + g: the frame, "曲线组合n"
        kGroupOnOffId = 1611,   // + g
        kCurveChanId = 1620,    // + 10 g + m
        kCurveOnOffId = 1670,   // + 10 g + m
        kCurveColorId = 1720,   // + 10 g + m
        kWriteId = 1023,
    };

    CDlgJlyV16Dis();
    ~CDlgJlyV16Dis() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // "读取" and "写入": the model check, then the exchange with both buttons disabled.
    void OnRead() override;
    void OnWrite() override;
    // A read shows what arrived unless the screen block or the touch sound failed; a write
    // takes the controls first and refuses what cannot go out before any request.
    void ReadFromDevice();
    void WriteToDevice();

    // The display section of a file, with groups 6 to 10 from `second`.
    void DescribeDisplaySection(CKvLayout& layout, CDlgJlyV16Dis2& second);

    // By type: the screen block's first register, the channels a curve offers, the curves
    // of a group, whether the touch sound is shown and whether it is exchanged (and filed).
    static int ScreenRegOf(const TypeRow& type);
    static int ChannelCountOf(const TypeRow& type);
    static int CurveCountOf(const TypeRow& type);
    static bool ShowsTouchBeep(const TypeRow& type);
    static bool ExchangesTouchBeep(const TypeRow& type);
    static const CListTable& PowerOnDispList(const TypeRow& type);

    // Lists of both pages.
    static const CListTable kLedOffTypeList;     // "5分钟后" .. "从不"
    static const CListTable kLoopTimeList;       // "4秒" .. "30秒"
    static const CListTable kPowerOnDispList;    // the template's start-up screens
    static const CListTable kGroupOnOffList;     // "否", "是"
    static const CListTable kCurveOnOffList;     // "不显示", "显示"
    static const CListTable kCurveColorList;     // "红色" .. "棕色"
    static const char* const kCurveNames[kCurves];  // "曲线一" .. "曲线六"

    // The five group frames of the page whose fields f holds (each titled with its group,
    // "曲线组合6"), from y = top; returns the y below the last frame.
    static int AddGroupFrames(DlgTemplate& t, const CPageFields& f, int top);

    int m_LedOffType = -1;
    int m_LoopTime = -1;
    int m_PowerOnDisp = -1;
    int m_TouchBeep = -1;
    int m_GroupOnOff[kGroups];
    int m_CurveChan[kGroups][kCurves];
    int m_CurveOnOff[kGroups][kCurves];
    int m_CurveColor[kGroups][kCurves];

    // Set by OnInitDialog by type.
    int m_nScreenReg = 53;
    int m_nGroupSelReg = 56;
    int m_nGroupReg = 57;
    int m_nCurveSelReg = 58;
    int m_nCurveReg = 59;

    CComboBox m_cbPowerOnDisp;
    CComboBox m_cbCurveChan[kGroups][kCurves];

    // The five groups of one display page as its exchange sees them: select values
    // firstSelect .. firstSelect + 4 for groups 0 .. 4, curves 0 .. curves - 1 of each sent
    // (the others bound to their controls only); firstGroup names them in messages
    // ("曲线组合6启用").
    struct Groups {
        int (&onOff)[kGroups];
        int (&chan)[kGroups][kCurves];
        int (&drawn)[kGroups][kCurves];
        int (&color)[kGroups][kCurves];
        int firstGroup;
        int firstSelect;
        int groupSelReg;
        int curveSelReg;
        int curves;

        // Reading: a failed group exchange ends the groups, a failed curve exchange that
        // group's curves. Writing: any failure ends everything.
        void Describe(CPagePlan& plan) const;
        // Every list member -1 (nothing chosen).
        void Clear() const;
        // The channel lists refilled for the type ("无", then "通道1" .. "通道N"); curves
        // the type lacks keep the template's lists and are disabled with their other lists.
        void SetUpControls(CWnd& page, CComboBox (&chanLists)[kGroups][kCurves], const TypeRow& type) const;
    };

    DECLARE_MESSAGE_MAP()

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    Groups MyGroups();
    bool m_bReadShown = false;  // the read reached its end
};
