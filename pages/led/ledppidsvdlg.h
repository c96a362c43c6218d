// Setpoint program "曲线设定" of the RF00 sixty-segment program regulator: the
// program from register 115 with sixty segments; the segment hysteresis is not
// carried by the configuration file.
#pragma once

#include "pages/led/ledprogrampage.h"

class CLedPPidSvDlg : public CLedProgramPage {
public:
    enum { IDD = 179 };
    static constexpr int kSegments = 60;

    CLedPPidSvDlg();
    ~CLedPPidSvDlg() override;

    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int& Time(int n) override;
    float& SetValue(int n) override;

    int m_t51 = 0, m_t52 = 0, m_t53 = 0, m_t54 = 0, m_t55 = 0, m_t56 = 0, m_t57 = 0, m_t58 = 0, m_t59 = 0, m_t60 = 0;
    float m_sv51 = 0.0f, m_sv52 = 0.0f, m_sv53 = 0.0f, m_sv54 = 0.0f, m_sv55 = 0.0f, m_sv56 = 0.0f, m_sv57 = 0.0f, m_sv58 = 0.0f, m_sv59 = 0.0f, m_sv60 = 0.0f;
};
