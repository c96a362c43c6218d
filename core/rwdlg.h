// Page "参数设置" (dialog 137) of a three-channel input instrument: the signal
// type and range of each channel and three alarm values in holding registers
// 0 to 29, read ("读取") and written ("写入") without a model check, and
// "初始化", which loads the fixed default image kRwInitImage into the
// instrument's initialisation area at addresses 128 to 655. No sheet adds the
// page; on the calibration sheet it reaches the main window through the
// sheet's pointer.
#pragma once

#include <array>

#include "pages/common/regpage.h"
#include "platform/button.h"

extern const std::array<BYTE, 528> kRwInitImage;

class CRwdlg : public CRegPage {
public:
    enum { IDD = 137 };
    enum { kInitButton = 1089 };
    static constexpr int kImageStart = 128;

    CRwdlg();
    ~CRwdlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    void OnRead() override;
    void OnWrite() override;
    void OnInit();

    CButton m_btnWrite, m_btnRead, m_btnInit;
    float m_fAlarm1 = 0.0f;
    float m_fAlarm2 = 0.0f;
    float m_fLow1 = 0.0f;
    float m_fLow2 = 0.0f;
    float m_fHigh1 = 0.0f;
    float m_fHigh2 = 0.0f;
    int m_nType1 = -1;
    int m_nType2 = -1;
    float m_fLow3 = 0.0f;
    float m_fHigh3 = 0.0f;
    int m_nType3 = -1;
    float m_fAlarm3 = 0.0f;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // On the calibration sheet, its main window.
    void FollowCalSheet();
};
