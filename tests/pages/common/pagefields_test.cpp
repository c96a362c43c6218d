/*
 * Checks that one description of a page's registers also supplies its controls with labels, kinds
 * and entries. FieldsPage describes its fields, and the tests build a CPageFields from the page
 * and query it by control id. The page's dialog template is made from the same fields, and a
 * static counter shared by all tests of the process records how often that happens. Two further
 * tests cover list tables, whose copies must not depend on the table they came from.
 */
#include "pages/common/pagefields.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "pages/common/itemlabel.h"
#include "pages/common/listtable.h"
#include "pages/common/regpage.h"
#include "platform/dlgtemplate.h"

namespace {

const CListTable kCoded({"关", "开"}, {5, 9});

// A page whose fields show on every kind of control, some only in its file description.
class FieldsPage : public CRegPage {
public:
    enum { IDD = 9301 };
    // Hands over the function, not a finished template, because Template needs the page's fields
    // as its argument.
    FieldsPage() : CRegPage(IDD) { UseTemplate(&Template); }

    void DescribeExchange(CPagePlan& plan) override {
        // Block(1, 6) opens registers 1 to 6. A field call names its register first, and the
        // number after the label is the control id the tests ask with.
        CRegBlock& b = plan.Block(1, 6);
        b.List(1, m_mode, "Mode", "工作方式", 11).Entries({"手动", "自动"});
        b.List(2, m_coded, "Coded", "输出", 12, &kCoded);
        b.Word(3, m_count, "Count", "计数", 13);
        b.Byte(4, m_check, "Check", "使能", 14).AsCheck();
        b.Packed(5, RegEnc::kByte, "组合")
            .Part(m_low, 1, 16, 15, RegBind::kList, "Low")
            .PartLabel("低位")
            .PartEntries({"甲", "乙", "丙"})
            .Part(m_high, 16, 0, 16, RegBind::kEditInt, "High");
        b.Word(6, m_count, "Again", "另一计数", 13);  // the first field of a control names it
        plan.Block(7, 2).Text(7, 4, m_name, "Name", "名称", 19).Entries({"甲乙", "丙丁"});
        CRegBlock& items = plan.Block(10, 4);
        // The fields from here on pass nullptr where the others pass a key such as "Count"; their
        // point is the label pieces.
        items.Word(10, m_count, nullptr, ItemLabel("通道%d", 2, "滤波系数"), 20);
        items.Word(11, m_count, nullptr, ItemLabel("回路%d", 3, ItemLabel("第%d段", 5, "设定值")), 21);
        items.Packed(12, RegEnc::kWord, "自整定")
            .Part(m_low, 2, 2, 22, RegBind::kList)
            .PartLabel(ItemLabel("回路%d", 2, "自整定"));
        // An item known by its name, not a number, inside a numbered one.
        items.Word(13, m_count, nullptr, ItemLabel("曲线组合%d", 4, CItemLabel::Unnumbered("曲线二", "颜色")), 23);
        // The same pieces with and without a separator between item and name are two labels.
        CRegBlock& more = plan.Block(14, 3);
        // Expected label 通道1：信号类型, with item 通道1 and name 信号类型; the next field differs in the
        // missing colon alone.
        more.Word(14, m_count, nullptr, ItemLabel("通道%d", 1, "信号类型").Separated("："), 24);
        more.Word(15, m_count, nullptr, ItemLabel("通道%d", 1, "信号类型"), 25);
        // An inner item with an empty name: the whole label 仪表系数第3段 is then the item and the name
        // is "".
        more.Word(16, m_count, nullptr, CItemLabel::Unnumbered("仪表系数", ItemLabel("第%d段", 3, "")), 26);
    }
    void DescribeFile(CPagePlan& plan) override {
        // Control 17 is added to the exchange fields, so its case below passes only if CPageFields
        // reads this description too.
        DescribeExchange(plan);
        plan.Unsent().Float(0, m_hidden, "Hidden", "仅文件", 17);
    }

    static int s_made;
    // Copies control 11 from the fields, so the template's list gets 手动 and 自动 without stating
    // them again.
    static DlgTemplate Template(const CPageFields& f) {
        ++s_made;
        DlgTemplate t;
        t.caption = "测试";
        t.controls.push_back(f.Control(11));
        return t;
    }

    // Several fields share m_count and m_low. That does no harm here, since no test in these cases
    // exchanges registers.
    int m_mode = -1, m_coded = -1, m_count = 0, m_check = 0, m_low = 0, m_high = 0;
    float m_hidden = 0;
    CString m_name;
};
int FieldsPage::s_made = 0;

std::vector<CString> Texts(std::initializer_list<const char*> t) { return {t.begin(), t.end()}; }

TEST(PageFields, EachControlTakesItsFieldsLabelKindAndEntries) {
    FieldsPage page;
    const CPageFields f(page);
    struct Case {
        int ctrl;
        const char* label;
        WndKind kind;
        std::vector<CString> items;
    } cases[] = {
        {11, "工作方式", WndKind::ComboList, Texts({"手动", "自动"})},
        {12, "输出", WndKind::ComboList, Texts({"关", "开"})},  // a coded table is also the entries
        {13, "计数", WndKind::Edit, {}},
        {14, "使能", WndKind::Check, {}},
        {15, "低位", WndKind::ComboList, Texts({"甲", "乙", "丙"})},
        {16, "组合", WndKind::Edit, {}},  // a part without a label of its own: the field's
        {17, "仅文件", WndKind::Edit, {}},
        {19, "名称", WndKind::Edit, {}},  // a text with suggestions: its entries for a combo, below
    };
    for (const Case& c : cases) {
        // Puts the control id into failure messages, as all cases share the same checks.
        SCOPED_TRACE(c.ctrl);
        EXPECT_STREQ(f.Label(c.ctrl), c.label);
        const DlgControl ctl = f.Control(c.ctrl);
        EXPECT_EQ(ctl.id, c.ctrl);
        EXPECT_EQ(ctl.kind, c.kind);
        EXPECT_EQ(ctl.items, c.items);
        // A check box draws its own caption, so the label has to reach the control's text as well;
        // for the other kinds the text is not compared.
        if (c.kind == WndKind::Check) {
            EXPECT_STREQ(ctl.text, c.label);
        }
        EXPECT_STREQ(f.Field(c.ctrl).label, c.label);
    }
    // The Edit made for control 19 carries no items, yet its suggestions can still be fetched.
    EXPECT_EQ(f.Entries(19), Texts({"甲乙", "丙丁"}));
    EXPECT_TRUE(f.Entries(13).empty());
    // No field uses 18 or 0. Has answers false, while Label and Control throw instead of returning
    // something empty.
    EXPECT_FALSE(f.Has(18));
    EXPECT_THROW(f.Label(18), std::logic_error);
    EXPECT_THROW(f.Control(0), std::logic_error);
}

TEST(PageFields, ANameIsTheLabelWithoutTheItemsItBelongsTo) {
    FieldsPage page;
    const CPageFields f(page);
    // Item joins the levels, outer gives the first and inner the last. Control 21 has two, so
    // 回路3第5段 splits into 回路3 and 第5段; with a single level all three are equal.
    const struct {
        int ctrl;
        const char* label;
        const char* name;
        const char* item;
        const char* outer;
        const char* inner;
    } cases[] = {
        {11, "工作方式", "工作方式", "", "", ""},
        {15, "低位", "低位", "", "", ""},
        {16, "组合", "组合", "", "", ""},
        {20, "通道2滤波系数", "滤波系数", "通道2", "通道2", "通道2"},
        {21, "回路3第5段设定值", "设定值", "回路3第5段", "回路3", "第5段"},
        {22, "回路2自整定", "自整定", "回路2", "回路2", "回路2"},  // a part of an item
        {23, "曲线组合4曲线二颜色", "颜色", "曲线组合4曲线二", "曲线组合4", "曲线二"},
        {24, "通道1：信号类型", "信号类型", "通道1", "通道1", "通道1"},  // the separator is neither
        {25, "通道1信号类型", "信号类型", "通道1", "通道1", "通道1"},
        {26, "仪表系数第3段", "", "仪表系数第3段", "仪表系数", "第3段"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(f.Label(c.ctrl), c.label) << c.ctrl;
        EXPECT_STREQ(f.Name(c.ctrl), c.name) << c.ctrl;
        EXPECT_STREQ(f.Item(c.ctrl), c.item) << c.ctrl;
        EXPECT_STREQ(f.OuterItem(c.ctrl), c.outer) << c.ctrl;
        EXPECT_STREQ(f.InnerItem(c.ctrl), c.inner) << c.ctrl;
    }
}

TEST(PageFields, APageMakesItsTemplateOnceUnderItsId) {
    FieldsPage first, second;
    EXPECT_EQ(FieldsPage::s_made, 1);  // once in the process, whichever page came first
    const DlgTemplate* t = FindDlgTemplate(FieldsPage::IDD);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->id, static_cast<UINT>(FieldsPage::IDD));
    ASSERT_EQ(t->controls.size(), 1u);
    EXPECT_EQ(t->controls[0].items, Texts({"手动", "自动"}));
}

TEST(PageFields, NumberTablesKeepTheirEntriesWhenCopied) {
    // The arguments are the first number and the count, so this holds 0 to 23.
    CListTable hours = CListTable::Numbers(0, 24);
    CListTable copy = hours;
    // Overwriting the source replaces its entries; a copy that still pointed into it would now
    // show wrong or dead text.
    hours = CListTable::Numbers(1, 2);
    ASSERT_EQ(copy.GetCount(), 24);
    EXPECT_STREQ(copy.GetEntry(0), "0");
    EXPECT_STREQ(copy.GetEntry(23), "23");
    EXPECT_EQ(hours.Items(), Texts({"1", "2"}));
    EXPECT_EQ(copy.CodeAt(23), 23);
}

TEST(PageFields, CountTablesKeepTheirEntriesWhenCopied) {
    // With true, 无 comes before the numbers, giving four entries; with false, Counts(1) is just
    // "1".
    CListTable counts = CListTable::Counts(3, true);
    const CListTable copy = counts;
    counts = CListTable::Counts(1, false);
    EXPECT_EQ(copy.Items(), Texts({"无", "1", "2", "3"}));
    EXPECT_EQ(copy.CodeAt(3), 3);  // the index: "无" is code 0
    EXPECT_EQ(counts.Items(), Texts({"1"}));
}

}  // namespace
