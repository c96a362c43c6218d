// Configuration sheets opened on their file page, for the configuration-file tests: the sheets
// and their main windows live until CloseSheets() or the end of the test.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/headless.h"
#include "tests/support/filebytes.h"
#include "tests/support/typearg.h"

namespace filetest {

// The sheet's tab texts.
inline std::vector<std::string> Tabs(CSetCfgSheet& s) {
    std::vector<std::string> tabs;
    for (int i = 0; i < s.GetPageCount(); ++i) tabs.push_back(s.GetTabControl()->GetItemText(i).str());
    return tabs;
}

// A refused save's message names one of the sheet's pages and a field: "<tab>：请选择<field>",
// "<tab>：<field>超出范围(lo～hi)" or "<tab>：<field>不能含有换行符".
inline bool NamesAField(const CString& box, const std::vector<std::string>& tabs) {
    for (const std::string& tab : tabs) {
        const std::string page = tab + "：";
        if (tab.empty() || box.str().rfind(page, 0) != 0) continue;
        const std::string s = box.str().substr(page.size());
        auto namedBefore = [&s](const std::string& tail) {
            const size_t at = s.find(tail);
            return at != std::string::npos && at > 0;
        };
        if ((s.rfind("请选择", 0) == 0 && s.size() > std::string("请选择").size()) || namedBefore("超出范围(") ||
            namedBefore("不能含有换行符"))
            return true;
    }
    return false;
}

class FileSheets {
protected:
    // A fresh sheet of `model` in `version`, opened on its file page.
    CSetCfgSheet& Open(TypeArg model, const char* version = "V5.00") {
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

    // Loads bytes through the file page (as in.kvf), earlier message boxes cleared.
    static void LoadFile(CSetCfgSheet& s, const std::string& bytes) {
        filetest::Spit("in.kvf", bytes);
        headless::ClearMessageBoxes();
        Load(s, "in.kvf");
    }
    // Saves through the file page into a new file each time (no replace question), earlier
    // message boxes cleared: the bytes written, "" when nothing was.
    std::string SaveNewFile(CSetCfgSheet& s) {
        const std::string path = "out" + std::to_string(++m_newFiles) + ".kvf";
        headless::ClearMessageBoxes();
        Save(s, path.c_str());
        std::ifstream written(path, std::ios::binary);
        return written ? filetest::Slurp(path) : std::string();
    }

    // Loads bytes through the file page (as file `path`) with no message box.
    static void LoadBytes(CSetCfgSheet& s, const std::string& bytes, const char* path = "loaded.kvf") {
        filetest::Spit(path, bytes);
        Load(s, path);
        EXPECT_TRUE(headless::MessageBoxTexts().empty());
    }
    // Saving writes exactly bytes, with no message box.
    static void ExpectSavesAs(CSetCfgSheet& s, const std::string& bytes, const char* path = "saved.kvf") {
        Save(s, path);
        EXPECT_TRUE(headless::MessageBoxTexts().empty());
        EXPECT_EQ(filetest::Slurp(path), bytes);
    }
    // The file cut short after each line but the last (empty lines at the end are not cut off).
    static std::vector<std::pair<std::string, std::string>> CutShort(const std::string& file) {
        std::vector<std::pair<std::string, std::string>> out;
        for (size_t end = file.find('\n'); end != std::string::npos && end + 1 < file.size(); end = file.find('\n', end + 1)) {
            if (file.find_first_not_of('\n', end + 1) == std::string::npos) break;
            out.emplace_back("cut after byte " + std::to_string(end), file.substr(0, end + 1));
        }
        return out;
    }

    std::vector<std::unique_ptr<CMainDlg>> m_mains;
    std::vector<std::unique_ptr<CSetCfgSheet>> m_sheets;
    int m_newFiles = 0;
};

}  // namespace filetest
