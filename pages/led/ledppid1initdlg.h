// Initialisation page "初始化" (dialog 369) of the LED fifty-segment program
// regulator: its communication and printing functions, from the order code
// "DUZ-RF01…" or the function lists, sent as one frame whatever the version.
#pragma once

#include "pages/led/ledinitpage.h"

class CLedPPid1InitDlg : public CLedInitPage {
public:
    enum { IDD = 369 };
    enum { kOrderCodeEdit = 1691 };

    CLedPPid1InitDlg();
    ~CLedPPid1InitDlg() override;
    static DlgTemplate Template(const CPageFields& f);

protected:
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    void Send() override;
};
