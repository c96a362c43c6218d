// The output pages of the patrol meters: N analog outputs behind select
// register 74, each with its transmit mode (75), the input it follows, its
// decimal point, an output zero and ratio shift and the transmitted range;
// a type whose window carries the output signal holds it in register 76 and
// the rest one register later. "读取" selects each output and reads its
// window; "写入" sends each output's select and window in one request.
#pragma once

#include <vector>

#include "pages/common/itemlabel.h"
#include "pages/common/regpage.h"
#include "pages/led/xjlists.h"
#include "platform/button.h"
#include "platform/ddx.h"

class CPageFields;
struct DlgTemplate;
struct LcdGridRow;

template <int N>
class CXjAoPage : public CRegPage {
public:
    static constexpr int kOutputs = N;
    enum { kSelectReg = 74, kWindow = 11, kReadButton = 1087, kWriteButton = 1022 };

    // Controls of output i (0-based).
    static int TypeCtrl(int i) { return 1202 + 6 * i; }
    static int SignalCtrl(int i) { return i == 0 ? 1196 : 1197 + 6 * i; }
    static int PointCtrl(int i) { return 1245 + i; }
    static int OutbCtrl(int i) { return i == 0 ? 1197 : 1198 + 6 * i; }
    static int OutkCtrl(int i) { return i == 0 ? 1198 : 1199 + 6 * i; }
    static int OutlowCtrl(int i) { return i == 0 ? 1199 : 1200 + 6 * i; }
    static int OutrangeCtrl(int i) { return i == 0 ? 1200 : 1201 + 6 * i; }

    int m_type[N];
    int m_signal[N];
    int m_enable[N];  // the output's decimal point (file key "enable")
    float m_outb[N] = {};
    float m_outk[N] = {};
    float m_outlow[N] = {};
    float m_outrange[N] = {};

    CButton m_btnRead;
    CButton m_btnWrite;

    void DescribeExchange(CPagePlan& plan) override {
        const bool outType = HasOutType();
        const int s = outType ? 1 : 0;  // registers after the output signal lie one later
        plan.Loop(N, [this, outType, s](CPagePlan& item, int i) {
            auto label = [this, i](const char* row) { return ItemLabel(m_pszColumn, i + 1, row); };
            CRegBlock& w = item.SelectWindow(kSelectReg, kWindow + s, i);
            w.List(75, m_type[i], "type", label("变送方式"), TypeCtrl(i)).Entries(*m_pModes);
            if (outType) DescribeOutType(w, 76, i);
            w.List(76 + s, m_signal[i], "signal", label("输入通道"), SignalCtrl(i)).Entries(*m_pInputs);
            w.List(77 + s, m_enable[i], "enable", label("小数点"), PointCtrl(i)).Entries(kDecimalPointList);
            w.Float(78 + s, m_outb[i], "outb", label("输出迁移零点"), OutbCtrl(i));
            w.Float(80 + s, m_outk[i], "outk", label("输出迁移比例"), OutkCtrl(i));
            w.Float(82 + s, m_outlow[i], "outlow", label("变送量程下限"), OutlowCtrl(i));
            w.Float(84 + s, m_outrange[i], "outrange", label("变送量程上限"), OutrangeCtrl(i));
        });
    }

protected:
    // column: the heading of an output's column with %d for its number ("输出%d"); modes and
    // inputs: the entries of the transmit-mode and input lists.
    CXjAoPage(UINT idd, const char* column, const CListTable& modes, const CListTable& inputs)
        : CRegPage(idd), m_pszColumn(column), m_pModes(&modes), m_pInputs(&inputs) {
        m_nModelReg = 29;
        m_nModelMode = 1;
        m_bShowAfterFailedRead = true;  // outputs read before a failure show their new values
        m_lockButtons = {kReadButton, kWriteButton};
        for (int i = 0; i < N; ++i) {
            m_type[i] = -1;
            m_signal[i] = -1;
            m_enable[i] = -1;
        }
    }

    // Whether the window of the selected type carries the output signal.
    virtual bool HasOutType() const { return false; }
    // The output signal of output i in register reg.
    virtual void DescribeOutType(CRegBlock& /*window*/, int /*reg*/, int /*i*/) {}

    // The template: one column per output under the item its fields are named under ("输出1"), in
    // bands of perBand columns; rows "变送方式", "输入通道", "小数点", the output shifts, the
    // transmitted range and the rows more; "读取" and "写入".
    static DlgTemplate GridTemplate(const CPageFields& f, const char* caption, int perBand, int cellWidth,
                                    std::vector<LcdGridRow> more);

    void DoDataExchange(CDataExchange* pDX) override {
        CRegPage::DoDataExchange(pDX);
        DDX_Control(pDX, kReadButton, m_btnRead);
        DDX_Control(pDX, kWriteButton, m_btnWrite);
    }

    const char* m_pszColumn;
    const CListTable* m_pModes;
    const CListTable* m_pInputs;
};
