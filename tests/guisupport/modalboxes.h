// Message boxes of the real windows answered from inside their modal loop,
// as the operator answers them.
#pragma once

#include <string>

// The next message box that opens is answered with its first button; its text (UTF-8) is
// added to *texts, which must outlive the box.
void AnswerNextMessageBox(std::string* texts);
