// Input-channel page (dialog 430) of the XT00 recorder. The
// sheet holds three: analog (32 channels), digital (12) and custom (100)
// inputs. Each keeps a store of 100 channel records and shows six of them at
// a time in six columns; group buttons choose the six. Each channel is
// reached through the channel select register 30 and its four alarms through
// the alarm select register 64 behind it.
#pragma once

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/tabsection.h"
#include "pages/common/listtable.h"
#include "pages/common/regpage.h"
#include "pages/common/shownrecord.h"
#include "platform/colorbutton.h"
#include "platform/combobox.h"

// One channel of the store.
struct XB00NChanRec {
    CString ChanName;  // 24 bytes travel
    CString UnitName;  // 10 bytes travel
    int SType = -1;
    int point = 0;
    int FilterK = 0;
    int CutOff = 0;  // tenths of a percent
    int red = 0, green = 0, blue = 0;
    int AlmType[4] = {-1, -1, -1, -1};
    int AlmDO[4] = {-1, -1, -1, -1};
    float AlmValue[4] = {};
    float AlmDBand[4] = {};
    float k = 0.0f;
    float b = 0.0f;
    float Range = 0.0f;
    float Low = 0.0f;
};

class CJlyXB00NAiDlg : public CRegPage {
public:
    enum { IDD = 430 };
    enum { kColumns = 6, kAlarms = 4, kStore = 100, kGroups = 17 };
    enum { kTagBytes = 24, kUnitBytes = 10 };
    // What the names hold at most in the file (bytes, cut at a whole character).
    enum { kFileTagBytes = 26, kFileUnitBytes = 10 };
    enum {
        kReadAllId = 1087,
        kWriteAllId = 1022,
        kReadGroupId = 1088,
        kWriteGroupId = 2067,
        kCopyId = 1033,
        kPasteId = 1495,
    };
    // The colour pickers' ids, by column (the other columns' are in sixchanids.h).
    static constexpr int kColorIds[kColumns] = {2059, 2068, 2069, 2070, 2071, 2072};

    CJlyXB00NAiDlg();
    ~CJlyXB00NAiDlg() override;

    static DlgTemplate Template(const CPageFields& f);

    // Control ids of column c (alarm rows: alarm a); every column's are in sixchanids.h.
    static int HeadId(int c);
    static int TagId(int c);
    static int TypeId(int c);
    static int UnitId(int c);
    static int LowId(int c);
    static int RangeId(int c);
    static int FilterId(int c);
    static int CutOffId(int c);
    static int AccumId(int c);
    static int ColorId(int c);
    static int AlmValueId(int c, int a);
    static int AlmDOId(int c, int a);
    static int GroupButtonId(int g);

    // Signal types of a kind (0 analog, 1 digital, other custom).
    static const CListTable& SignalTypes(int kind);
    static const CListTable kUnits;

    // Channels first .. first+count-1 (as far as the page has them), in the direction of plan.
    void DescribeExchange(CPagePlan& plan) override;
    // Every channel the file holds (the store up to the kind's count).
    void DescribeFile(CPagePlan& plan) override;

    void OnRead() override { OnReadAll(); }
    void OnWrite() override { OnWriteAll(); }
    void OnReadAll();
    void OnWriteAll();
    void OnReadGroup();
    void OnWriteGroup();
    void OnCopy();
    void OnPaste();
    void SelectGroup(int g);
    void OnGroupButton(UINT id);
    // Guarded exchanges: the model check, the buttons disabled while the records travel. A read
    // shows what arrived also after a failure; a write takes the shown group into the store and
    // refuses what cannot go out before any request.
    void ReadChannels(int first, int count);
    void WriteChannels(int first, int count);

    // The section of the page's kind ("[AI Config]", "[DI Config]", "[HMI_Chan Config]") with a
    // block per channel. A load accepts only its own kind's section and shows the current group
    // again.
    CTabSection DescribeAiSection();
    static const char* SectionLine(int kind);

    // Shows group g afresh from its channels; columns past the channels there are show cleared
    // values, disabled.
    void ShowGroup(int g);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nKind = 0;
    int m_nChanCount = kStore;
    int m_nDoCount = 24;
    int m_nChanSelReg = 30;
    int m_nAlmSelReg = 64;

    CColorButton m_btnColor[kColumns];
    CComboBox m_cbType[kColumns];
    CComboBox m_cbAlmDO[kColumns][kAlarms];

    int m_nCurGroup = 0;
    int m_nCopiedGroup = -1;
    XB00NChanRec m_chan[kStore];
    // The group's six channels are the records shown (record of channel n: n / 6).
    CShownRecord m_shown{m_nCurGroup};

    DECLARE_MESSAGE_MAP()

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nFirst = 0;  // channels of the exchange being described
    int m_nCount = 0;

private:
    int SelectValue(int n) const;
    int FileChannels() const;
    bool Active(int n) const { return n < m_nChanCount && n < kStore; }
    // Channel n's fields on record r (an inactive column's cleared values stand on a record of
    // no channel).
    void DescribeChannel(CPagePlan& item, int n, XB00NChanRec& r);

    bool m_bCreated = false;
};
