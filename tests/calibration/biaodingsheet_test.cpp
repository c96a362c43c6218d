// Which pages the calibration sheet adds per model, channel and version, the
// automatic page's result grid, and closing the sheet.
#include <algorithm>
#include <map>

#include <ostream>

#include "tests/support/calfixture.h"
#include "calibration/biaodingsheet.h"

namespace {

// The page members of a sheet by their class names.
std::vector<std::string> Tabs(CBiaoDingSheet& s) {
    const std::map<const CPropertyPage*, std::string> names = {
        {&s.m_dlg20ma, "20ma"},   {&s.m_dlg100mv, "100mv"}, {&s.m_dlg5v, "5v"},         {&s.m_dlg20mv, "20mv"},
        {&s.m_dlgpt100, "pt100"}, {&s.m_dlgcu50, "cu50"},   {&s.m_dlgcu100, "cu100"},   {&s.m_dlg10ma, "10ma"},
        {&s.m_dlg40mv, "40mv"},   {&s.m_dlgcold, "cold"},   {&s.m_dlgAo5V, "ao"},       {&s.m_autoDlg, "auto"},
        {&s.m_linerR, "linerr"},  {&s.m_pt100Zorn, "zorn"}, {&s.m_dlgPt100L, "pt100l"},
    };
    std::vector<std::string> out;
    for (int i = 0; i < s.GetPageCount(); ++i) out.push_back(names.at(s.GetPage(i)));
    return out;
}

using V = std::vector<std::string>;
const V kFull12 = {"5v", "20mv", "10ma", "100mv", "40mv", "20ma", "pt100", "cu50", "cu100", "linerr", "cold", "ao"};

struct TableCase {
    TypeId model;
    int channel;
    const char* version;
    V tabs;
};
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << "m" << IndexOf(c.model) << " c" << c.channel << " " << c.version;
}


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
};

class SheetTableTest : public CalTest, public ::testing::WithParamInterface<TableCase> {};

}  // namespace

TEST_P(SheetTableTest, AddsThePagesOfModelAndChannel) {
    const TableCase& c = GetParam();
    m_main->m_nModelIndex = IndexOf(c.model);
    m_main->m_nChannel = c.channel;
    m_main->m_strVersion = c.version;
    CBiaoDingSheet sheet("标定", m_main.get(), 0);
    EXPECT_EQ(Tabs(sheet), c.tabs);
    EXPECT_EQ(sheet.m_pMainDlg, m_main.get());
    EXPECT_EQ(sheet.m_nSettleDelay, 5000);
}

INSTANTIATE_TEST_SUITE_P(Models, SheetTableTest, ::testing::ValuesIn(kTable), [](const auto& info) {
    return "m" + std::to_string(IndexOf(info.param.model)) + "_c" + std::to_string(info.param.channel) + "_" +
           std::to_string(info.index);
});

// The tabs carry the pages' captions, the automatic page's grid starts at "0.0" and
// shows only the columns of the model.
TEST_F(CalTest, AutomaticPageGridPerModel) {
    struct Case {
        TypeId model;
        const char* version;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {TypeId::RC00, "V4.00", {0, 1, 4, 5}},
        {TypeId::RB00, "V4.00", {0, 4}},
        {TypeId::LG20, "V4.00", {0, 4}},
        {TypeId::LG00, "V4.00", {0, 1, 2, 4, 5, 6}},
        {TypeId::LJ00, "", {0, 1, 2, 3, 4, 5, 6, 7}},
        {TypeId::GE00, "", {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IndexOf(c.model));
        m_main->m_nModelIndex = IndexOf(c.model);
        m_main->m_nChannel = 0;
        m_main->m_strVersion = c.version;
        CBiaoDingSheet sheet("标定", m_main.get(), 0);
        ASSERT_TRUE(sheet.Create(nullptr));
        ASSERT_EQ(sheet.GetActivePage(), &sheet.m_autoDlg);
        EXPECT_EQ(sheet.GetTabControl()->GetItemText(0), CString("全自动标定"));
        EXPECT_EQ(sheet.GetTabControl()->GetItemText(1), CString("0-5V"));
        for (int k = 0; k < CAutoDlg::kColumns; ++k) {
            const bool shown = std::find(c.shown.begin(), c.shown.end(), k) != c.shown.end();
            EXPECT_EQ(sheet.m_autoDlg.m_stChannel[k].IsWindowVisible() != FALSE, shown) << "column " << k;
            for (int r = 0; r < CAutoDlg::kRows; ++r) {
                CEdit& e = sheet.m_autoDlg.Row(r)[k];
                CString s;
                e.GetWindowText(s);
                EXPECT_EQ(s, CString("0.0"));
                EXPECT_EQ(e.IsWindowVisible() != FALSE, shown) << "row " << r << " column " << k;
            }
        }
    }
}

// Pages reach the sheet and the main window by their own pointer, also the ones the
// sheet does not show.
TEST_F(CalTest, EveryPageKnowsItsSheet) {
    m_main->m_nModelIndex = IndexOf(TypeId::EtherPid);
    CBiaoDingSheet sheet("标定", m_main.get(), 0);
    for (CCalPage* p : std::initializer_list<CCalPage*>{&sheet.m_dlg20ma, &sheet.m_dlg40mv, &sheet.m_autoDlg,
                                                        &sheet.m_pt100Zorn, &sheet.m_dlgPt100L, &sheet.m_dlgcold}) {
        EXPECT_EQ(p->GetCalSheet(), &sheet);
        EXPECT_EQ(p->GetMainDlg(), m_main.get());
    }
}
