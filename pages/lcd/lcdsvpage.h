// The setpoint-program page "设定参数" of the LCD regulators: a header block
// (set-value type, set value, power-on mode, time unit, start and cycle
// segment) read with one function-3 request and written with one
// function-16 request, then the program's segments behind a segment-select
// register S, each a set value (S+1, S+2) and a time (S+3). The page classes
// differ in where the header lies, how many segments travel and whether a
// loop is selected first; the dialogs share their control ids.
//
// A read whose header request fails shows nothing; once the header is in, a
// failed segment still shows what was read. "读取" and "写入" are disabled
// while the segment loop runs.
#pragma once

#include <functional>

#include "pages/common/regpage.h"
#include "platform/button.h"
#include "platform/dlglayout.h"
#include "platform/dlgtemplate.h"

class CPageFields;

class CLcdSvPage : public CRegPage {
public:
    static constexpr int kSegments = 62;  // segments every page holds and shows

    // Where a page's registers lie.
    struct Layout {
        int header;      // first header register (set-value type)
        bool gainZero;   // "设定比例" and "零点" follow the set value
        int segSelect;   // segment-select register S; the window is S+1 .. S+3
        int segments;    // segments exchanged, the first ones
    };

    // Controls of segment seg (0-based).
    static int TimeCtrl(int seg);
    static int SvCtrl(int seg);

    // The dialog: heading (when given), header fields, four columns of segments, buttons; the
    // header's labels and lists from the page's description. Segments from the layout's count on
    // are disabled when disableRest is set.
    static DlgTemplate Template(const CPageFields& f, const Layout& layout, bool heading, bool disableRest);

    int m_svtype;
    float m_SV;
    int m_m_potype;
    int m_unit;
    int m_start;
    int m_loop;
    float m_segSV[kSegments];
    int m_segtime[kSegments];
    CButton m_btnRead;
    CButton m_btnWrite;

    const Layout& GetLayout() const { return m_layout; }

    void DescribeExchange(CPagePlan& plan) override;
    void OnRead() override;
    void OnWrite() override;

protected:
    CLcdSvPage(UINT idd, const Layout& layout);

    // The loop select and the header block; the segment loop.
    void DescribeHeader(CPagePlan& plan);
    void DescribeSegments(CPagePlan& plan);

    // Steps before the header (the loop select of the four-loop pages).
    virtual void DescribeLoopSelect(CPagePlan&) {}
    // Gain and zero of the pages that have them, at reg and reg + 2.
    virtual void DescribeGainZero(CRegBlock&, int /*reg*/) {}
    // The heading of the four-loop pages.
    virtual void ExchangeHeading(CDataExchange*) {}

    // Fields in the dialog's order: header, the 62 set values, the 62 times. Segments that do
    // not travel are shown and taken all the same.
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The dialog, field(ctrl) the label and control of a header field or a segment's edit, the
    // columns of segments titled by the names of the first segment's fields.
    static DlgTemplate Build(const Layout& layout, bool heading, bool disableRest,
                             const std::function<DlgField(int ctrl)>& field, const CString& timeName,
                             const CString& svName);

    Layout m_layout;
};
