// A system page "系统参数" of the LCD series: the cold-junction trim, the
// instrument's bus address and baud rate and, by type, printer, printing
// interval and start time, alarm printing, record interval, channel names
// and units, in one block of holding registers from 74, read with one
// function-3 request and written with one function-16 request; the model id
// is checked in register 39. Each page lists its fields in the order its
// data exchange takes them.
#pragma once

#include <vector>

#include "pages/common/listtable.h"
#include "pages/common/regpage.h"
#include "platform/dlgtemplate.h"

class CPageFields;

// Entries of the system pages' lists (unsorted: the index is the code).
extern const CListTable kLcdSysPrinterList;  // "无", "AS", "TS"
extern const CListTable kLcdSysRecordList;   // "1s" to "240s"
extern const CListTable kLcdSysHourList;     // "0" to "23"
extern const CListTable kLcdSysMinuteList;   // "0" to "59"

class CLcdSysPage : public CRegPage {
public:
    static constexpr int kFirstReg = 74;

    // Controls of the dialogs.
    enum Control {
        kColdB = 1300,
        kColdK = 1301,
        kAddr = 1302,
        kBaud = 1303,
        kPrinter = 1304,
        kPrintInt = 1305,
        kAlmPrint = 1306,
        kChanName1 = 1308,
        kChanName3 = 1309,
        kChanName2 = 1310,
        kChanName4 = 1311,
        kRecInt = 1312,
        kStartHour = 1313,    // the volume meter's: 1315
        kStartMinute = 1314,  // the volume meter's: 1316
        kChanName4Label = 1716,
    };

    // The dialogs with a printer: what their last row of fields holds.
    enum Variant {
        kRecorder,   // the names of channels 3 and 4 (dialog 225)
        kRegulator,  // no such row (dialog 236)
        kVolume,     // the volume and mass units; the start time on 1315 and 1316 (dialog 272)
    };
    // Two columns of the page's fields, their labels and lists from the description.
    static DlgTemplate SysTemplate(const CPageFields& f, Variant variant);
    // The NU00's dialog: address, baud rate and channel-1 name, one below the other.
    static DlgTemplate SmallTemplate(const CPageFields& f);
    // The entries of a channel-name list: "1路" (or "2路" .. "4路") and the names after it, the
    // regulators' with "给定" and "阀位".
    static const CListTable& ChannelNames(int channel, bool regulator);
    static std::vector<CString> ChannelNameItems(int channel, bool regulator);
    // "0" to "count-1".
    static std::vector<CString> NumberItems(int count);

    float m_coldb = 0.0f;
    float m_coldk = 0.0f;
    int m_addr = 0;
    int m_baud = -1;
    int m_channame1 = -1;

protected:
    // regCount: registers 74 .. 74+regCount-1.
    CLcdSysPage(UINT idTemplate, int regCount);

    // The page's one block.
    CRegBlock& SysBlock(CPagePlan& plan) const { return plan.Block(kFirstReg, m_nRegCount); }

private:
    int m_nRegCount;
};
