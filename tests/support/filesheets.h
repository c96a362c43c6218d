// Configuration sheets opened on their file page, for the configuration-file tests: the sheets
// and their main windows live until CloseSheets() or the end of the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/headless.h"

namespace filetest {

class FileSheets {
protected:
    // A fresh sheet of `model` in `version`, opened on its file page.
    CSetCfgSheet& Open(int model, const char* version = "V5.00") {
        m_mains.push_back(std::make_unique<CMainDlg>());
        CMainDlg& main = *m_mains.back();
        main.m_nModelIndex = model;
        main.m_strVersion = version;
        m_sheets.push_back(std::make_unique<CSetCfgSheet>("参数设置", &main, 0));
        CSetCfgSheet& s = *m_sheets.back();
        EXPECT_TRUE(s.Create());
        s.SetActivePage(&s.m_jlyV32CfgFile);
        return s;
    }
    // The file page's buttons, answering the file dialog with path.
    static void Load(CSetCfgSheet& s, const CString& path) {
        headless::AnswerFileDialog(path);
        EXPECT_TRUE(headless::Click(s.m_jlyV32CfgFile, 1087));
    }
    static void Save(CSetCfgSheet& s, const CString& path) {
        headless::AnswerFileDialog(path);
        EXPECT_TRUE(headless::Click(s.m_jlyV32CfgFile, 1022));
    }
    void CloseSheets() { m_sheets.clear(); }

    std::vector<std::unique_ptr<CMainDlg>> m_mains;
    std::vector<std::unique_ptr<CSetCfgSheet>> m_sheets;
};

}  // namespace filetest
