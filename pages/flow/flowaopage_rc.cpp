/*
 * Builds a dialog template as a single grid band with one column per output.
 */
#include "pages/flow/flowaopage.h"

#include "pages/common/pagefields.h"
#include "resources/lcdchannelgrid.h"

DlgTemplate FlowOutputTemplate(const CPageFields& f, int outputs) {
    using P = CFlowAoPage<4>;
    LcdGridSpec s;
    s.caption = "输出参数";
    s.columns = s.perBand = outputs;
    s.cellWidth = 70;
    s.labelWidth = 60;
    s.rows = LcdOutputRows(f);
    // These two rows exist only if the description holds output 0's control.
    if (f.Has(P::BCtrl(0))) {
        s.rows.push_back({f.Name(P::BCtrl(0)), [&f](int o) { return f.Control(P::BCtrl(o)); }});
        s.rows.push_back({f.Name(P::KCtrl(0)), [&f](int o) { return f.Control(P::KCtrl(o)); }});
    }
    return LcdGridTemplate(f, s);
}
