// A whole configuration sheet against the instrument simulator, for the tests that follow values
// from the instrument into a configuration file and from a file back into the instrument: every
// page read ("读取") and written ("写入") in turn, and the file page saving and loading files.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/setcfgsheet.h"
#include "platform/cstring.h"
#include "tests/support/pagesimfixture.h"

class SheetFileSimTest : public PageSimTest {
protected:
    void TearDown() override;

    // The simulator set up as the simulator program plays `model`, the main window on it in
    // `version`; then (Open) the type's sheet, opened on its first page.
    void UseType(int model, const char* version);
    CSetCfgSheet& Open();

    // The messages each page with buttons shows on "读取" (or "写入"), in page order; the file
    // page is left out.
    using PageBoxes = std::vector<std::pair<CRegPage*, std::vector<CString>>>;
    PageBoxes ReadEveryPage();
    PageBoxes WriteEveryPage();
    // The file page's "保存组态文件" into a new file: its bytes, "" when none was written; and
    // its "打开组态文件" on bytes. Both leave their messages in Boxes().
    std::string SaveFile();
    void LoadFile(const std::string& bytes);

    std::unique_ptr<CSetCfgSheet> m_sheet;

private:
    PageBoxes OnEveryPage(bool write);
    int m_files = 0;
};
