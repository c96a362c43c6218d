// Base of the flow meters' system pages "系统参数": one block 78..98, read
// with one function-3 request and written with one function-16 request.
// Register 93 is the fourth channel's name on the four-channel meters and
// reserved (written as 0) on the three-channel meter; the screen lines are
// nibble sets, line 1 in the top nibble. A page may leave the cold-junction
// trims, printing, start time and record interval without controls: they go
// back as last read (before any read as their defaults, an enumeration as 0xFF).
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"

class CPageFields;

class CFlowSysPage : public CFlowPage {
public:
    static constexpr int kFirstReg = 78;
    static constexpr int kRegs = 21;  // 78..98

    // Controls besides those of the LCD system dialogs (CLcdSysPage::Control).
    enum Control {
        kAutoPage = 1307,
        kPoPage = 1320,
        kCopy = 1321,
        kChanName4 = 1325,
        kStartHour = 1326,
        kStartMinute = 1327,
    };

    void DescribeExchange(CPagePlan& plan) override;

    // The page's template, its labels and lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // Entries of channel n's name list (1-based).
    static const CListTable& ChannelNameList(int n);
    // Entries of every screen line's list.
    virtual const CListTable& ScreenLines() const = 0;

    // The configuration file carries them in "[Sys Config]" under the member's name.
    int m_addr = 0;
    int m_baud = -1;
    float m_coldb = 0.0f;
    float m_coldk = 0.0f;
    int m_printer = -1;
    int m_printint = 0;
    int m_almprint = -1;
    int m_recint = -1;
    int m_channame1 = -1;
    int m_channame2 = -1;
    int m_channame3 = -1;
    int m_autopage = -1;
    int m_fp1line1 = -1, m_fp1line2 = -1, m_fp1line3 = -1, m_fp1line4 = -1;
    int m_fp2line1 = -1, m_fp2line2 = -1, m_fp2line3 = -1, m_fp2line4 = -1;
    int m_popage = -1;
    int m_copy = -1;
    int m_starthour = -1;
    int m_startminute = -1;

protected:
    // channame4: the fourth channel's name member, nullptr where register 93 is reserved.
    // printingShown: whether the trims, printing, start time and record interval have controls.
    CFlowSysPage(UINT idTemplate, int* channame4, bool printingShown = true);

private:
    int* m_pChanName4;
    bool m_bPrintingShown;
};
