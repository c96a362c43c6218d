// An analog-input page of the LCD series. Its channels lie behind select
// register 40, each channel in the window 41..54; the model id is checked
// in register 39 and "写入" is button 1023. A read that fails part way still
// shows the channels it reached.
#pragma once

#include "pages/common/regpage.h"
#include "platform/dlgtemplate.h"

class CListTable;
class CPageFields;

class CLcdAiPage : public CRegPage {
public:
    static constexpr int kSelectReg = 40;
    static constexpr int kWindow = 14;  // registers 41..54
    static constexpr int kWriteButton = 1023;

    // Rows of a page's channel grid, in the order the dialog shows them.
    enum Row { kSignal, kUnit, kFilter, kPoint, kLow, kRange, kBangLow, kBangRange, kCutoff, kSumFunc, kRows };
    // Control of each row and channel; 0 where the page has none.
    using ControlTable = int[kRows][4];

    // A column per channel ("通道1" ...) and a row per row that has controls, each cell the
    // control of its field (a list with the entries of the page's description); the buttons below.
    static DlgTemplate ChannelGridTemplate(const CPageFields& f, const char* caption, int channels,
                                           const ControlTable& ids);
    static const char* RowLabel(Row row);

    DECLARE_MESSAGE_MAP()

protected:
    explicit CLcdAiPage(UINT idTemplate);

    // Label of a row on channel ch (0-based), for messages: "通道2信号类型".
    static CItemLabel Label(int ch, Row row);

    // Member arrays of the common window layout, indexed by channel. Without bar-graph members
    // registers 49..52 are read and ignored, and written as 0.
    struct ChannelMembers {
        int* signal;
        int* unit;
        int* filter;
        int* point;
        float* low;
        float* range;
        float* banglow;
        float* bangrange;
        float* cutoff;
        // The entries the signal and unit lists show (none: the page's template gives them).
        const CListTable* signals = nullptr;
        const CListTable* units = nullptr;
    };
    // Channels 0..channels-1 in the common layout: 41 signal, 42 unit, 43 filter, 44 decimal
    // point (low bytes), floats 45 low, 47 range, 49 bar low, 51 bar high, 53 cut-off.
    void DescribeChannels(CPagePlan& plan, int channels, const ChannelMembers& m, const ControlTable& ids);
};

// A page of the common layout with bar-graph members for N entries (lists -1, numbers 0).
template <int N>
class CLcdAiChannels : public CLcdAiPage {
public:
    static constexpr int kEntries = N;

    int m_signal[N];
    int m_unit[N];
    int m_filter[N];
    int m_point[N];
    float m_low[N];
    float m_range[N];
    float m_banglow[N];
    float m_bangrange[N];
    float m_cutoff[N];

protected:
    explicit CLcdAiChannels(UINT idTemplate) : CLcdAiPage(idTemplate) {
        for (int i = 0; i < N; ++i) {
            m_signal[i] = m_unit[i] = m_point[i] = -1;
            m_filter[i] = 0;
            m_low[i] = m_range[i] = m_banglow[i] = m_bangrange[i] = m_cutoff[i] = 0.0f;
        }
    }
    // Entries 0..channels-1; signals and units: the entries their lists show.
    void DescribeEntries(CPagePlan& plan, int channels, const ControlTable& ids, const CListTable* signals = nullptr,
                         const CListTable* units = nullptr) {
        DescribeChannels(
            plan, channels,
            {m_signal, m_unit, m_filter, m_point, m_low, m_range, m_banglow, m_bangrange, m_cutoff, signals, units},
            ids);
    }
};
