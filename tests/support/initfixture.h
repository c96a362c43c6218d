// Initialisation pages against the simulator: a page on the host sheet with
// the main window's version and model index, the simulator's 0x42 side
// recording each request with the port's read time-out at its arrival, and
// the bytes of the images as the instrument received them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/sim/initsim.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/typearg.h"

class CPropertyPage;
class CSetCfgSheet;
struct TypeRow;

// The object of the type's order-code or option-set (initialisation) page on the sheet, by its
// page set; nullptr for a type without one. The sheet constructs these pages and adds none.
CPropertyPage* InitPageOf(CSetCfgSheet& sheet, const TypeRow& type);
// Hex text "03 00 1B" as bytes.
std::vector<uint8_t> Hex(const std::string& hex);
// bytes over image from at on.
void Patch(std::vector<uint8_t>& image, size_t at, const std::vector<uint8_t>& bytes);
// An exception reply with code to the 0x42 request after the first skip ones.
sim::Fault ExceptionFault(int code, int skip = 0);

class InitPageTest : public PageSimTest {
protected:
    using Bytes = std::vector<uint8_t>;

    void SetUp() override;

    // Shows page on the host sheet; model and version go to the main window.
    template <class Page>
    void Open(Page& page, TypeArg model, const char* version) {
        page.SetMainDlg(&main);
        OpenPage(page, model, version);
    }

    // 0x42 requests since the last Clear, and the read time-out each arrived under.
    std::vector<Bytes> Frames() const;
    std::vector<long long> Timeouts() const;
    // Chunk addresses and lengths, in order.
    std::vector<std::pair<int, int>> Chunks() const;
    void Clear();
    DWORD Timeout() { return main.m_comm[0].GetReadTimeout(); }

    void Type(CWnd& page, int id, const char* text) { ASSERT_TRUE(headless::Type(page, id, text)); }
    void Pick(CWnd& page, int id, int index) { ASSERT_TRUE(headless::Pick(page, id, index)); }
    void Click(CWnd& page, int id) { ASSERT_TRUE(headless::Click(page, id)); }
    void ByFunction(CWnd& page) { Click(page, 1695); }
    static bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }

    std::optional<sim::InitSim> init;

private:
    void OpenPage(CPropertyPage& page, TypeArg model, const char* version);
};
