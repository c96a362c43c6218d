// Every page of every type's configuration sheet against the simulator set up as the simulator
// program sets it up: values that differ per register and per item of every select bank are
// read, written from a cleared instrument, read back from it and written again; both writes
// must carry the same values. A write that lands in the wrong item (or in one set of registers
// for all items) reads back the values of another item and changes the second write.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "pages/common/regpage.h"
#include "pages/common/pageplan.h"
#include "platform/headless.h"
#include "platform/textcodec.h"
#include "tests/sim/modelbanks.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/sheetcases.h"

namespace {

using sheetcases::SheetCase;

// Values that differ from register to register and from item to item. The first kind is two
// printable bytes, so text, low-byte codes and floats (always finite) all carry them; pages that
// refuse to write back codes their lists do not hold get the second kind, small numbers.
uint16_t Pattern(int kind, uint16_t addr, int item, int parentItem) {
    if (kind == 1) return static_cast<uint16_t>(1 + (addr * 3 + item + parentItem * 2) % 5);
    const int hi = 0x21 + (addr * 7 + item * 3 + parentItem * 5) % 90;
    const int lo = 0x21 + (addr * 3 + item * 11 + parentItem * 17) % 90;
    return static_cast<uint16_t>(hi << 8 | lo);
}
constexpr int kPatternKinds = 2;

// Shows each page of the sheet in turn and calls fn with it; failures name the page.
template <class Fn>
void OnEachPage(CSetCfgSheet& sheet, Fn&& fn) {
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        CPropertyPage* p = sheet.GetPage(i);
        ASSERT_TRUE(sheet.SetActivePage(p));
        SCOPED_TRACE("page " + std::to_string(i) + " \"" + platform::GbkToUtf8(p->GetCaption().GetString()) + "\"");
        fn(*p);
    }
}

class EveryPageWritesWhatReadsBack : public PageSimTest, public ::testing::WithParamInterface<SheetCase> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        sim::SetUpModel(sim, GetParam().model);
        main.m_nModelIndex = GetParam().model;
        main.m_strVersion = GetParam().version;
    }

    // A read from an instrument whose every register answers a value of its own for every state
    // of the select registers written so far: the page gets values that differ per item
    // wherever it reaches items through a select register, whatever banks the simulator holds.
    void ReadDistinct(CRegPage& page, int kind) {
        std::set<uint16_t> ids;
        for (uint16_t r : sim::InstrumentSim::ModelIdRegisters(GetParam().model)) ids.insert(r);
        std::map<int, int> selected;
        sim.SetHook(0x10, [&](const std::vector<uint8_t>& pdu) -> std::optional<std::vector<uint8_t>> {
            if (pdu.size() >= 8 && (pdu[3] << 8 | pdu[4]) == 1) selected[pdu[1] << 8 | pdu[2]] = pdu[6] << 8 | pdu[7];
            return std::nullopt;
        });
        sim.SetHook(0x03, [&](const std::vector<uint8_t>& pdu) -> std::optional<std::vector<uint8_t>> {
            if (pdu.size() != 5) return std::nullopt;
            const int first = pdu[1] << 8 | pdu[2], count = pdu[3] << 8 | pdu[4];
            int state = 0;
            for (auto [reg, value] : selected) state += reg * 131 + value * 7919;
            std::vector<uint8_t> reply{0x03, static_cast<uint8_t>(2 * count)};
            for (int r = first; r < first + count; ++r) {
                const uint16_t v = ids.count(static_cast<uint16_t>(r))
                                       ? sim::InstrumentSim::ModelIdValue(GetParam().model)
                                       : Pattern(kind, static_cast<uint16_t>(r), state, 0);
                reply.push_back(static_cast<uint8_t>(v >> 8));
                reply.push_back(static_cast<uint8_t>(v & 0xFF));
            }
            return reply;
        });
        Read(page);
        sim.SetHook(0x03, {});
        sim.SetHook(0x10, {});
    }

    // The function-16 requests of one "写入", which must end with "写入成功" (unless `mayRefuse`:
    // then a refusal gives no requests).
    std::vector<std::vector<uint8_t>> Write(CRegPage& page, bool mayRefuse = false) {
        headless::ClearMessageBoxes();
        ClearRequests();
        page.OnWrite();
        if (mayRefuse && Boxes() != std::vector<CString>{"写入成功"}) return {};
        EXPECT_EQ(Boxes(), std::vector<CString>{"写入成功"});
        std::vector<std::vector<uint8_t>> writes;
        for (auto& pdu : Pdus())
            if (!pdu.empty() && pdu[0] == 0x10) writes.push_back(pdu);
        return writes;
    }

    void Read(CRegPage& page) {
        headless::ClearMessageBoxes();
        page.OnRead();
        EXPECT_EQ(Boxes(), std::vector<CString>{});
    }
};

TEST_P(EveryPageWritesWhatReadsBack, OnEveryPage) {
    CSetCfgSheet sheet(CString(kTypeRows[GetParam().model].name) + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    OnEachPage(sheet, [&](CPropertyPage& p) {
        auto* page = dynamic_cast<CRegPage*>(&p);
        if (!page) return;
        std::vector<std::vector<uint8_t>> first;
        for (int kind = 0; kind < kPatternKinds && first.empty(); ++kind) {
            sim.ClearAll();
            ReadDistinct(*page, kind);
            sim.ClearAll();
            first = Write(*page, kind + 1 < kPatternKinds);
        }
        ASSERT_FALSE(first.empty());
        const sim::InstrumentSim::Snapshot written = sim.Save();
        sim.ClearAll();
        Read(*page);   // the page forgets what it wrote
        sim.Restore(written);
        Read(*page);
        const auto second = Write(*page);
        ASSERT_EQ(second.size(), first.size());
        for (size_t k = 0; k < first.size(); ++k) EXPECT_EQ(second[k], first[k]) << "write request " << k;
    });
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Sheets, EveryPageWritesWhatReadsBack, ::testing::ValuesIn(sheetcases::AllSheets(true)),
                         [](const auto& info) { return sheetcases::CaseName(info.param); });

}  // namespace

namespace {

// The simulator program's instrument, read as it starts: the configuration pages of every type
// get values of their own (a tag, a signal type, a range), not all zeros. Registers below 10 hold
// measured values on the LED types and do not count.
class SimulatorShowsValues : public PageSimTest, public ::testing::WithParamInterface<int> {};

TEST_P(SimulatorShowsValues, OnTheSheetsPages) {
    const int model = GetParam();
    sim::SetUpModel(sim, model);
    main.m_nModelIndex = model;
    main.m_strVersion = kTypeRows[model].versions.count ? kTypeRows[model].versions.text[kTypeRows[model].versions.count - 1] : "";
    CSetCfgSheet sheet(CString(kTypeRows[model].name) + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    bool shown = false;
    for (int i = 0; i < sheet.GetPageCount() && !shown; ++i) {
        auto* page = dynamic_cast<CRegPage*>(sheet.GetPage(i));
        if (!page) continue;
        ASSERT_TRUE(sheet.SetActivePage(page));
        headless::ClearMessageBoxes();
        page->OnRead();
        ASSERT_EQ(Boxes(), std::vector<CString>{});
        const sim::InstrumentSim::Snapshot before = sim.Save();
        ClearRequests();
        page->OnWrite();
        sim.Restore(before);
        // A write of more than a select value that carries something other than zeros.
        for (const auto& pdu : Pdus()) {
            if (pdu.size() <= 8 || pdu[0] != 0x10) continue;
            const int start = pdu[1] << 8 | pdu[2];
            for (size_t k = 8; k < pdu.size(); ++k)
                shown = shown || (pdu[k] != 0 && start + static_cast<int>(k - 6) / 2 >= 10);
        }
    }
    EXPECT_TRUE(shown);
    sheet.DestroyWindow();
}

// Every type but the two without configuration pages (LJ03 and the transmitter board).
std::vector<int> ModelsWithPages() {
    std::vector<int> out;
    for (int m = 0; m < kTypeCount; ++m)
        if (m != IndexOf(TypeId::LJ03) && m != IndexOf(TypeId::ZC00Tx)) out.push_back(m);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Models, SimulatorShowsValues, ::testing::ValuesIn(ModelsWithPages()),
                         [](const auto& info) { return "Model" + std::to_string(info.param); });

}  // namespace

namespace {

// The controls a page's read fills from the instrument, each with its field's label and register.
std::map<int, std::string> ReadControls(CRegPage& page) {
    std::map<int, std::string> ids;
    CPagePlan plan(CPagePlan::kRead);
    page.DescribeExchange(plan);
    plan.ForEachField([&](const CRegField& f) {
        const std::string what = "\"" + platform::GbkToUtf8(f.Label()) + "\" (register " + std::to_string(f.Register()) + ")";
        ids.emplace(f.Control(), what);
        for (const CRegField::PackedPart& part : f.Parts()) ids.emplace(part.ctrl, what);
    });
    return ids;
}

// The lists of a window and its children, depth first.
void CollectLists(const WndState& w, std::vector<const WndState*>& out) {
    if (w.kind == WndKind::ComboList || w.kind == WndKind::ComboEdit) out.push_back(&w);
    for (const auto& c : w.children) CollectLists(*c, out);
}

// The simulator program's instrument, read as it starts: on every page of every sheet (each
// firmware version) every list that shows and takes input shows one of its entries. A page's
// lists that its read does not fill (rows or columns the type lacks, values only a file
// carries) are the page's own and do not count.
class SimulatorFillsEveryList : public PageSimTest, public ::testing::WithParamInterface<sheetcases::SheetCase> {};

TEST_P(SimulatorFillsEveryList, OnEveryPage) {
    const int model = GetParam().model;
    sim::SetUpModel(sim, model);
    main.m_nModelIndex = model;
    main.m_strVersion = GetParam().version;
    CSetCfgSheet sheet(CString(kTypeRows[model].name) + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    OnEachPage(sheet, [&](CPropertyPage& p) {
        auto* page = dynamic_cast<CRegPage*>(&p);
        std::map<int, std::string> read;
        if (page) {
            headless::ClearMessageBoxes();
            page->OnRead();
            EXPECT_EQ(Boxes(), std::vector<CString>{});
            read = ReadControls(*page);
        }
        std::vector<const WndState*> lists;
        CollectLists(*p.m_hWnd, lists);
        for (const WndState* l : lists) {
            if (!l->IsShown() || !l->enabled || (page && !read.count(l->id))) continue;
            EXPECT_TRUE(l->curSel >= 0 || (l->kind == WndKind::ComboEdit && !l->text.IsEmpty()))
                << "list " << l->id << (page ? " " + read[l->id] : "") << " of " << l->items.size()
                << " entries shows nothing";
        }
    });
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Sheets, SimulatorFillsEveryList, ::testing::ValuesIn(sheetcases::AllSheets(true)),
                         [](const auto& info) { return sheetcases::CaseName(info.param); });

}  // namespace
