// Temporary: writes every dialog template registered once each configuration sheet is built,
// control by control, one file per sheet (each in a process of its own, so a template is made
// by the sheet that needs it). Runs only with TESMORA_TEMPLATE_DUMP set to the output folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "platform/dlgtemplate.h"
#include "platform/headless.h"
#include "tests/support/sheetcases.h"
#include "tests/support/tempworkdir.h"

namespace {

void DumpAll(FILE* f) {
    for (UINT id = 1; id < 70000; ++id) {
        const DlgTemplate* t = FindDlgTemplate(id);
        if (!t) continue;
        std::fprintf(f, "T %u \"%s\" %d %d %s %d\n", t->id, t->caption.GetString(), t->cx, t->cy, t->fontFace.GetString(),
                     t->fontPoints);
        for (const DlgControl& c : t->controls) {
            std::fprintf(f, "  C %d %d \"%s\" %d,%d,%d,%d s=%lx h=%d i=%u [", static_cast<int>(c.kind), c.id,
                         c.text.GetString(), c.x, c.y, c.cx, c.cy, static_cast<unsigned long>(c.style), c.hidden ? 1 : 0,
                         c.icon);
            for (const CString& item : c.items) std::fprintf(f, "\"%s\" ", item.GetString());
            std::fprintf(f, "]\n");
        }
    }
}

TEST(TemplateDump, EverySheet) {
    const char* out = std::getenv("TESMORA_TEMPLATE_DUMP");
    if (!out) GTEST_SKIP();
    for (const sheetcases::SheetCase& c : sheetcases::AllSheets(true)) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            TempWorkDir work("tdump");
            CMainDlg main;
            main.m_nModelIndex = c.model;
            main.m_strVersion = c.version;
            {
                CSetCfgSheet sheet(CString(kTypeRows[c.model].name), &main, 0);
                sheet.Create();
                const std::string path = std::string(out) + "/" + sheetcases::CaseName(c) + ".txt";
                FILE* f = std::fopen(path.c_str(), "w");
                if (!f) _exit(2);
                DumpAll(f);
                std::fclose(f);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << sheetcases::CaseName(c);
    }
}

}  // namespace
