// A private working directory for one test: made on a memory file system
// (/dev/shm) where there is one, so that a save's sync waits for no disk, else
// (or when asked for) under /tmp; entered on construction, left and removed on
// destruction.
// Relative paths such as data/dev/COMn then resolve inside it, so tests running
// in parallel never see each other's files.
#pragma once

#include <string>

class TempWorkDir {
public:
    // Where the directory is made: on the memory file system when there is one, or under /tmp.
    enum class Place { Memory, Tmp };

    // Makes <folder>/<prefix>.XXXXXX, enters it and creates data/ (and data/dev/ with withDev).
    explicit TempWorkDir(const char* prefix, bool withDev = true, Place place = Place::Memory);
    // Goes back to the directory it was made from and removes the directory with its contents.
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::string& Path() const { return m_dir; }
    // The working directory before this one was entered.
    const std::string& OldDir() const { return m_oldDir; }
    // False when the directory could not be made, entered or filled.
    bool Ok() const { return m_ok; }

private:
    std::string m_oldDir;
    std::string m_dir;
    bool m_entered = false;
    bool m_ok = false;
};
