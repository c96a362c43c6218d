#include "pages/recorder/jlyv16aodlg.h"

#include "pages/common/pagefields.h"
#include "pages/recorder/channeltemplates.h"

DlgTemplate CJlyV16AoDlg::Template(const CPageFields& f) {
    // A column titled with its fields' name, without the output's number.
    const auto column = [&f](int baseId, int width) {
        return outputtable::Column{f.Name(baseId), width, [&f, baseId](int o) { return f.Control(baseId + o); }};
    };
    // The source entries of the first recorder; the page sets those of the model shown.
    std::vector<CString> sources;
    for (int n = 1; n <= 60; ++n) sources.push_back(CString::Formatted("通道%d", n));
    const outputtable::Column channel{f.Name(kChannelId), 50,
                                      [&sources](int o) { return DropList(kChannelId + o, sources); }};
    return outputtable::Make({channel, column(kTypeId, 50), column(kLowId, 42), column(kRangeId, 42),
                              column(kKId, 42), column(kBId, 42)},
                             kOutputs, [](int o) { return kTitleId + o; });
}
