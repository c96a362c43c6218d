/*
 * Runs CFileDialog against the headless backend: a test queues the paths a user would choose and
 * the answers to message boxes, calls DoModal, then checks the result, the recorded requests and
 * the boxes shown. Answers must be queued before DoModal, which takes them in order and ends as
 * cancelled once no path is left. The fixture supplies a real folder on disk, because the exist
 * and overwrite checks depend on what is there.
 */
#include "fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/textcodec.h"

class FileDialogs : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The process id keeps test runs that overlap out of each other's folder; within one run
        // the name is reused, since TearDown removes the folder.
        dir = std::filesystem::temp_directory_path() / ("tesmora_fd_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        existing = (dir / "cfg0001.kvf").string();
        // Opening for writing and closing at once leaves an empty file, enough for checks that
        // only ask whether it exists.
        std::FILE* f = std::fopen(existing.c_str(), "w");
        std::fclose(f);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        HeadlessTest::TearDown();
    }
    std::filesystem::path dir;
    std::string existing;
};

TEST_F(FileDialogs, RequestCarriesFilterNameExtensionAndFlags) {
    // FALSE makes this a save dialog. The filter string alternates label and pattern between bars
    // and ends with two bars, so its four parts become two pairs.
    CFileDialog fd(FALSE, "kvf", "cfg0001.kvf", OFN_OVERWRITEPROMPT, "配置文件(*.kvf)|*.kvf|所有文件(*.*)|*.*||");
    EXPECT_EQ(fd.DoModal(), IDCANCEL);  // nothing scripted: cancelled
    ASSERT_EQ(headless::FileDialogs().size(), 1u);
    const FileDialogRequest& r = headless::FileDialogs()[0].request;
    EXPECT_FALSE(r.open);
    EXPECT_EQ(r.initialName, "cfg0001.kvf");
    EXPECT_EQ(r.defaultExt, "kvf");
    ASSERT_EQ(r.filters.size(), 2u);
    EXPECT_EQ(r.filters[0].first, "配置文件(*.kvf)");
    EXPECT_EQ(r.filters[0].second, "*.kvf");
    EXPECT_EQ(r.filters[1].second, "*.*");
}

TEST_F(FileDialogs, DefaultExtensionAddedWhenNameHasNone) {
    CFileDialog fd(FALSE, "kvf", nullptr, 0, nullptr);
    // The typed name has no dot, so "kvf" is appended: the file name becomes "new.kvf" and the
    // title drops the extension again. The file need not exist, as no flag asks for it.
    headless::AnswerFileDialog((dir / "new").string().c_str());
    ASSERT_EQ(fd.DoModal(), IDOK);
    EXPECT_EQ(fd.GetFileName(), "new.kvf");
    EXPECT_EQ(fd.GetFileExt(), "kvf");
    EXPECT_EQ(fd.GetFileTitle(), "new");
}

TEST_F(FileDialogs, WildcardDefaultExtensionLeavesTheNameAsTyped) {
    // The file has to exist under exactly this name: if "*" were appended like a real extension,
    // the must-exist check would miss it and show a box.
    std::ofstream(dir / "noext") << "x";
    CFileDialog fd(TRUE, "*", nullptr, OFN_FILEMUSTEXIST, nullptr);
    headless::AnswerFileDialog((dir / "noext").string().c_str());
    ASSERT_EQ(fd.DoModal(), IDOK);
    EXPECT_EQ(fd.GetFileName(), "noext");
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(FileDialogs, OverwritePromptAsksAndNoReturnsToTheDialog) {
    CFileDialog fd(FALSE, "kvf", nullptr, OFN_OVERWRITEPROMPT, nullptr);
    headless::AnswerFileDialog(existing.c_str());
    // Answers the first prompt only. The second prompt finds no scripted answer and takes its
    // first button, Yes.
    headless::AnswerMessageBox(IDNO);
    headless::AnswerFileDialog(existing.c_str());  // second round: replace it
    ASSERT_EQ(fd.DoModal(), IDOK);
    EXPECT_EQ(fd.GetPathName(), existing.c_str());
    // Two boxes and two requests show that No reopened the dialog instead of ending it.
    ASSERT_EQ(headless::MessageBoxes().size(), 2u);
    EXPECT_EQ(headless::MessageBoxes()[0].Buttons(), MB_YESNO);
    EXPECT_EQ(headless::FileDialogs().size(), 2u);
}

TEST_F(FileDialogs, OpenMustExistRefusesMissingFile) {
    CFileDialog fd(TRUE, "kvf", nullptr, OFN_FILEMUSTEXIST, nullptr);
    headless::AnswerFileDialog((dir / "missing.kvf").string().c_str());
    EXPECT_EQ(fd.DoModal(), IDCANCEL);  // warned, back to the dialog, which is then cancelled
    EXPECT_EQ(headless::MessageBoxes().size(), 1u);
    // The same object can be run again after a cancel; the new answer serves the second DoModal.
    headless::AnswerFileDialog(existing.c_str());
    EXPECT_EQ(fd.DoModal(), IDOK);
    EXPECT_EQ(fd.GetPathName(), existing.c_str());
}

// What exists but is no regular file (a FIFO, a folder) is named as such, not as missing.
TEST_F(FileDialogs, OpenMustExistRefusesWhatIsNoFileAsSuch) {
    // Nothing opens the other end of this FIFO, so a check that opened it for blocking reads would
    // hang here.
    const std::string fifo = (dir / "pipe.kvf").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = (dir / "folder.kvf").string();
    std::filesystem::create_directory(folder);
    for (const std::string& path : {fifo, folder}) {
        SCOPED_TRACE(path);
        // Boxes stay recorded from one pass to the next; without this the count of one below would
        // fail for the folder.
        headless::ClearMessageBoxes();
        CFileDialog fd(TRUE, "*", nullptr, OFN_FILEMUSTEXIST, nullptr);
        headless::AnswerFileDialog(path.c_str());
        headless::AnswerFileDialog(existing.c_str());  // back to the dialog: a file this time
        ASSERT_EQ(fd.DoModal(), IDOK);
        EXPECT_EQ(fd.GetPathName(), existing.c_str());
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, CString("不是可以打开的文件：") + path.c_str());
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "打开");
    }
}

// Paths in the program are GBK; the file system names files in UTF-8.
TEST_F(FileDialogs, ChineseNameFoundOnDiskByItsUtf8Name) {
    const CString name = "组态文件.kvf";  // GBK bytes in the program
    // A u8 literal stays UTF-8 whatever character set plain literals are compiled to; the cast is
    // needed because its characters are char8_t.
    const std::string utf8Name(reinterpret_cast<const char*>(u8"组态文件.kvf"));
    std::FILE* f = std::fopen((dir / utf8Name).string().c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(platform::FileSystemPath(name), utf8Name);

    CFileDialog open(TRUE, "kvf", nullptr, OFN_FILEMUSTEXIST, nullptr);
    headless::AnswerFileDialog(CString(dir.string().c_str()) + "/" + name);
    EXPECT_EQ(open.DoModal(), IDOK);

    CFileDialog save(FALSE, "kvf", nullptr, OFN_OVERWRITEPROMPT, nullptr);
    headless::AnswerFileDialog(CString(dir.string().c_str()) + "/" + name);
    headless::AnswerMessageBox(IDYES);
    EXPECT_EQ(save.DoModal(), IDOK);
    // One box for both dialogs: the open dialog found the file without a warning, and the save
    // dialog asked once.
    EXPECT_EQ(headless::MessageBoxes().size(), 1u);  // the overwrite prompt saw the existing file
}
