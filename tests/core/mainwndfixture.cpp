/*
 * Gives each main-window test its own working directory and headless backend, and reads and writes
 * the settings file there as raw bytes. The file's path is relative, so the helpers are only
 * meaningful between SetUp and TearDown.
 */
#include "mainwndfixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
const char kPath[] = "data/Ravenda.ini";
}

void MainWndTest::SetUp() {
    // data/ only: the settings file is written when data/ exists.
    m_work.emplace("mainwndtest", false);
    ASSERT_TRUE(m_work->Ok());
    headless::Install();
}

void MainWndTest::TearDown() {
    headless::Install();
    m_work.reset();
}

std::string MainWndTest::ReadSettings() {
    std::ifstream in(kPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool MainWndTest::SettingsExist() { return std::filesystem::exists(kPath); }

void MainWndTest::WriteSettings(const std::string& bytes) {
    std::ofstream out(kPath, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string DefaultSettingsBytes() {
    // The explicit length is needed because the port value carries two NUL bytes. Without it the
    // string would end after "com=COM1".
    return std::string("[Ravenda Config]\r\nunittype=0\r\nadno=0\r\ncommutype=0\r\ncom=COM1\0\0\r\nbaud=3\r\n"
                       "parity=0\r\nstopbits=0\r\nip=0\r\naddress=1\r\n\r\n",
                       112);
}

std::vector<CString> Items(CWnd& dlg, int id) {
    WndState* c = Ctl(dlg, id);
    // A missing control gives an empty list, just as an empty combo does.
    return c ? c->items : std::vector<CString>{};
}
