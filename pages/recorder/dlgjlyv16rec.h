// Record page "记录组态" (dialog 345) of the V16, ultra-thin and large
// recorders (model indices 32-39, 42, 44-52, 56, 58): loop or single
// recording, interval and data, the triggers (manual, power-on, alarm,
// relay, timer) and the time window, in one block of 15 registers whose
// base, lists and alarm-channel naming depend on the model. The page also
// owns its configuration-file sections: "[Record Config]" (key=value) and,
// on the XT00 (58), "[REC Config]" (tab-separated).
#pragma once

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/kvlayout.h"
#include "cfgfile/tabsection.h"
#include "pages/common/regpage.h"
#include "platform/combobox.h"

class CDlgJlyV16Rec : public CRegPage {
public:
    enum { IDD = 345 };
    enum {
        kRecMode = 1570,
        kRecCond = 1571,
        kRecInt = 1312,
        kRecData = 1315,
        kRecMan = 1307,
        kPowerOnRec = 1316,
        kAlmNum = 1308,
        kRelay = 1310,
        kAlmChan = 1578,
        kStartHour = 1572,
        kStartMinute = 1573,
        kStartSecond = 1574,
        kEndHour = 1575,
        kEndMinute = 1576,
        kEndSecond = 1577,
    };

    CDlgJlyV16Rec();
    ~CDlgJlyV16Rec() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, as for the first recorder; OnInitDialog puts the model's channel,
    // alarm-kind and relay entries.
    static DlgTemplate Template(const CPageFields& f);

    // "读取" and "写入": the model check, then the block.
    void OnRead() override;
    void OnWrite() override;
    // The block: a failed read changes nothing; a write takes the controls first and refuses
    // what cannot go out (a list never chosen, a channel text that names no channel).
    void ReadRecord();
    void WriteRecord();

    // The alarm-trigger channel number of m_RecAlmChan: the 0-based channel of "通道N", or on
    // the XT00 the channel-code number; negative when the text names no channel.
    int GetRecAlmChan() const;
    // m_RecAlmChan from a channel number. A number that no text names (a negative one, or on
    // the XT00 one that is no channel code) shows as an empty text and is kept while the text
    // stays empty: files carry it again, and it goes out again as it came, a negative one only
    // when the instrument gave it (from a file it names no channel and stops the write).
    void SetRecAlmChan(int number);

    // "[Record Config]" of the other recorders' files, and the XT00's tab section "[REC Config]",
    // as descriptions.
    void DescribeRecordSection(CKvLayout& layout);
    CTabSection DescribeRecordTabSection();

    // Register base, channel entries and relay entries by type (0 channels: channel codes);
    // those of the first recorder for a type without a record page.
    static int RegBaseOf(const TypeRow& type);
    static int ChannelCountOf(const TypeRow& type);
    static int RelayCountOf(const TypeRow& type);

    int m_RecCond = -1;
    int m_RecAlmNum = -1;
    int m_RecData = -1;
    int m_PowerOnRec = -1;
    int m_EndHour = -1;
    int m_EndMinute = -1;
    int m_EndSecond = -1;
    int m_RecInt = -1;
    int m_RecMan = -1;
    int m_RecMode = -1;
    int m_RecRelay = -1;
    int m_StartHour = -1;
    int m_StartMinute = -1;
    int m_StartSecond = -1;
    CString m_RecAlmChan;
    CComboBox m_cbAlmChan;
    CComboBox m_cbAlmNum;
    CComboBox m_cbRelay;
    int m_nRegBase = 62;  // set by OnInitDialog by type

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The XT00 names channels by code and numbers its alarm kinds.
    bool NamesChannelsByCode() const;
    // From a file: a text other than the one shown drops the number beside it; a number goes
    // out as the text gives it, or as read where it is the number the read left.
    void SetChannelText(const CString& text);
    void LoadChannel(int number);

    // The text naming channel number; empty when none does.
    CString ChannelText(int number) const;

    int m_nAlmChanReg = -1;  // register 6 as it travels; beside an empty text, a number no text names
};
