// Which pages the calibration sheet adds per model, channel and version, the
// automatic page's result grid, and closing the sheet.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include <ostream>

#include "tests/support/calfixture.h"
#include "calibration/biaodingsheet.h"

namespace {

// The page members of a sheet by their class names.
std::vector<std::string> Tabs(CBiaoDingSheet& s) {
    // The keys are addresses inside this one sheet, so the map has to be built anew for each
    // sheet.
    const std::map<const CPropertyPage*, std::string> names = {
        {&s.m_dlg20ma, "20ma"},   {&s.m_dlg100mv, "100mv"}, {&s.m_dlg5v, "5v"},         {&s.m_dlg20mv, "20mv"},
        {&s.m_dlgpt100, "pt100"}, {&s.m_dlgcu50, "cu50"},   {&s.m_dlgcu100, "cu100"},   {&s.m_dlg10ma, "10ma"},
        {&s.m_dlg40mv, "40mv"},   {&s.m_dlgcold, "cold"},   {&s.m_dlgAo5V, "ao"},       {&s.m_autoDlg, "auto"},
        {&s.m_linerR, "linerr"},  {&s.m_pt100Zorn, "zorn"}, {&s.m_dlgPt100L, "pt100l"},
    };
    std::vector<std::string> out;
    // Follows the order of the tabs, so a comparison with the result checks order as well as
    // presence. A page missing from the map makes at() throw, which fails the test instead of
    // passing unnoticed.
    for (int i = 0; i < s.GetPageCount(); ++i) out.push_back(names.at(s.GetPage(i)));
    return out;
}

using V = std::vector<std::string>;
// The full set of twelve pages, without the automatic page, which depends on the firmware and is
// put in front where needed.
const V kFull12 = {"5v", "20mv", "10ma", "100mv", "40mv", "20ma", "pt100", "cu50", "cu100", "linerr", "cold", "ao"};
// A channel other than 0 that leads its range group, or not.
const V kLcdLead = {"auto", "5v", "100mv", "20ma", "20mv", "pt100", "cu100", "cu50"};
// The same pages in the same order as for a leading channel, less the 5 V, 100 mV and 20 mA
// ranges.
const V kLcdOther = {"auto", "20mv", "pt100", "cu100", "cu50"};
const V kBoardLead = {"5v", "100mv", "20mv", "zorn"};
// Not just a shortened form of the leading list: here "zorn" comes before "20mv", while a leading
// channel has it last.
const V kBoardOther = {"zorn", "20mv"};

// One sheet to build and the exact tabs expected of it, in order. An empty version is used for
// rows whose pages are expected without regard to the firmware.
struct TableCase {
    TypeId model;
    int channel;
    const char* version;
    V tabs;
};
// The test framework finds this by argument-dependent lookup, so it must stay in the namespace of
// TableCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << "m" << IndexOf(c.model) << " c" << c.channel << " " << c.version;
}


// Rows copy the lists defined above when the program starts. Within one source file such objects
// are built in order of definition, so the table has to stay below those lists. The channel pairs
// probe the edges of the groups: 8 leads and 9 does not, 12 leads and 11 does not, while ZC00Acq
// has its leading channel at 7 and not at 6.
const TableCase kTable[] = {
    {TypeId::RC00, 1, "V5.00", {"5v", "20mv", "10ma", "100mv", "40mv", "20ma", "pt100", "cu50", "cu100", "linerr"}},
    {TypeId::RC00, 0, "V4.00", [] { V v = {"auto"}; v.insert(v.end(), kFull12.begin(), kFull12.end()); return v; }()},
    {TypeId::RD00, 0, "V4.00", kFull12},
    {TypeId::RF01, 0, "V1.00", kFull12},
    {TypeId::RF00_50, 0, "V1.00", kFull12},
    {TypeId::RB00, 0, "V5.01", kFull12},
    {TypeId::LG00, 2, "V4.00", {"auto", "5v", "20mv", "10ma"}},
    {TypeId::LJ00, 0, "",
     {"auto", "5v", "20mv", "10ma", "100mv", "40mv", "20ma", "pt100", "cu100", "linerr", "cold", "ao"}},
    {TypeId::LJ40, 3, "V9.00", {"auto", "5v", "20mv", "10ma", "100mv", "40mv", "20ma", "pt100", "cu100", "linerr"}},
    {TypeId::LJ02, 0, "", {"5v", "100mv", "20mv", "pt100l", "ao"}},
    {TypeId::LJ02, 8, "", {"5v", "100mv", "20mv", "pt100l"}},
    {TypeId::GL02, 9, "", {"pt100l", "20mv"}},
    {TypeId::LJ03, 4, "", {"100mv"}},
    {TypeId::LJ03, 0, "", {"100mv", "cold"}},
    {TypeId::NS00, 0, "", {"auto", "5v", "100mv", "20ma", "20mv", "pt100", "cu100", "cu50", "cold", "ao"}},
    {TypeId::NW60, 2, "", {"auto", "5v", "100mv", "20ma", "20mv", "pt100", "cu100", "cu50"}},
    {TypeId::GA00, 0, "", {"auto", "5v", "100mv", "20ma", "20mv", "pt100", "cu100", "cu50", "cold", "ao"}},
    {TypeId::GK30, 3, "", {"auto", "20mv", "pt100", "cu100", "cu50"}},
    {TypeId::NW70, 0, "", {"20mv", "ao"}},
    {TypeId::NW70, 1, "", {"20mv", "100mv", "pt100"}},
    {TypeId::NW70, 2, "", {"20mv"}},
    {TypeId::XD00, 0, "", {"5v", "100mv", "20mv", "zorn", "ao"}},
    {TypeId::XD00, 12, "", {"5v", "100mv", "20mv", "zorn"}},
    {TypeId::XD00C, 12, "", {"5v", "100mv", "20mv", "zorn"}},
    {TypeId::XD00C, 0, "", {"5v", "100mv", "20mv", "zorn"}},
    {TypeId::XB00, 5, "", {"zorn", "20mv"}},
    {TypeId::GA00TAcq, 0, "", {"5v", "100mv", "20mv", "zorn"}},
    {TypeId::NZ10, 0, "", {"5v", "100mv", "20mv", "pt100l", "ao"}},
    {TypeId::NZ10, 12, "", {"5v", "100mv", "20mv", "pt100l"}},
    {TypeId::NZ10, 1, "", {"pt100l", "20mv"}},
    {TypeId::ZC00Acq, 7, "", {"5v", "100mv", "20mv", "zorn"}},
    {TypeId::ZC00Acq, 0, "", {"5v", "100mv", "20mv", "zorn"}},
    {TypeId::ZC00Acq, 6, "", {"zorn", "20mv"}},
    {TypeId::ZC00Tx, 0, "", {"ao"}},
    {TypeId::ZD00, 0, "", {}},
    {TypeId::EtherPid, 0, "", {"zorn"}},
    {TypeId::VB10, 0, "", {"5v", "100mv", "20mv", "zorn", "ao"}},
    {TypeId::BQ60, 1, "", {"zorn", "20mv"}},
    {TypeId::GA00T, 0, "", {"5v", "100mv", "20mv", "zorn", "ao"}},
    {TypeId::GA00T, 4, "", {"5v", "100mv", "20mv", "zorn"}},
    {TypeId::GA00T, 5, "", {"zorn", "20mv"}},
    // Channels beyond the first of each range group.
    {TypeId::GL02, 8, "", {"5v", "100mv", "20mv", "pt100l"}},
    {TypeId::NS00, 1, "", kLcdLead},   {TypeId::NW00, 1, "", kLcdLead},   {TypeId::GA00, 1, "", kLcdOther},
    {TypeId::GC00, 1, "", kLcdOther},  {TypeId::GE00, 1, "", kLcdOther},  {TypeId::GF00, 1, "", kLcdOther},
    {TypeId::GH00, 1, "", kLcdOther},  {TypeId::GK00, 1, "", kLcdOther},  {TypeId::GK20, 1, "", kLcdOther},
    {TypeId::XP00, 12, "", kBoardLead}, {TypeId::XR00F, 12, "", kBoardLead}, {TypeId::XF00, 12, "", kBoardLead},
    {TypeId::XP00C, 12, "", kBoardLead}, {TypeId::XF00C, 12, "", kBoardLead}, {TypeId::XP00, 11, "", kBoardOther},
    {TypeId::GA00TAcq, 1, "", kBoardOther}, {TypeId::VB10, 1, "", kBoardOther}, {TypeId::VB60, 1, "", kBoardOther},
    {TypeId::VB30, 1, "", kBoardOther}, {TypeId::VE10, 1, "", kBoardOther}, {TypeId::VE60, 1, "", kBoardOther},
    {TypeId::VE30, 1, "", kBoardOther}, {TypeId::VH10, 1, "", kBoardOther}, {TypeId::VH60, 1, "", kBoardOther},
    {TypeId::VH30, 1, "", kBoardOther}, {TypeId::BQ10, 1, "", kBoardOther}, {TypeId::BQ30, 1, "", kBoardOther},
};

// Being a parameterised CalTest, it gets a newly set up main window for each row of the table.
class SheetTableTest : public CalTest, public ::testing::WithParamInterface<TableCase> {};

}  // namespace

TEST_P(SheetTableTest, AddsThePagesOfModelAndChannel) {
    const TableCase& c = GetParam();
    // Model, channel and version must be set before the sheet is constructed: the constructor
    // chooses the pages from them, and the tabs are read without creating a window.
    m_main->m_nModelIndex = IndexOf(c.model);
    m_main->m_nChannel = c.channel;
    m_main->m_strVersion = c.version;
    CBiaoDingSheet sheet("标定", m_main.get(), 0);
    EXPECT_EQ(Tabs(sheet), c.tabs);
    EXPECT_EQ(sheet.m_pMainDlg, m_main.get());
    EXPECT_EQ(sheet.m_nSettleDelay, 5000);
}

// Test names may hold only letters, digits and underscores, so the version with its dot is left
// out. The index at the end keeps names unique even if two rows share model and channel.
INSTANTIATE_TEST_SUITE_P(Models, SheetTableTest, ::testing::ValuesIn(kTable), [](const auto& info) {
    return "m" + std::to_string(IndexOf(info.param.model)) + "_c" + std::to_string(info.param.channel) + "_" +
           std::to_string(info.index);
});

// Channel 0 of every type listed so far, under firmware below and from V5.00: its pages, the
// automatic page first where the type has it for that firmware.
TEST_F(CalTest, EveryTypeAddsItsPagesOnChannelZero) {
    // Differs from the full set by the missing "cu50" page.
    const V patrol = {"5v", "20mv", "10ma", "100mv", "40mv", "20ma", "pt100", "cu100", "linerr", "cold", "ao"};
    const V patrolMv = {"100mv", "cold"};
    const V lcd = {"5v", "100mv", "20ma", "20mv", "pt100", "cu100", "cu50", "cold", "ao"};
    const V batch = {"20mv", "ao"};
    const V boards = {"5v", "100mv", "20mv", "zorn"};
    const V boardsOut = {"5v", "100mv", "20mv", "zorn", "ao"};
    const V counts = {"5v", "100mv", "20mv", "pt100l", "ao"};
    const V output = {"ao"};
    const V pt100 = {"zorn"};
    // Says when the automatic page is expected: for no firmware, for both tried versions, or just
    // for the one below V5.00.
    enum Auto { kNever, kAlways, kBelowV500 };
    struct Case {
        TypeId model;
        const V* tabs;  // null: no page
        Auto autoPage;
    };
    const Case cases[] = {
        {TypeId::KM00, nullptr, kNever}, {TypeId::KM40, nullptr, kNever}, {TypeId::RB00, &kFull12, kBelowV500},
        {TypeId::RC00, &kFull12, kBelowV500}, {TypeId::RD00, &kFull12, kNever},
        {TypeId::RD01, &kFull12, kBelowV500}, {TypeId::RF00_60, &kFull12, kBelowV500},
        {TypeId::RF01, &kFull12, kNever}, {TypeId::RF00_50, &kFull12, kNever},
        {TypeId::RH00, &kFull12, kBelowV500}, {TypeId::LG00, &kFull12, kBelowV500},
        {TypeId::LG10, &kFull12, kBelowV500}, {TypeId::LG20, &kFull12, kBelowV500},
        {TypeId::LJ00, &patrol, kAlways}, {TypeId::LJ40, &patrol, kAlways}, {TypeId::LJ02, &counts, kNever},
        {TypeId::GL02, &counts, kNever}, {TypeId::LJ03, &patrolMv, kNever}, {TypeId::NS00, &lcd, kAlways},
        {TypeId::NU00, &lcd, kAlways}, {TypeId::NW00, &lcd, kAlways}, {TypeId::NW60, &lcd, kAlways},
        {TypeId::NW70, &batch, kNever}, {TypeId::GA00, &lcd, kAlways}, {TypeId::GC00, &lcd, kAlways},
        {TypeId::GE00, &lcd, kAlways}, {TypeId::GF00, &lcd, kAlways}, {TypeId::GH00, &lcd, kAlways},
        {TypeId::GK00, &lcd, kAlways}, {TypeId::GK20, &lcd, kAlways}, {TypeId::GK30, &lcd, kAlways},
        {TypeId::XB00, &boards, kNever}, {TypeId::XD00, &boardsOut, kNever}, {TypeId::XP00, &boardsOut, kNever},
        {TypeId::XR00F, &boardsOut, kNever}, {TypeId::XF00, &boardsOut, kNever},
        {TypeId::XD00C, &boards, kNever}, {TypeId::XP00C, &boards, kNever}, {TypeId::XF00C, &boards, kNever},
        {TypeId::NZ10, &counts, kNever}, {TypeId::ZC00Acq, &boards, kNever}, {TypeId::ZC00Tx, &output, kNever},
        {TypeId::ZD00, nullptr, kNever}, {TypeId::EtherPid, &pt100, kNever}, {TypeId::VB10, &boardsOut, kNever},
        {TypeId::VB60, &boardsOut, kNever}, {TypeId::VB30, &boardsOut, kNever},
        {TypeId::VE10, &boardsOut, kNever}, {TypeId::VE60, &boardsOut, kNever},
        {TypeId::VE30, &boardsOut, kNever}, {TypeId::VH10, &boardsOut, kNever},
        {TypeId::VH60, &boardsOut, kNever}, {TypeId::VH30, &boardsOut, kNever},
        {TypeId::BQ10, &boardsOut, kNever}, {TypeId::BQ30, &boardsOut, kNever},
        {TypeId::BQ60, &boardsOut, kNever}, {TypeId::GA00T, &boardsOut, kNever},
        {TypeId::GA00TAcq, &boards, kNever}, {TypeId::XT00, nullptr, kNever},
    };
    for (const Case& c : cases) {
        // One version on each side of the limit: V4.00 lies below it, and V5.00 is the first that
        // no longer has the automatic page on the types that depend on firmware.
        for (const char* version : {"V4.00", "V5.00"}) {
            // The sheets are built in a loop, so a failure would not say by itself which type and
            // version it belongs to.
            SCOPED_TRACE(std::to_string(IndexOf(c.model)) + " " + version);
            m_main->m_nModelIndex = IndexOf(c.model);
            m_main->m_nChannel = 0;
            m_main->m_strVersion = version;
            CBiaoDingSheet sheet("标定", m_main.get(), 0);
            // A copy, because "auto" may be inserted in front and the list is shared by many
            // types.
            V want = c.tabs ? *c.tabs : V{};
            // Compares the versions as text, which gives the right order here because both have
            // the same form: "V4.00" is smaller at its second character, and "V5.00" against
            // itself gives 0, which is not below.
            if (c.autoPage == kAlways || (c.autoPage == kBelowV500 && std::strcmp(version, "V5.00") < 0))
                want.insert(want.begin(), "auto");
            EXPECT_EQ(Tabs(sheet), want);
        }
    }
}

// The tabs carry the pages' captions, the automatic page's grid starts at "0.0" and
// shows only the columns of the model.
TEST_F(CalTest, AutomaticPageGridPerModel) {
    struct Case {
        TypeId model;
        const char* version;
        // Columns 0 to 3 belong to the first instrument and 4 to 7 to the second, so a channel
        // shown on both appears as k and k + 4. RC00 with two channels gives 0, 1, 4 and 5, and
        // LG00 with three gives 0, 1, 2, 4, 5 and 6.
        std::vector<int> shown;
    };
    const Case cases[] = {
        {TypeId::RC00, "V4.00", {0, 1, 4, 5}},
        {TypeId::RB00, "V4.00", {0, 4}},
        {TypeId::LG20, "V4.00", {0, 4}},
        {TypeId::LG00, "V4.00", {0, 1, 2, 4, 5, 6}},
        {TypeId::LJ00, "", {0, 1, 2, 3, 4, 5, 6, 7}},
        {TypeId::GE00, "", {0, 1, 2, 3, 4, 5, 6, 7}},
        {TypeId::RD01, "V4.00", {0, 1, 4, 5}},
        {TypeId::RF00_60, "V4.00", {0, 1, 4, 5}},
        {TypeId::RH00, "V4.00", {0, 1, 4, 5}},
        {TypeId::LG10, "V4.00", {0, 1, 2, 4, 5, 6}},
    };
    // Copied into a vector so that the types sharing the full grid can be appended; LJ00 and GE00
    // are already in the array with that same grid.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // The types whose page shows all four channels of each instrument.
    for (TypeId model : {TypeId::LJ40, TypeId::NS00, TypeId::NU00, TypeId::NW00, TypeId::NW60, TypeId::GA00,
                         TypeId::GC00, TypeId::GF00, TypeId::GH00, TypeId::GK00, TypeId::GK20, TypeId::GK30})
        all.push_back({model, "", {0, 1, 2, 3, 4, 5, 6, 7}});
    for (const Case& c : all) {
        SCOPED_TRACE(IndexOf(c.model));
        m_main->m_nModelIndex = IndexOf(c.model);
        m_main->m_nChannel = 0;
        m_main->m_strVersion = c.version;
        CBiaoDingSheet sheet("标定", m_main.get(), 0);
        // The tab control, the labels and the edits are windows that exist only once the sheet has
        // been created, so nothing after a failure here could be checked.
        ASSERT_TRUE(sheet.Create(nullptr));
        // The automatic page has to be the active one, since a window counts as visible only while
        // its parents are visible too.
        ASSERT_EQ(sheet.GetActivePage(), &sheet.m_autoDlg);
        EXPECT_EQ(sheet.GetTabControl()->GetItemText(0), CString("全自动标定"));
        EXPECT_EQ(sheet.GetTabControl()->GetItemText(1), CString("0-5V"));
        for (int k = 0; k < CAutoDlg::kColumns; ++k) {
            const bool shown = std::find(c.shown.begin(), c.shown.end(), k) != c.shown.end();
            // IsWindowVisible returns an integer BOOL, so it is turned into a bool before it is
            // compared with one.
            EXPECT_EQ(sheet.m_autoDlg.m_stChannel[k].IsWindowVisible() != FALSE, shown) << "column " << k;
            for (int r = 0; r < CAutoDlg::kRows; ++r) {
                CEdit& e = sheet.m_autoDlg.Row(r)[k];
                CString s;
                e.GetWindowText(s);
                // Checked for hidden columns as well: they are filled like the others and differ
                // only in not being shown.
                EXPECT_EQ(s, CString("0.0"));
                EXPECT_EQ(e.IsWindowVisible() != FALSE, shown) << "row " << r << " column " << k;
            }
        }
    }
}

// Pages reach the sheet and the main window by their own pointer, also the ones the
// sheet does not show.
TEST_F(CalTest, EveryPageKnowsItsSheet) {
    // The tables above list just "zorn" for this type on channel 0, which makes it a good case for
    // pages that belong to the sheet without being added to it.
    m_main->m_nModelIndex = IndexOf(TypeId::EtherPid);
    CBiaoDingSheet sheet("标定", m_main.get(), 0);
    // The element type is spelled out because the addresses are of different page classes, from
    // which no common list type can be deduced.
    for (CCalPage* p : std::initializer_list<CCalPage*>{&sheet.m_dlg20ma, &sheet.m_dlg40mv, &sheet.m_autoDlg,
                                                        &sheet.m_pt100Zorn, &sheet.m_dlgPt100L, &sheet.m_dlgcold}) {
        EXPECT_EQ(p->GetCalSheet(), &sheet);
        EXPECT_EQ(p->GetMainDlg(), m_main.get());
    }
}
