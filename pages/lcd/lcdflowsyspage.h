// Base of the system pages "系统参数" of the LCD flow and heat meters: the
// LCD system block from register 74, then alarm printing, record interval,
// four channel names, automatic paging, the two flow screens (four line
// choices packed into one register each), the power-off time switch, the
// flow record switch and interval and the units of the instantaneous flow
// and heat. The heat meter also holds a start time after the print interval
// and packs the screen lines as decimal digits, the flow meter as
// hexadecimal digits.
#pragma once

#include "pages/lcd/lcdsyspage.h"

class CPageFields;

class CLcdFlowSysPage : public CLcdSysPage {
public:
    // The heat meter's start time stands on kFlowStartHour and kFlowStartMinute; the flow meter's
    // kFlowStartHour is the fourth channel's name.
    enum FlowControl {
        kAutoPage = 1307,
        kPoPage = 1320,
        kCopy = 1321,
        kCopyInt = 1322,
        kFlowUnit = 1323,
        kHeatUnit = 1324,
        kFlowStartHour = 1325,
        kFlowStartMinute = 1326,
        kFourthChanName = kFlowStartHour,
    };
    struct Layout {
        int regs;            // registers 74 .. 74+regs-1
        bool startTime;      // registers 82, 83 the start time; the fields after them two later
        int radix;           // of the screen lines' digits: 10 or 16
        int chanName4Ctrl;   // 0: the fourth name has no control and goes back as read
        const CListTable& bauds;
        const CListTable& printers;
    };

    void DescribeExchange(CPagePlan& plan) override;

    // The page's template (the flow meters' system layout), its labels and lists' entries taken
    // from the description; the start time where the page has one.
    static DlgTemplate Template(const CPageFields& f);

    // Entries of channel n's name list (1-based).
    static const CListTable& ChannelNameList(int n);
    // Entries of every screen line's list.
    virtual const CListTable& ScreenLines() const = 0;

    int m_printer = -1;
    int m_printint = 0;
    int m_starthour = -1;
    int m_startminute = -1;
    int m_almprint = -1;
    int m_recint = -1;
    int m_channame2 = -1;
    int m_channame3 = -1;
    int m_channame4 = -1;
    int m_autopage = -1;
    int m_fp1line1 = -1, m_fp1line2 = -1, m_fp1line3 = -1, m_fp1line4 = -1;
    int m_fp2line1 = -1, m_fp2line2 = -1, m_fp2line3 = -1, m_fp2line4 = -1;
    int m_popage = -1;
    int m_copy = -1;
    int m_copyint = 0;
    int m_flowunit = -1;
    int m_heatunit = -1;

protected:
    CLcdFlowSysPage(UINT idTemplate, const Layout& layout);

private:
    const Layout& m_layout;
};
