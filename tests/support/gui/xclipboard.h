// The clipboard as another program holds it after a person copied there: xclip owns the X
// clipboard selection and hands its bytes, as they are, to whatever pastes them.
#pragma once

#include <sys/types.h>

#include <string>

class OtherProgramClipboard {
public:
    OtherProgramClipboard() = default;
    OtherProgramClipboard(const OtherProgramClipboard&) = delete;
    OtherProgramClipboard& operator=(const OtherProgramClipboard&) = delete;
    ~OtherProgramClipboard();

    // Puts `bytes` on the clipboard, the xclip that held it before ended; false when xclip is
    // missing or took no hold of the clipboard.
    bool Hold(const std::string& bytes);

private:
    void End();
    pid_t m_pid = -1;
};
