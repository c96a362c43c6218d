#include <gtest/gtest.h>

#include <cstring>

#include "platform/afx.h"

// Program text is compiled to GBK: every Chinese character is two bytes.
TEST(Gbk, LiteralsAreGbkBytes) {
    const char* s = "请输入一个数字。";
    const unsigned char expected[] = {0xC7, 0xEB, 0xCA, 0xE4, 0xC8, 0xEB, 0xD2, 0xBB,
                                      0xB8, 0xF6, 0xCA, 0xFD, 0xD7, 0xD6, 0xA1, 0xA3};
    ASSERT_EQ(std::strlen(s), sizeof expected);
    EXPECT_EQ(0, std::memcmp(s, expected, sizeof expected));
    EXPECT_EQ(CString("错误").GetLength(), 4);
}
