// Shared pieces of the main-window tests: each test runs in a fresh working
// directory holding data/, with a fresh headless backend.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/maindlg.h"
#include "platform/headless.h"
#include "tests/support/tempworkdir.h"

class MainWndTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The settings file's bytes; empty when it does not exist.
    static std::string ReadSettings();
    static bool SettingsExist();
    static void WriteSettings(const std::string& bytes);

    std::optional<TempWorkDir> m_work;
};

// The settings file as the defaults write it.
std::string DefaultSettingsBytes();

// A control of a live dialog.
inline WndState* Ctl(CWnd& dlg, int id) { return dlg.m_hWnd ? dlg.m_hWnd->Child(id) : nullptr; }

// Text of a combo's entries.
std::vector<CString> Items(CWnd& dlg, int id);
