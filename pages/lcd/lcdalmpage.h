// The alarm page "报警参数" of the LCD instruments: N alarm contacts behind
// select register 55, each with its input (56), alarm type (57), alarm value
// (58-59) and hysteresis (60-61). "读取" selects each contact and reads its
// window; "写入" sends each contact's select and window in one request.
// The page classes differ only in N, their template and their lists.
#pragma once

#include <algorithm>
#include <vector>

#include "pages/common/listtable.h"
#include "pages/common/regpage.h"
#include "platform/cstring.h"
#include "platform/ddx.h"

// The controls of the contacts' fields, contact 0's first (the flow and XJ alarm pages put
// theirs on the same ones).
struct CLcdAlarmControls {
    enum {
        kChanCtrl = 1257,   // "输入通道" lists, one per contact
        kTypeCtrl = 1263,   // "报警类型" lists
        kValueCtrl = 1269,  // "报警值" edits
        kBandCtrl = 1275,   // "报警回差" edits
    };
};

template <int N>
class CLcdAlmPage : public CRegPage, public CLcdAlarmControls {
public:
    static constexpr int kContacts = N;
    enum {
        kSelectReg = 55,
        kWindow = 6,
    };

    float m_almband[N] = {};
    int m_almchan[N];
    int m_almtype[N];
    float m_almvalue[N] = {};

    void DescribeExchange(CPagePlan& plan) override {
        plan.Loop(N, [this](CPagePlan& item, int i) {
            CRegBlock& w = item.SelectWindow(kSelectReg, kWindow, i);
            if (m_bChanShown) {
                CRegField& chan = w.List(56, m_almchan[i], "almchan", ContactLabel(i, "输入通道"), kChanCtrl + i);
                if (const CListTable* entries = ChanEntries(i)) chan.Entries(*entries);
            } else {
                w.Byte(56, m_almchan[i], "almchan", ContactLabel(i, "输入通道"), 0);  // kept in the page, never shown
            }
            CRegField& type = w.List(57, m_almtype[i], "almtype", ContactLabel(i, "报警类型"), kTypeCtrl + i);
            if (const CListTable* entries = TypeEntries(i)) type.Entries(*entries);
            w.Float(58, m_almvalue[i], "almvalue", ContactLabel(i, "报警值"), kValueCtrl + i);
            w.Float(60, m_almband[i], "almband", ContactLabel(i, "报警回差"), kBandCtrl + i);
        });
    }

protected:
    // column: heading of a contact's column with %d for its number ("触点%d"), a string literal.
    // Without a shown input the contacts' inputs start at 0 and travel unchanged.
    CLcdAlmPage(UINT idd, const char* column, bool chanShown = true)
        : CRegPage(idd), m_bChanShown(chanShown), m_column(column) {
        m_nModelReg = 39;
        m_nModelMode = 1;
        m_bShowAfterFailedRead = true;  // contacts read before a failure show their new values
        for (int i = 0; i < N; ++i) {
            m_almchan[i] = chanShown ? -1 : 0;
            m_almtype[i] = -1;
        }
    }

    // The entries contact i's "输入通道" and "报警类型" lists show (none: the page's template
    // gives them).
    virtual const CListTable* ChanEntries(int) const { return nullptr; }
    virtual const CListTable* TypeEntries(int) const { return nullptr; }

    // Rows in the order hysteresis, input, type, value, each for all contacts.
    void DoDataExchange(CDataExchange* pDX) override {
        CPropertyPage::DoDataExchange(pDX);
        CPagePlan plan(CPagePlan::kRead);
        DescribeExchange(plan);
        std::vector<const CRegField*> fields;
        plan.ForEachField([&fields](const CRegField& f) { fields.push_back(&f); });
        auto row = [](const CRegField* f) { return f->Register() == 60 ? 0 : f->Register() - 55; };
        std::stable_sort(fields.begin(), fields.end(),
                         [&row](const CRegField* a, const CRegField* b) { return row(a) < row(b); });
        for (const CRegField* f : fields) f->Exchange(pDX, &this->Snapshot());
    }

private:
    // A field of contact i, named under the contact's column heading ("触点1" "输入通道"), as
    // the grid shows it.
    CItemLabel ContactLabel(int i, const char* name) const { return ItemLabel(m_column, i + 1, name); }

    bool m_bChanShown;
    const char* m_column;  // the contacts' column heading, %d for the number
};
