#include "pages/recorder/jlyxb00naodlg.h"

#include "pages/common/pagefields.h"
#include "pages/recorder/channeltemplates.h"

DlgTemplate CJlyXB00NAoDlg::Template(const CPageFields& f) {
    // A column titled with its fields' name, without the output's number.
    const auto column = [&f](int (*id)(int o), int width) {
        return outputtable::Column{f.Name(id(0)), width, [&f, id](int o) { return f.Control(id(o)); }};
    };
    // The page binds the channel codes itself: no field names that column. The codes are
    // filled by the page; the operator may type one too.
    const outputtable::Column channel{"输入通道", 50, [](int o) { return DropCombo(ChanId(o)); }};
    return outputtable::Make({channel, column(&TypeId, 50), column(&LowId, 42), column(&RangeId, 42),
                              column(&KId, 42), column(&BId, 42)},
                             kOutputs, &TitleId);
}
