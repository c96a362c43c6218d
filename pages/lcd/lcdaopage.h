// The output page "输出参数" of the LCD instruments: up to N analog outputs
// behind select register 62, each with the quantity it carries (63), its
// signal (64) and its range, lower (65-66) and upper value (67-68); another
// instrument may keep the same window behind another select register. "读取"
// selects each output and reads its window; "写入" sends each output's
// select and window in one request. The page classes differ in N, their
// template and their lists.
#pragma once

#include <algorithm>
#include <vector>

#include "pages/common/regpage.h"
#include "pages/lcd/lcdgridlists.h"
#include "platform/cstring.h"
#include "platform/ddx.h"
#include "platform/dlgtemplate.h"

class CPageFields;

// The template of an output page: "输出参数", the outputs side by side (lcdaopage_rc.cpp).
DlgTemplate LcdAoPageTemplate(const CPageFields& f, int outputs);

// The controls of output i's fields (the flow and XJ output pages put theirs on the same ones).
struct CLcdOutputControls {
    static int SignalCtrl(int i) { return 1286 + i; }     // "输入通道" lists
    static int TypeCtrl(int i) { return 1282 + i; }       // "输出类型" lists
    static int LowCtrl(int i) { return 1290 + 2 * i; }    // "变送量程下限" edits
    static int RangeCtrl(int i) { return 1291 + 2 * i; }  // "变送量程上限" edits
};

template <int N>
class CLcdAoPage : public CRegPage, public CLcdOutputControls {
public:
    static constexpr int kOutputs = N;
    enum { kSelectReg = 62, kWindow = 6 };

    int m_signal[N];
    int m_type[N];
    float m_outlow[N] = {};
    float m_outrange[N] = {};

    // The page's template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f) { return LcdAoPageTemplate(f, N); }

    void DescribeExchange(CPagePlan& plan) override { DescribeOutputs(plan, OutputCount()); }
    // Every output the page keeps, those the instrument lacks too.
    void DescribeFile(CPagePlan& plan) override { DescribeOutputs(plan, N); }

protected:
    // Outputs 0..outputs-1, one item each.
    void DescribeOutputs(CPagePlan& plan, int outputs) {
        plan.Loop(outputs, [this](CPagePlan& item, int i) {
            const int sel = m_nSelectReg;
            CRegBlock& w = item.SelectWindow(sel, kWindow, i);
            CRegField& signal = w.List(sel + 1, m_signal[i], "signal", OutputLabel(i, "输入通道"), SignalCtrl(i));
            if (const CListTable* entries = SignalEntries(i)) signal.Entries(*entries);
            w.List(sel + 2, m_type[i], "type", OutputLabel(i, "输出类型"), TypeCtrl(i)).Entries(kLcdOutputTypeList);
            w.Float(sel + 3, m_outlow[i], "outlow", OutputLabel(i, "变送量程下限"), LowCtrl(i));
            w.Float(sel + 5, m_outrange[i], "outrange", OutputLabel(i, "变送量程上限"), RangeCtrl(i));
        });
    }

    explicit CLcdAoPage(UINT idd, int selectReg = kSelectReg) : CRegPage(idd), m_nSelectReg(selectReg) {
        m_nModelReg = 39;
        m_nModelMode = 1;
        m_bShowAfterFailedRead = true;  // outputs read before a failure show their new values
        for (int i = 0; i < N; ++i) {
            m_signal[i] = -1;
            m_type[i] = -1;
        }
    }

    // The entries output i's "输入通道" list shows (none: the page's template gives them).
    virtual const CListTable* SignalEntries(int) const { return nullptr; }

    // The outputs the instrument has (all N unless a page says otherwise).
    virtual int OutputCount() const { return N; }

    // Rows in the order input, type, lower value, upper value, each for all outputs.
    void DoDataExchange(CDataExchange* pDX) override {
        CPropertyPage::DoDataExchange(pDX);
        CPagePlan plan(CPagePlan::kRead);
        DescribeExchange(plan);
        std::vector<const CRegField*> fields;
        plan.ForEachField([&fields](const CRegField& f) { fields.push_back(&f); });
        std::stable_sort(fields.begin(), fields.end(),
                         [](const CRegField* a, const CRegField* b) { return a->Register() < b->Register(); });
        for (const CRegField* f : fields) f->Exchange(pDX, &this->Snapshot());
    }

private:
    // A field of output i, named under the output's column heading ("输出1" "输入通道"), as the
    // grid shows it.
    static CItemLabel OutputLabel(int i, const char* name) { return ItemLabel("输出%d", i + 1, name); }

    int m_nSelectReg;
};
