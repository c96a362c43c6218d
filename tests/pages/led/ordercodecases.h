// Tables of order codes for a page's grammar: codes accepted with the
// settings they fix, each field's failure with its message, and every good
// code cut short at each position, which fails with the message of the field
// it stops in and never reads past its end.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/init/orderinitpage.h"

template <class Page>
struct Exposed : Page {
    using Page::DescribeGrammar;
};

// The parse's message, or "" when the code is accepted.
template <class Page>
std::string Parse(Exposed<Page>& page, const std::string& code) {
    COrderGrammar g;
    page.DescribeGrammar(g);
    CString error;
    return g.Parse(CString(code), error) ? std::string() : error.str();
}

// Letters of the position maps, one per character of a good code: the field it belongs to.
inline std::string Message(char field) {
    switch (field) {
    case 'T': return "仪表类型输入有误";
    case 'S': return "规格尺寸输入有误";
    case 'F': return "仪表选型格式有误";
    case 'G': return "信号类型参数有误";
    case 'O': return "控制输出方式有误";
    case '1': return "变送输出1参数有误";
    case '2': return "变送输出2参数有误";
    case 'A': return "报警参数有误";
    case 'C': return "通讯参数有误";
    case 'L': return "LJ20不能带变送和分别报警";
    case 'B': return "不能同时有变送和分别报警";
    default: return "?";
    }
}

template <class Page>
struct Case {
    Case(const char* c, char e, std::function<void(const Page&)> k = {}) : code(c), error(e), check(std::move(k)) {}
    const char* code;
    char error;  // 0: accepted; else a letter of Message()
    std::function<void(const Page&)> check;
};

// Each case on a new page with communication and printing on, then before(page).
template <class Page>
void RunCases(const std::vector<Case<Page>>& cases, std::function<void(Page&)> before = {}) {
    for (const Case<Page>& c : cases) {
        SCOPED_TRACE(c.code);
        Exposed<Page> page;
        page.m_nComm = 1;
        page.m_nPrint = 1;
        if (before) before(page);
        EXPECT_EQ(Parse(page, c.code), c.error ? Message(c.error) : std::string());
        if (c.check && !c.error) c.check(page);
    }
}

// Every proper prefix of a good code fails with the message of the field at its end.
template <class Page>
void RunCutShort(const std::string& code, const std::string& fields) {
    ASSERT_EQ(code.size(), fields.size());
    Exposed<Page> page;
    EXPECT_EQ(Parse(page, code), "");
    EXPECT_EQ(Parse(page, code + "ZZ"), "");  // what follows the last "/" is not read
    for (size_t n = 0; n < code.size(); ++n) {
        SCOPED_TRACE(code.substr(0, n));
        EXPECT_EQ(Parse(page, code.substr(0, n)), Message(fields[n]));
    }
}
