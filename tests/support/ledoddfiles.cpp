/*
 * Checks that register codes missing from the pages' lists survive the way from instrument to
 * saved file and back. Each check starts with the same read, whose saved file must match the bytes
 * SetUp loaded; the other two then go on from the sheet and file this leaves. One loads the file
 * over a cleared instrument and writes every page, the other edits a single line and expects the
 * write to be refused.
 */
#include "tests/support/ledoddfiles.h"

#include "core/types/typeid.h"
#include "platform/headless.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/goldenfiles.h"

namespace oddfiles {

// GoogleTest finds this through the namespace of OddCase and names a failing case by its file.
void PrintTo(const OddCase& c, std::ostream* os) { *os << c.golden; }

void OddCodesFileTest::SetUp() {
    m_golden = filetest::Slurp((filetest::TestsDir() / GetParam().golden).string());  // before the working folder
    SheetFileSimTest::SetUp();
}

void OddCodesFileTest::OnEveryPage(bool write, const std::vector<CString>& boxes) {
    for (const auto& [page, shown] : write ? WriteEveryPage() : ReadEveryPage())
        EXPECT_EQ(shown, boxes) << "page " << m_sheet->GetPageIndex(page);
}

void OddCodesFileTest::ExpectReadSavesTheGolden() {
    ASSERT_FALSE(m_golden.empty());
    const TypeId model = GetParam().model;
    UseType(model, filetest::GoldenFiles().at(model).version);
    sim.ClearAll();
    Hold(GetParam().held);
    Open();
    OnEveryPage(false, {});
    EXPECT_EQ(SaveFile(), m_golden);
    EXPECT_EQ(Boxes(), std::vector<CString>{});
}

void OddCodesFileTest::ExpectLoadedGoldenSendsTheCodes() {
    ExpectReadSavesTheGolden();
    // The new sheet reads zeros, so the codes it writes afterwards can come only from the loaded
    // file.
    sim.ClearAll();
    Open();
    OnEveryPage(false, {});
    LoadFile(m_golden);
    ASSERT_EQ(Boxes(), std::vector<CString>{});
    OnEveryPage(true, {"写入成功"});
    std::vector<filetest::SimReg> expected = GetParam().held;
    // Replaces the value where select, item and address all match. An entry of sent whose place is
    // not in held changes nothing.
    for (const filetest::SimReg& d : GetParam().sent)
        for (filetest::SimReg& h : expected)
            if (h.sel == d.sel && h.item == d.item && h.addr == d.addr) h.value = d.value;
    ExpectHeld(expected);
}

void OddCodesFileTest::ExpectNegativeIndexesRefused() {
    ExpectReadSavesTheGolden();
    CRegPage* owner = nullptr;
    for (CRegPage* page : RegPages())
        if (!owner && page->FindMember("baud")) owner = page;
    ASSERT_NE(owner, nullptr);
    const std::pair<const char*, CString> cases[] = {{"baud=-1\n", "请选择波特率"},
                                                     {"baud=-2\n", "波特率超出范围(0～255)"}};
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        // Each round starts from the unchanged golden, which must contain this exact baud line.
        LoadFile(filetest::Replaced(m_golden, "baud=255\n", line));
        ASSERT_EQ(Boxes(), std::vector<CString>{});
        ASSERT_TRUE(m_sheet->SetActivePage(owner));
        // Showing the page may itself cause traffic or messages; clearing here leaves those of
        // OnWrite alone.
        ClearRequests();
        headless::ClearMessageBoxes();
        owner->OnWrite();
        EXPECT_EQ(Boxes(), std::vector<CString>{message});
        // Reads may still go out before the refusal; only function 16 is ruled out.
        for (const auto& pdu : Pdus()) EXPECT_NE(pdu.at(0), 0x10);
    }
}

}  // namespace oddfiles
