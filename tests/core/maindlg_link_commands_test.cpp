// Every command of every page of every type's configuration sheet talks to one instrument: each
// button of each page is pressed with data/dev/COM1 pointed at another instrument of the same
// type as soon as the command's first request reaches the first one (an adapter replugged in the
// middle of a command). No frame of that command may reach the other instrument, whatever it
// sends after its model check (block after block, item after item of a select bank).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "pages/common/regpage.h"
#include "platform/headless.h"
#include "platform/tabctrl.h"
#include "platform/textcodec.h"
#include "tests/sim/modelbanks.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/sheetcases.h"

namespace {

using sheetcases::SheetCase;

// The buttons of w a person can press now.
void Pressable(WndState& w, std::vector<int>& out) {
    for (const auto& c : w.children) {
        if (c->kind == WndKind::Button && c->IsShown() && c->enabled) out.push_back(c->id);
        Pressable(*c, out);
    }
}

void PointCom1At(const std::string& pty) {
    unlink("data/dev/COM1");
    EXPECT_EQ(symlink(pty.c_str(), "data/dev/COM1"), 0);
}

class EveryPageCommand : public PageSimTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(EveryPageCommand, KeepsToTheInstrumentItStartedWith) {
    const int model = GetParam().model;
    sim::SetUpModel(sim, model);
    main.m_nModelIndex = model;
    main.m_strVersion = GetParam().version;
    sim::InstrumentSim other{model, sim.Address()};
    sim::SetUpModel(other, model);
    ASSERT_FALSE(other.StartPty().empty());
    const std::string first = sim.PtyPath(), second = other.PtyPath();

    // Armed before each press: the command's first request moves the link.
    std::atomic<bool> armed = false;
    const auto move = [&](const std::vector<uint8_t>&) -> std::optional<std::vector<uint8_t>> {
        if (armed.exchange(false)) PointCom1At(second);
        return std::nullopt;  // answered as ever
    };
    for (uint8_t function : {0x03, 0x10, 0x41, 0x42}) sim.SetHook(function, move);

    CSetCfgSheet sheet(CString(kTypeRows[model].name) + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    const std::vector<CString>& tabs = sheet.GetTabControl()->m_hWnd->items;
    int moved = 0;
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        auto* page = dynamic_cast<CRegPage*>(sheet.GetPage(i));
        if (!page) continue;
        const std::string name = platform::GbkToUtf8(tabs.at(i).str());
        ASSERT_TRUE(sheet.SetActivePage(page));
        std::vector<int> buttons;
        Pressable(*page->m_hWnd, buttons);
        for (int id : buttons) {
            SCOPED_TRACE("page \"" + name + "\", button " + std::to_string(id));
            PointCom1At(first);  // the command finds the first instrument
            other.ClearLog();
            armed = true;
            headless::ClearMessageBoxes();
            headless::Click(*page, id);
            if (!armed.exchange(false)) ++moved;
            EXPECT_EQ(other.RequestCount(), 0u) << "a frame of the command reached the other instrument";
            if (!page->m_hWnd || sheet.GetActivePage() != page) break;  // a button that closed or turned the page
        }
    }
    EXPECT_GT(moved, 0) << "no command of the sheet reached the instrument";
    for (uint8_t function : {0x03, 0x10, 0x41, 0x42}) sim.SetHook(function, {});
    sheet.DestroyWindow();
    other.Stop();
}

// The sheets that have pages (not the LJ03's, nor the transmitter board's, which has none).
std::vector<SheetCase> SheetsWithPages() {
    std::vector<SheetCase> out;
    for (const SheetCase& c : sheetcases::AllSheets(true))
        if (kTypeRows[c.model].pages != PageSet::None) out.push_back(c);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Sheets, EveryPageCommand, ::testing::ValuesIn(SheetsWithPages()),
                         [](const auto& info) { return sheetcases::CaseName(info.param); });

}  // namespace
