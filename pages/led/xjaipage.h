// The input pages of the patrol meters: one column per input channel, each
// channel behind select register 42 with its parameters in registers 43 to
// 65. "读取" selects each channel and reads its window; "写入" sends each
// channel's select and window in one request. A page may add a second
// window of its own per channel (DescribeChannelAlarms). The page classes
// differ in their columns, first channel, caption and signal list.
#pragma once

#include <vector>

#include "pages/common/itemlabel.h"
#include "pages/common/regpage.h"
#include "pages/led/xjlists.h"
#include "platform/button.h"
#include "platform/ddx.h"

class CPageFields;
struct DlgTemplate;

// A row of an input page's template: the control of column k (0-based). The row is titled
// with its fields' name ("信号类型" of "通道3信号类型").
struct XjGridRow {
    int (*ctrl)(int k);
};

template <int N>
class CXjAiPage : public CRegPage {
public:
    static constexpr int kColumns = N;
    enum { kSelectReg = 42, kWindow = 23, kReadButton = 1087, kWriteButton = 1022 };

    // Controls of column k (0-based) in the rows of the channel window.
    static int GridCtrl(int k, int first, int row) { return k == 0 ? first : 1196 + row + 13 * (k - 1); }
    static int SignalCtrl(int k) { return GridCtrl(k, 1190, 0); }
    static int PointCtrl(int k) { return GridCtrl(k, 1191, 1); }
    static int UnitCtrl(int k) { return GridCtrl(k, 1183, 2); }
    static int AlgCtrl(int k) { return GridCtrl(k, 1184, 3); }
    static int FilterCtrl(int k) { return GridCtrl(k, 1185, 4); }
    static int BrkdisCtrl(int k) { return GridCtrl(k, 1186, 5); }
    static int PbCtrl(int k) { return GridCtrl(k, 1192, 6); }
    static int PkCtrl(int k) { return GridCtrl(k, 1193, 7); }
    static int GalowCtrl(int k) { return GridCtrl(k, 1187, 8); }
    static int GahighCtrl(int k) { return GridCtrl(k, 1188, 9); }
    static int LowCtrl(int k) { return GridCtrl(k, 1194, 10); }
    static int RangeCtrl(int k) { return GridCtrl(k, 1195, 11); }
    static int CutoffCtrl(int k) { return GridCtrl(k, 1189, 12); }
    static int AokCtrl(int k) { return 1287 + k; }
    static int EnableCtrl(int k) { return 1099 + k; }

    int m_enable[N];
    int m_signal[N];
    int m_point[N];
    int m_unit[N];
    int m_alg[N];
    int m_filter[N] = {};
    int m_brkdis[N];
    float m_pb[N] = {};
    float m_pk[N] = {};
    float m_galow[N] = {};
    float m_gahigh[N] = {};
    float m_low[N] = {};
    float m_range[N] = {};
    float m_aok[N] = {};
    float m_cutoff[N] = {};

    CButton m_btnRead;
    CButton m_btnWrite;

    void DescribeExchange(CPagePlan& plan) override {
        plan.Loop(N, [this](CPagePlan& item, int k) {
            const int c = m_nFirstChannel + k;  // the instrument counts channels from 0
            auto label = [c](const char* row) { return ItemLabel("通道%d", c + 1, row); };
            CRegBlock& w = item.SelectWindow(kSelectReg, kWindow, c);
            DescribeWindowFailure(w);
            w.List(43, m_enable[k], "enable", label("通道开关"), EnableCtrl(k)).Entries(kXjSwitchList);
            w.List(44, m_signal[k], "signal", label("信号类型"), SignalCtrl(k)).Entries(*m_pSignals);
            w.List(45, m_point[k], "point", label("小数点"), PointCtrl(k)).Entries(kDecimalPointList);
            w.List(46, m_unit[k], "unit", label("单位"), UnitCtrl(k)).Entries(kLedUnitList);
            w.List(47, m_alg[k], "alg", label("闪烁报警"), AlgCtrl(k)).Entries(kYesNoList);
            w.Byte(48, m_filter[k], "filter", label("滤波系数"), FilterCtrl(k));
            w.List(49, m_brkdis[k], "brkdis", label("断线显示值"), BrkdisCtrl(k)).Entries(kBreakDisplayList);
            w.Float(50, m_pb[k], "pb", label("输入迁移零点"), PbCtrl(k));
            w.Float(52, m_pk[k], "pk", label("输入迁移比例"), PkCtrl(k));
            w.Float(54, m_galow[k], "galow", label("闪烁报警下限"), GalowCtrl(k));
            w.Float(56, m_gahigh[k], "gahigh", label("闪烁报警上限"), GahighCtrl(k));
            w.Float(58, m_low[k], "low", label("测量量程下限"), LowCtrl(k));
            w.Float(60, m_range[k], "range", label("测量量程上限"), RangeCtrl(k));
            w.Float(62, m_aok[k], "aok", label("变送平均系数"), AokCtrl(k));
            w.Float(64, m_cutoff[k], "cutoff", label("小信号切除"), CutoffCtrl(k));
            DescribeChannelAlarms(item, k, c);
        });
    }

protected:
    // firstChannel: the instrument's number (from 0) of the first column's channel; signals:
    // the entries of the signal-type lists.
    CXjAiPage(UINT idd, int firstChannel, const CListTable& signals)
        : CRegPage(idd), m_nFirstChannel(firstChannel), m_pSignals(&signals) {
        m_nModelReg = 29;
        m_nModelMode = 1;
        m_bShowAfterFailedRead = true;  // channels read before a failure show their new values
        m_lockButtons = {kReadButton, kWriteButton};
        for (int k = 0; k < N; ++k) {
            m_enable[k] = -1;
            m_signal[k] = -1;
            m_point[k] = -1;
            m_unit[k] = -1;
            m_alg[k] = -1;
            m_brkdis[k] = -1;
        }
    }

    // The template: one column per channel headed by the channel its fields are named under
    // ("通道1" ...), one row per parameter, "％" beside the last small-signal cut-off, on the
    // 8-channel pages the two alarms of each channel in a group of their own, and "读取" and
    // "写入" below. alarms: the rows of that group.
    static DlgTemplate GridTemplate(const CPageFields& f, const char* caption,
                                    const std::vector<XjGridRow>& alarms = {});

    // Steps of column k (channel c) after its channel window.
    virtual void DescribeChannelAlarms(CPagePlan& /*item*/, int /*k*/, int /*c*/) {}
    // What a failed request of the channel window does besides ending the exchange.
    virtual void DescribeWindowFailure(CRegBlock& /*window*/) {}

    void DoDataExchange(CDataExchange* pDX) override {
        CRegPage::DoDataExchange(pDX);
        DDX_Control(pDX, kReadButton, m_btnRead);
        DDX_Control(pDX, kWriteButton, m_btnWrite);
    }

    int m_nFirstChannel;
    const CListTable* m_pSignals;
};
