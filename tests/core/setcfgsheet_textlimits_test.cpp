// Every control of every page of every type's configuration sheet, in each firmware version:
// one that takes what a person types into a text of fixed width stops at that width. A mark of
// its own is typed into each control a person can type into, the page is left (which takes
// and keeps what the controls hold), and the text members of the page's fields are searched
// for the marks: a control whose mark a text field carries takes no more bytes than that
// field's width. So a page that binds its controls by hand (columns of channel records, groups
// of a store) is held to the widths of its fields as one bound through them is.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "pages/common/regpage.h"
#include "pages/flow/llv16flowpage.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/tabctrl.h"
#include "platform/textcodec.h"
#include "tests/support/sheetcases.h"

namespace {

using sheetcases::SheetCase;

// Controls of w a person can type into now.
void Typeable(WndState& w, std::vector<WndState*>& out) {
    for (const auto& c : w.children) {
        if ((c->kind == WndKind::Edit || c->kind == WndKind::ComboEdit) && !(c->style & ES_READONLY) && c->IsShown() &&
            c->enabled)
            out.push_back(c.get());
        Typeable(*c, out);
    }
}

// A number, so that every control takes it (an integer or a float edit as well as a text).
std::string MarkOf(size_t k) { return std::to_string(10000 + k); }

class EveryTextControl : public ::testing::TestWithParam<SheetCase> {};

TEST_P(EveryTextControl, StopsAtItsFieldsWidth) {
    CMainDlg main;
    main.m_nModelIndex = GetParam().model;
    main.m_strVersion = GetParam().version;
    CSetCfgSheet sheet(CString(kTypeRows[GetParam().model].name) + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    const std::vector<CString>& tabs = sheet.GetTabControl()->m_hWnd->items;
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        auto* page = dynamic_cast<CRegPage*>(sheet.GetPage(i));
        if (!page) continue;
        SCOPED_TRACE("page " + std::to_string(i) + " \"" + platform::GbkToUtf8(tabs.at(i).str()) + "\"");
        ASSERT_TRUE(sheet.SetActivePage(page));
        std::vector<WndState*> controls;
        Typeable(*page->m_hWnd, controls);
        std::map<std::string, const WndState*> marks;
        for (size_t k = 0; k < controls.size(); ++k) {
            ASSERT_TRUE(platform::input::EditText(*controls[k], CString(MarkOf(k)))) << "control " << controls[k]->id;
            marks[MarkOf(k)] = controls[k];
        }
        // Leaving the page keeps what its controls hold (a page of records stores the ones shown).
        headless::ClearMessageBoxes();
        ASSERT_TRUE(page->OnKillActive());
        EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{});

        // The page's texts, each member once: what it keeps for the file and what it exchanges
        // (a flow page: and the flow it shows).
        std::map<const CString*, const CRegField*> texts;
        CPagePlan file(CPagePlan::kRead), exchange(CPagePlan::kRead), shownFlow(CPagePlan::kRead);
        page->DescribeFile(file);
        page->DescribeExchange(exchange);
        if (auto* flow = dynamic_cast<CLLV16FlowPage*>(page)) flow->DescribeLoop(shownFlow, flow->m_nCurFlow);
        for (const CPagePlan* plan : {&file, &exchange, &shownFlow})
            plan->ForEachField([&](const CRegField& f) {
                if (f.Encoding() == RegEnc::kText && f.Member().pText) texts.emplace(f.Member().pText, &f);
            });
        int typed = 0;
        for (const auto& [member, f] : texts) {
            const auto mark = marks.find(member->str());
            if (mark == marks.end()) continue;
            ++typed;
            EXPECT_EQ(mark->second->limit, static_cast<UINT>(f->Width()))
                << "control " << mark->second->id << " typed into " << f->Key();
        }
        // A page with texts proves something only where a person can type one.
        EXPECT_EQ(typed > 0, !texts.empty()) << texts.size() << " texts";
    }
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Sheets, EveryTextControl, ::testing::ValuesIn(sheetcases::AllSheets(true)),
                         [](const auto& info) { return sheetcases::CaseName(info.param); });

}  // namespace
