// The alarm pages of the patrol meters: N alarm outputs behind select
// register 66, each with the input it watches (67), its alarm type (68),
// the decimal point of its value (69), the alarm value (70-71) and the
// hysteresis (72-73). "读取" selects each output and reads its window;
// "写入" sends each output's select and window in one request. The page
// classes differ in N, the column heading, their template and the input list.
#pragma once

#include "pages/common/itemlabel.h"
#include "pages/common/regpage.h"
#include "pages/led/xjlists.h"
#include "platform/button.h"
#include "platform/ddx.h"

class CPageFields;
struct DlgTemplate;

template <int N>
class CXjAlmPage : public CRegPage {
public:
    static constexpr int kOutputs = N;
    enum { kSelectReg = 66, kWindow = 7, kReadButton = 1087, kWriteButton = 1022 };

    // Controls of alarm output i (0-based).
    static int ChanCtrl(int i) { return i == 0 ? 1201 : 1204 + 4 * i; }
    static int TypeCtrl(int i) { return i == 0 ? 1202 : 1203 + 4 * i; }
    static int PointCtrl(int i) { return 1265 + i; }
    static int ValueCtrl(int i) { return i == 0 ? 1203 : 1201 + 4 * i; }
    static int BandCtrl(int i) { return i == 0 ? 1204 : 1202 + 4 * i; }

    int m_almchan[N];
    int m_almtype[N];
    int m_almpoint[N];
    float m_almvalue[N] = {};
    float m_almband[N] = {};

    CButton m_btnRead;
    CButton m_btnWrite;

    void DescribeExchange(CPagePlan& plan) override {
        plan.Loop(N, [this](CPagePlan& item, int i) {
            auto label = [this, i](const char* row) { return ItemLabel(m_pszColumn, i + 1, row); };
            CRegBlock& w = item.SelectWindow(kSelectReg, kWindow, i);
            w.List(67, m_almchan[i], "almchan", label("输入通道"), ChanCtrl(i)).Entries(*m_pInputs);
            w.List(68, m_almtype[i], "almtype", label("报警类型"), TypeCtrl(i)).Entries(kXjAlarmTypeList);
            w.List(69, m_almpoint[i], "almpoint", label("小数点"), PointCtrl(i)).Entries(kDecimalPointList);
            w.Float(70, m_almvalue[i], "almvalue", label("报警值"), ValueCtrl(i));
            w.Float(72, m_almband[i], "almband", label("报警回差"), BandCtrl(i));
        });
    }

protected:
    // column: the heading of an output's column with %d for its number, which the messages
    // name ("报警%d"); inputs: the entries of the input lists.
    CXjAlmPage(UINT idd, const char* column, const CListTable& inputs)
        : CRegPage(idd), m_pszColumn(column), m_pInputs(&inputs) {
        m_nModelReg = 29;
        m_nModelMode = 1;
        m_bShowAfterFailedRead = true;  // outputs read before a failure show their new values
        m_lockButtons = {kReadButton, kWriteButton};
        for (int i = 0; i < N; ++i) {
            m_almchan[i] = -1;
            m_almtype[i] = -1;
            m_almpoint[i] = -1;
        }
    }

    // The template: one column per output under the item its fields are named under ("报警1"), in
    // bands of perBand columns; rows "输入通道", "报警类型", "小数点", "报警值" and "报警回差";
    // "读取" and "写入".
    static DlgTemplate GridTemplate(const CPageFields& f, const char* caption, int perBand);

    void DoDataExchange(CDataExchange* pDX) override {
        CRegPage::DoDataExchange(pDX);
        DDX_Control(pDX, kReadButton, m_btnRead);
        DDX_Control(pDX, kWriteButton, m_btnWrite);
    }

private:
    const char* m_pszColumn;
    const CListTable* m_pInputs;
};
