// Trim page "校对参数" (dialog 223) of the NS00 and GA00 recorders, the GC00
// controller and the GF00 regulator: inputs 1 to 4 and outputs 1 to 4. The
// three-channel NS00 (an LCD recorder of three inputs, by its row) numbers
// its trim channels 0..2 for the inputs and 3..5 for the outputs; its fourth
// rows are hidden and entries 3 and 7 are not exchanged.
#pragma once

#include "pages/lcd/lcdkbpage.h"
#include "platform/edit.h"
#include "platform/static.h"

class CLcdJlyKbCfgDlg : public CLcdKbPage {
public:
    enum { IDD = 223 };
    static constexpr int kInput4Label = 1718;
    static constexpr int kOutput4Label = 1719;

    CLcdJlyKbCfgDlg();
    ~CLcdJlyKbCfgDlg() override;

    // The dialog template.
    static DlgTemplate Template(const CPageFields& fields);

    void DescribeExchange(CPagePlan& plan) override;
    BOOL OnInitDialog() override;

    CStatic m_stcInput4;
    CStatic m_stcOutput4;
    CEdit m_edtInputZero4;
    CEdit m_edtInputSpan4;
    CEdit m_edtOutputZero4;
    CEdit m_edtOutputSpan4;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Channels in each of the input and output loops: 3 on the NS00, else 4.
    int ChannelsPerLoop() const;
};
