// The initialisation pages of the LED flow and heat meters: communication,
// compensation and printing functions and the ranges of a temperature, a
// pressure and a flow channel. "V4.00" sends the page's image from address
// 0x0100 with them patched in; "V5.00" one 33-byte frame with the read
// time-out raised to 20 s. A page is its grammar, its image and its channels.
#pragma once

#include <array>
#include <vector>

#include "pages/led/ledinitfields.h"
#include "pages/led/ledinitpage.h"

class CLedMeterInitPage : public CLedInitPage {
public:
    enum { kCompensationList = 1094 };
    static constexpr int kImageStart = 0x0100;
    static constexpr DWORD kFrameTimeoutMs = 20000;

    int m_nCompensation = 0;
    CComboBox m_cbCompensation;

protected:
    using CLedInitPage::CLedInitPage;

    virtual std::array<LedInitChannel, 3> Channels() = 0;
    virtual std::vector<BYTE> Image() const = 0;

    void DescribeValues(CInitValues& v) override;
    void SendInitV4() override;
    void SendInitV5() override;
};
