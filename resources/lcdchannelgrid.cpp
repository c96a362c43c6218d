#include "resources/lcdchannelgrid.h"

#include <algorithm>

#include "pages/common/pagefields.h"
#include "pages/lcd/lcdgridlists.h"

DlgTemplate LcdGridTemplate(const LcdGridSpec& spec) {
    DlgTemplate t;
    t.id = spec.id;
    t.caption = spec.caption;
    DlgLayout l(t);
    for (int first = 0; first < spec.columns; first += spec.perBand) {
        DlgGrid g;
        g.cols = std::min(spec.perBand, spec.columns - first);
        g.rows = static_cast<int>(spec.rows.size());
        g.cellWidth = spec.cellWidth;
        g.cellHeight = 14;
        g.rowLabelWidth = spec.labelWidth;
        for (int c = 0; c < g.cols; ++c) g.columnTitles.push_back(CString::Formatted(spec.heading, first + c + 1));
        for (const LcdGridRow& r : spec.rows) g.rowLabels.push_back(r.label);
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
    std::vector<LcdGridRow> rows;
    if (f.Has(1257)) rows.push_back({"输入通道", [&f](int c) { return f.Control(1257 + c); }});
    rows.push_back({"报警类型", [&f](int c) { return f.Control(1263 + c); }});
    rows.push_back({"报警值", [&f](int c) { return f.Control(1269 + c); }});
    rows.push_back({"报警回差", [&f](int c) { return f.Control(1275 + c); }});
    return rows;
}

std::vector<LcdGridRow> LcdOutputRows(const CPageFields& f) {
    return {{"输入通道", [&f](int c) { return f.Control(1286 + c); }},
            {"输出类型", [&f](int c) { return f.Control(1282 + c); }},
            {"变送量程下限", [&f](int c) { return f.Control(1290 + 2 * c); }},
            {"变送量程上限", [&f](int c) { return f.Control(1291 + 2 * c); }}};
}

DlgTemplate LcdAlarmGridTemplate(const CPageFields& f, LcdGridSpec layout) {
    layout.caption = "报警参数";
    layout.rows = LcdAlarmRows(f);
    return LcdGridTemplate(layout);
}
