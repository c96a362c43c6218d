// Setpoint program "曲线设定" of the two fifty-segment program regulators
// (model indices 7 and 8): the program from register 130 with fifty
// segments, the hysteresis under the file key "svdv".
#pragma once

#include "pages/led/ledprogrampage.h"

class CLedPPid1SvDlg : public CLedProgramPage {
public:
    enum { IDD = 368 };
    static constexpr int kSegments = 50;

    CLedPPid1SvDlg();
    ~CLedPPid1SvDlg() override;

    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
};
