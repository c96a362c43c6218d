// A recorder page's configuration-file section written and read on its own, through the
// description a family file composes: nonzero when written / read (the reader stages what it
// read; the caller commits).
#pragma once

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/kvlayout.h"
#include "pages/recorder/dlgjlyv16dis.h"
#include "pages/recorder/dlgjlyv16dis2.h"
#include "pages/recorder/dlgjlyv16rec.h"
#include "pages/recorder/dlgjlyv16sys.h"
#include "pages/recorder/jlyv16aodlg.h"
#include "pages/recorder/jlyvh00syscfg.h"

namespace filesections {

// describe(layout) adds the section's lines.
template <class Describe>
int SaveDescribed(Describe describe, CCfgWriter& w) {
    CKvLayout layout;
    describe(layout);
    return layout.Write(w) ? 1 : 0;
}

template <class Describe>
int LoadDescribed(Describe describe, CCfgReader& r) {
    CKvLayout layout;
    describe(layout);
    return layout.Read(r) ? 1 : 0;
}

// The section of a system, record or output page.
template <class Page>
void Describe(Page& p, CKvLayout& l) {
    if constexpr (requires { p.DescribeAoSection(l); })
        p.DescribeAoSection(l);
    else if constexpr (requires { p.DescribeRecordSection(l); })
        p.DescribeRecordSection(l);
    else
        p.DescribeSystemSection(l);
}

template <class Page>
int Save(Page& p, CCfgWriter& w) {
    return SaveDescribed([&p](CKvLayout& l) { Describe(p, l); }, w);
}
template <class Page>
int Load(Page& p, CCfgReader& r) {
    return LoadDescribed([&p](CKvLayout& l) { Describe(p, l); }, r);
}

// The display section, groups 6 to 10 from second.
inline int Save(CDlgJlyV16Dis& p, CDlgJlyV16Dis2& second, CCfgWriter& w) {
    return SaveDescribed([&](CKvLayout& l) { p.DescribeDisplaySection(l, second); }, w);
}
inline int Load(CDlgJlyV16Dis& p, CDlgJlyV16Dis2& second, CCfgReader& r) {
    return LoadDescribed([&](CKvLayout& l) { p.DescribeDisplaySection(l, second); }, r);
}

}  // namespace filesections
