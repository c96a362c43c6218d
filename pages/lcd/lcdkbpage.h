// A trim page "校对参数" of the LCD series: zero and span trims of eight trim
// channels, entries 0..3 the inputs 1..4 and 4..7 the outputs 1..4. Each
// trim channel lies behind select register 69 in the window 70..73; the
// model id is checked in register 39. A read that fails part way still shows
// the entries it reached.
//
// Entries without a row on the page are exchanged too. Until a read or a
// configuration file has brought an entry's values a write leaves such an
// entry out, so the instrument's trims are never overwritten with values
// nobody saw.
#pragma once

#include <initializer_list>

#include "pages/common/regpage.h"
#include "platform/dlgtemplate.h"

class CPageFields;

class CLcdKbPage : public CRegPage {
public:
    static constexpr int kSelectReg = 69;
    static constexpr int kWindow = 4;  // registers 70..73
    static constexpr int kEntries = 8;

    static int ZeroControl(int entry) { return 1298 + 2 * entry; }
    static int SpanControl(int entry) { return 1299 + 2 * entry; }
    // A grid of the inputs, then one of the outputs: a row per entry titled by the entry its
    // fields are named under ("输入通道1"), a column of zeros and one of ratios titled by the
    // fields' names, each cell the control of its field; the buttons below.
    static DlgTemplate TrimTemplate(const CPageFields& f, int inputs, int outputs);

    float m_b[kEntries];  // zero trims
    float m_k[kEntries];  // span trims

    // Every entry in entry order (item n of "b" and "k" is entry n), those without a row too.
    void DescribeFile(CPagePlan& plan) override { DescribeAllEntries(plan); }
    // A configuration file has filled every entry: a write sends them all.
    void EntriesLoaded();

protected:
    // rows: the entries the dialog has controls for.
    CLcdKbPage(UINT idTemplate, std::initializer_list<int> rows);

    // Trim channel `select` into entry `entry`, as one item of a loop.
    void DescribeEntry(CPagePlan& item, int select, int entry);
    // Trim channels 0..7 into entries 0..7.
    void DescribeAllEntries(CPagePlan& plan);

private:
    bool m_bRow[kEntries] = {};
    bool m_bHeld[kEntries] = {};  // the entry holds values a read or a file brought
};
