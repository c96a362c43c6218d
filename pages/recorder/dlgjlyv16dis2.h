// Display page "显示组态2" (dialog 306) of the V16 and ultra-thin recorders:
// curve groups 6 to 10, reached with the group select values 5 to 9 in the
// registers of the first display page. Its groups travel in the first
// display page's file section (CDlgJlyV16Dis::SaveDisplaySection).
#pragma once

#include "pages/recorder/dlgjlyv16dis.h"

class CDlgJlyV16Dis2 : public CRegPage {
public:
    enum { IDD = 306 };
    enum { kGroups = CDlgJlyV16Dis::kGroups, kCurves = CDlgJlyV16Dis::kCurves };

    CDlgJlyV16Dis2();
    ~CDlgJlyV16Dis2() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // "读取" and "写入": the model check, then the exchange with both buttons disabled.
    void OnRead() override;
    void OnWrite() override;
    // A read shows what arrived, also after a failure; a write takes the controls first and
    // refuses what cannot go out before any request.
    void ReadFromDevice();
    void WriteToDevice();

    int m_GroupOnOff[kGroups];  // groups 6 to 10
    int m_CurveChan[kGroups][kCurves];
    int m_CurveOnOff[kGroups][kCurves];
    int m_CurveColor[kGroups][kCurves];

    // Set by OnInitDialog by type (the screen register is not used here).
    int m_nScreenReg = 53;
    int m_nGroupSelReg = 56;
    int m_nGroupReg = 57;
    int m_nCurveSelReg = 58;
    int m_nCurveReg = 59;

    CComboBox m_cbCurveChan[kGroups][kCurves];

    DECLARE_MESSAGE_MAP()

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CDlgJlyV16Dis::Groups MyGroups();
};
