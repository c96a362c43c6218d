// Base of the flow meters' output pages "输出参数": each retransmission
// output behind select register 67 in the window 68..77: the value it
// carries, its signal type, the range mapped onto the span and the trim.
#pragma once

#include "pages/common/itemlabel.h"
#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"
#include "pages/lcd/lcdgridlists.h"

class CPageFields;

// The template of an output page of n outputs (flowaopage_rc.cpp): the LCD output rows, 70 wide,
// and the trim below them where the page shows it.
DlgTemplate FlowOutputTemplate(const CPageFields& f, int outputs);

template <int N>
class CFlowAoPage : public CFlowPage {
public:
    static constexpr int kOutputs = N;
    static constexpr int kSelectReg = 67;
    static constexpr int kWindow = 10;  // 68..77

    // Controls of output o (0-based).
    static int SignalCtrl(int o) { return 1286 + o; }
    static int TypeCtrl(int o) { return 1282 + o; }
    static int OutLowCtrl(int o) { return 1290 + 2 * o; }
    static int OutRangeCtrl(int o) { return 1291 + 2 * o; }
    static int BCtrl(int o) { return 1298 + 2 * o; }
    static int KCtrl(int o) { return 1299 + 2 * o; }

    // The page's template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f) { return FlowOutputTemplate(f, N); }

    void DescribeExchange(CPagePlan& plan) override {
        plan.Loop(N, [this](CPagePlan& item, int o) {
            CRegBlock& w = item.SelectWindow(kSelectReg, kWindow, o);
            const int n = o + 1;
            w.List(68, m_signal[o], "signal", ItemLabel("输出%d", n, "输入通道"), SignalCtrl(o))
                .Entries(InputEntries());
            w.List(69, m_type[o], "type", ItemLabel("输出%d", n, "输出类型"), TypeCtrl(o))
                .Entries(kLcdOutputTypeList);
            w.Float(70, m_outlow[o], "outlow", ItemLabel("输出%d", n, "变送量程下限"), OutLowCtrl(o));
            w.Float(72, m_outrange[o], "outrange", ItemLabel("输出%d", n, "变送量程上限"), OutRangeCtrl(o));
            w.Float(74, m_b[o], "b", ItemLabel("输出%d", n, "变送迁移零点"), BCtrl(o));
            w.Float(76, m_k[o], "k", ItemLabel("输出%d", n, "变送迁移比例"), KCtrl(o));
        });
    }

    // The entries of the "输入通道" lists: the meter's inputs.
    virtual const CListTable& InputEntries() const = 0;

    // One element per output; the configuration file carries them in "[AO Config]", one block
    // per output, under the member's name. Lists hold the code (-1 nothing chosen).
    int m_signal[N];
    int m_type[N];
    float m_outlow[N];
    float m_outrange[N];
    float m_b[N];
    float m_k[N];

protected:
    explicit CFlowAoPage(UINT idTemplate) : CFlowPage(idTemplate) {
        for (int o = 0; o < N; ++o) {
            m_signal[o] = m_type[o] = -1;
            m_outlow[o] = m_outrange[o] = m_b[o] = m_k[o] = 0.0f;
        }
        m_bShowAfterFailedRead = true;  // the outputs read before a failure are shown
    }
};
