// A block's fields as a description builds them: each stays where it was made while more are
// added (makers hand it out for further detail), copies keep their own, and labels and keys
// made from an item's pieces read as the pieces formatted, in messages and file look-ups.
#include <gtest/gtest.h>

#include <vector>

#include "pages/common/itemlabel.h"
#include "pages/common/regblock.h"

namespace {

TEST(FieldList, FieldsStayPutAndInOrderWhileMoreAreAdded) {
    std::vector<int> members(100, 0);
    CRegBlock b(0, 100);
    std::vector<CRegField*> made;
    for (int i = 0; i < 100; ++i) made.push_back(&b.Word(i, members[static_cast<size_t>(i)], nullptr, "值", 0));
    made[0]->Range(0, 5);  // detail added to the first after all the others
    made[99]->Range(0, 7);
    ASSERT_EQ(b.Fields().size(), 100u);
    int reg = 0;
    for (const CRegField& f : b.Fields()) {
        EXPECT_EQ(&f, made[static_cast<size_t>(reg)]);
        EXPECT_EQ(f.Register(), reg++);
    }
    members[0] = 6;
    members[99] = 7;
    CString error;
    EXPECT_FALSE(made[0]->Check(error, nullptr));
    EXPECT_EQ(error, "值超出范围(0～5)");
    EXPECT_TRUE(made[99]->Check(error, nullptr));
}

TEST(FieldList, CopiedBlockKeepsItsOwnFields) {
    int a = 1, c = 2;
    CRegBlock b(10, 20);
    for (int i = 0; i < 9; ++i) b.Word(10 + i, a, nullptr, "甲", 0);
    CRegBlock copy = b;
    CRegField& added = copy.Word(19, c, nullptr, "乙", 0);
    for (int i = 0; i < 10; ++i) copy.Word(20 + i, c, nullptr, "丙", 0);
    added.Range(0, 1);
    EXPECT_EQ(b.Fields().size(), 9u);
    ASSERT_EQ(copy.Fields().size(), 20u);
    CString error;
    EXPECT_FALSE(added.Check(error, nullptr));
    EXPECT_EQ(error, "乙超出范围(0～1)");
    BYTE regs[40] = {};
    copy.Encode(regs, nullptr);
    EXPECT_EQ(regs[1], 1);   // register 10 from a
    EXPECT_EQ(regs[19], 2);  // register 19 from c
    EXPECT_TRUE(CRegBlock(0, 1).Fields().empty());
}

TEST(ItemLabels, PiecesReadAsFormattedInMessagesAndKeys) {
    int t = 70000;
    CString title = "通道7";
    CRegBlock b(0, 4);
    CRegField& f = b.Word(0, t, ItemLabel("t%d", 3, ""), ItemLabel("第%d段", 3, "时间"), 0);
    CRegField& g = b.Word(1, t, "plain", ItemLabel("组%d", 0, title), 0);  // a CString piece: formatted now
    CRegField& h = b.Word(2, t, nullptr, nullptr, 0);
    title = "通道8";
    EXPECT_STREQ(f.Label(), "第3段时间");
    EXPECT_STREQ(f.Key(), "t3");
    EXPECT_STREQ(g.Label(), "组0通道7");
    EXPECT_STREQ(h.Label(), "");
    EXPECT_EQ(h.Key(), nullptr);
    EXPECT_EQ(f.FindMember("t3").pInt, &t);
    EXPECT_FALSE(f.FindMember("t4"));
    CString error;
    EXPECT_FALSE(f.Check(error, nullptr));
    EXPECT_EQ(error, "第3段时间超出范围(0～65535)");
    // The same pieces give the same kept text.
    EXPECT_EQ(ItemLabel("第%d段", 3, "时间").Text(), f.Label());
}

}  // namespace
