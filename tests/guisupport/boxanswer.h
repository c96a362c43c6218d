// Window tests that run a handler ending in a message box: every box that
// opens while a BoxAnswer lives is recorded (its text, UTF-8) and closed
// with its first button.
#pragma once

#include <string>
#include <vector>

class BoxAnswer {
public:
    BoxAnswer();
    ~BoxAnswer();
    BoxAnswer(const BoxAnswer&) = delete;
    BoxAnswer& operator=(const BoxAnswer&) = delete;

    // Texts of the boxes closed so far.
    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    static void Poll(void* self);

    std::vector<std::string> m_texts;
};
