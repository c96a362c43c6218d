// The board Pt100 page of the acquisition and recorder boards (tab "Pt100"):
// the first full readings give a straight line in ohms, bd1 the slope per raw
// count and bd2 the offset, as floats.
#pragma once

#include "calibration/respage.h"
#include "resources/calibtemplates.h"

class CPt100Zorn : public CResPage {
public:
    enum { IDD = IDD_PT100ZORN };
    CPt100Zorn();
    ~CPt100Zorn() override;

    // 标定 on the members.
    void CalcCoefficients();

    float m_fBd1;
    float m_fBd2;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool SamplePoint(CMainDlg& main, int point) override { return SampleFull(main, point, 12); }
    void Calculate() override { CalcCoefficients(); }
    bool CoefficientsWritable() const override;
    bool WriteCoefficients(CMainDlg& main) override;
    bool ReadCoefficients(CMainDlg& main) override;
    void RecordCoefficients(CBdRecord& record) const override;
};
