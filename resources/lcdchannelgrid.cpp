/*
 * Turns a grid description into a dialog template, and builds the row descriptions for alarm and
 * output pages from a page's fields. Each row carries a function from a page-wide column number to
 * a control; the template builder cuts the columns into bands and calls these functions for every
 * cell. The row functions refer to the CPageFields object, so it must outlive the rows.
 */
#include "resources/lcdchannelgrid.h"

#include <algorithm>

#include "pages/common/pagefields.h"
#include "pages/lcd/lcdalmpage.h"
#include "pages/lcd/lcdaopage.h"
#include "pages/lcd/lcdgridlists.h"

DlgTemplate LcdGridTemplate(const CPageFields& f, const LcdGridSpec& spec) {
    DlgTemplate t;
    t.id = spec.id;
    t.caption = spec.caption;
    DlgLayout l(t);
    // perBand must be positive, or the loop would not advance.
    for (int first = 0; first < spec.columns; first += spec.perBand) {
        DlgGrid g;
        // The last band may be narrower: 8 columns at 3 per band give bands of 3, 3 and 2.
        g.cols = std::min(spec.perBand, spec.columns - first);
        g.rows = static_cast<int>(spec.rows.size());
        g.cellWidth = spec.cellWidth;
        g.cellHeight = 14;
        g.rowLabelWidth = spec.labelWidth;
        // Headings come from the first row's controls, so rows must not be empty.
        for (int c = 0; c < g.cols; ++c) g.columnTitles.push_back(f.Item(spec.rows[0].cell(first + c).id));
        for (const LcdGridRow& r : spec.rows) g.rowLabels.push_back(r.label);
        // c counts within the band; adding first makes it page-wide, so column 1 of the band
        // starting at 3 is column 4. first is copied because it changes with each band.
        g.cell = [&spec, first](int r, int c) { return spec.rows[static_cast<size_t>(r)].cell(first + c); };
        if (first > 0) l.Skip(6);
        l.Grid(g);
    }
    l.Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(spec.writeId, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}

std::vector<LcdGridRow> LcdAlarmRows(const CPageFields& f) {
    using C = CLcdAlarmControls;
    // Each row titled by its fields' name, the contact's own part of their labels left out.
    std::vector<LcdGridRow> rows;
    auto row = [&f, &rows](int first) {
        // A parameter's ids run on from contact to contact, so contact c has the id first + c.
        rows.push_back({f.Name(first), [&f, first](int c) { return f.Control(first + c); }});
    };
    if (f.Has(C::kChanCtrl)) row(C::kChanCtrl);
    for (int first : {C::kTypeCtrl, C::kValueCtrl, C::kBandCtrl}) row(first);
    return rows;
}

std::vector<LcdGridRow> LcdOutputRows(const CPageFields& f) {
    using C = CLcdOutputControls;
    std::vector<LcdGridRow> rows;
    // Output ids come from a function per parameter instead of a fixed offset; output 0 supplies
    // the row's name.
    for (int (*ctrl)(int) : {&C::SignalCtrl, &C::TypeCtrl, &C::LowCtrl, &C::RangeCtrl})
        rows.push_back({f.Name(ctrl(0)), [&f, ctrl](int c) { return f.Control(ctrl(c)); }});
    return rows;
}

// layout is a copy, so setting its caption and rows leaves the caller's spec unchanged.
DlgTemplate LcdAlarmGridTemplate(const CPageFields& f, LcdGridSpec layout) {
    layout.caption = "报警参数";
    layout.rows = LcdAlarmRows(f);
    return LcdGridTemplate(f, layout);
}
