// Base of the flow meters' alarm pages "报警参数": each contact behind
// select register 60 in the window 61..66: the input it watches, the alarm
// type, the limit and the hysteresis.
#pragma once

#include <algorithm>

#include "pages/common/itemlabel.h"
#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"
#include "resources/lcdchannelgrid.h"

template <int N>
class CFlowAlmPage : public CFlowPage {
public:
    static constexpr int kContacts = N;
    static constexpr int kSelectReg = 60;
    static constexpr int kWindow = 6;  // 61..66

    // Controls of contact c (0-based).
    static int ChanCtrl(int c) { return 1257 + c; }
    static int TypeCtrl(int c) { return 1263 + c; }
    static int ValueCtrl(int c) { return 1269 + c; }
    static int BandCtrl(int c) { return 1275 + c; }

    // The page's template: the contacts in bands of three at most, its lists' entries taken from
    // the description.
    static DlgTemplate Template(const CPageFields& f) {
        return LcdAlarmGridTemplate(f, {.columns = N, .perBand = std::min(N, 3), .cellWidth = 90});
    }

    void DescribeExchange(CPagePlan& plan) override {
        plan.Loop(N, [this](CPagePlan& item, int c) {
            CRegBlock& w = item.SelectWindow(kSelectReg, kWindow, c);
            const int n = c + 1;
            w.List(61, m_almchan[c], "almchan", ItemLabel("触点%d", n, "输入通道"), ChanCtrl(c))
                .Entries(InputEntries());
            w.List(62, m_almtype[c], "almtype", ItemLabel("触点%d", n, "报警类型"), TypeCtrl(c))
                .Entries(TypeEntries());
            w.Float(63, m_almvalue[c], "almvalue", ItemLabel("触点%d", n, "报警值"), ValueCtrl(c));
            w.Float(65, m_almband[c], "almband", ItemLabel("触点%d", n, "报警回差"), BandCtrl(c));
        });
    }

    // The entries of the "输入通道" lists (the meter's inputs) and of the "报警类型" lists.
    virtual const CListTable& InputEntries() const = 0;
    virtual const CListTable& TypeEntries() const = 0;

    // One element per contact; the configuration file carries them in "[ALM Config]", one
    // block per contact, under the member's name. Lists hold the code (-1 nothing chosen).
    int m_almchan[N];
    int m_almtype[N];
    float m_almvalue[N];
    float m_almband[N];

protected:
    explicit CFlowAlmPage(UINT idTemplate) : CFlowPage(idTemplate) {
        for (int c = 0; c < N; ++c) {
            m_almchan[c] = m_almtype[c] = -1;
            m_almvalue[c] = m_almband[c] = 0.0f;
        }
        m_bShowAfterFailedRead = true;  // the contacts read before a failure are shown
    }
};
