// The XT00 channel pages against the simulator's channel and alarm select
// banks (registers 30 and 64): the request sequences and select values per
// kind, groups and their buttons, the shown column and the store, copy and
// paste, failures part-way, and writes refused before anything goes out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/recorder/jlyxb00naidlg.h"
#include "platform/dlgtemplate.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/sim/modelbanks.h"

namespace {

using pagetest::Concat;
using pagetest::FloatRegs;
using pagetest::Pdu;
using pagetest::Regs;
using pagetest::SelectPdu;
using pagetest::SelectWritePdu;
using pagetest::TextRegs;
using Page = CJlyXB00NAiDlg;

// Registers 31 to 63 of a channel.
Regs ChanRegs(const char* tag, uint16_t type, uint16_t cutoff, uint16_t red = 0, uint16_t green = 0) {
    // The parts add up to 33 registers: 12 of tag, 5 of unit, type and a 2, two floats, three
    // words, two floats, three words. So the unit starts at register 43, the type is element 17
    // and the cutoff element 25, which is register 56.
    return Concat({TextRegs(tag, 24), TextRegs("KPa", 10), {type, 2}, FloatRegs(-10.0f), FloatRegs(250.0f), {0, 7, cutoff},
                   FloatRegs(1.5f), FloatRegs(-0.5f), {red, green, 0}});
}
// Registers 65 to 70 of an alarm.
Regs AlarmRegs(int a) { return Concat({{static_cast<uint16_t>(a % 3), static_cast<uint16_t>(a + 1)}, FloatRegs(10.0f * a), FloatRegs(0.5f)}); }

// Each test calls Open first, then fills the simulator with Store and drives the page by clicks.
// What went out is checked through Pdus, and what arrived through Stored, which covers the channel
// window but not the alarms.
class XtAiPage : public PageSimTest {
protected:
    // Kind and channel count are set before Show, so the page comes up with the groups that belong
    // to them. The function returns void because ASSERT_TRUE needs that.
    void Open(int kind, int chans) {
        UseModel(TypeId::XT00);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::XT00), 30));
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::XT00), 64));
        page.m_nKind = kind;
        page.m_nChanCount = chans;
        Show(page);
        // Whatever showing the page sent or reported is dropped here, so the counts in a test
        // start from its own first click.
        ClearRequests();
        headless::ClearMessageBoxes();
    }
    // sel is the value of select register 30, not an index within a group. An alarm window hangs
    // on both selects, so the channel goes along as the last argument.
    void Store(int sel, const Regs& chan) {
        sim.SetItemRegs(30, sel, 31, chan);
        for (int a = 0; a < 4; ++a) sim.SetItemRegs(64, a, 65, AlarmRegs(a), sel);
    }
    Regs Stored(int sel) const { return sim.GetItemRegs(30, sel, 31, 33); }
    bool Enabled(int id) {
        // An id the dialog has no control for counts as not enabled.
        CWnd* w = page.GetDlgItem(id);
        return w && w->IsWindowEnabled();
    }
    bool Visible(int id) {
        CWnd* w = page.GetDlgItem(id);
        return w && w->IsWindowVisible();
    }
    // Ten requests per channel: select and read of the channel, then four pairs for its alarms.
    // Register 30 is selected once and stays in force while register 64 steps through the alarms.
    static std::vector<Pdu> ReadSequence(int sel) {
        std::vector<Pdu> p{SelectPdu(30, sel), ReadPdu(31, 33)};
        for (int a = 0; a < 4; ++a) {
            p.push_back(SelectPdu(64, a));
            p.push_back(ReadPdu(65, 6));
        }
        return p;
    }
    Page page;
};

TEST_F(XtAiPage, EachKindSelectsItsChannelsAndReadsAndWritesThem) {
    struct Case {
        int kind, chans, base, groups;
        const char* head;
    };
    // Groups hold six channels: 12 make 2 groups, and 100 make 17, the last with four. The base is
    // what register 30 takes for the kind's first channel, so the second case selects from 200
    // upwards.
    const Case cases[] = {{1, 12, 100, 2, "数字输入\n通道01"}, {2, 100, 200, 17, "自定义输入\n通道01"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        // The first pass leaves the host window standing; it has to go before Open shows the same
        // page object again.
        if (host.m_hWnd) host.DestroyWindow();
        Open(k.kind, k.chans);
        for (int g = 0; g < 17; ++g) EXPECT_EQ(Visible(Page::GroupButtonId(g)), g < k.groups) << g;
        EXPECT_EQ(Text(page, Page::HeadId(0)), k.head);
        Store(k.base, ChanRegs("TAG-1", 0, 25));
        ASSERT_TRUE(headless::Click(page, Page::kReadGroupId));
        // The model check goes out once per click, ahead of the first select, and not once per
        // channel.
        std::vector<Pdu> expected{ModelCheckPdu(0)};
        for (int n = 0; n < 6; ++n)
            for (const Pdu& p : ReadSequence(k.base + n)) expected.push_back(p);
        EXPECT_EQ(Pdus(), expected);
        EXPECT_EQ(Text(page, Page::TagId(0)), "TAG-1");
        EXPECT_EQ(Text(page, Page::TypeId(0)), k.kind == 1 ? "DI" : "HMI");
        EXPECT_EQ(Text(page, Page::CutOffId(0)), "2.5");
        // AlarmRegs(2) holds contact code 2 + 1 = 3, shown as DO03.
        EXPECT_EQ(Text(page, Page::AlmDOId(0, 2)), "DO03");

        ClearRequests();
        // The simulator's copy is overwritten, so the match with Stored below can only come from
        // the write.
        Store(k.base, Regs(33, 0xEEEE));
        ASSERT_TRUE(headless::Click(page, Page::kWriteGroupId));
        // A write takes five requests per channel where a read takes ten, because select and
        // window travel in one request: one for the channel and four for its alarms, after the
        // model check.
        ASSERT_EQ(Pdus().size(), 1u + 6 * 5);
        Regs window = ChanRegs("TAG-1", 0, 25);
        EXPECT_EQ(Pdus()[1], SelectWritePdu(30, k.base, window));
        EXPECT_EQ(Pdus()[2], SelectWritePdu(64, 0, AlarmRegs(0)));
        EXPECT_EQ(Stored(k.base), window);
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    }
}

TEST_F(XtAiPage, AnalogGroupsShowTheStoreAndReadOnlyTheChannelsThereAre) {
    Open(0, 32);
    // 32 channels make five full groups and a sixth with two.
    for (int g = 0; g < 17; ++g) EXPECT_EQ(Visible(Page::GroupButtonId(g)), g < 6);
    // The entries stand for codes 0 to 33, so the 33 stored for TI-32 below is the last one the
    // list can show.
    EXPECT_EQ(page.m_cbType[0].GetCount(), 34);
    EXPECT_EQ(page.m_cbAlmDO[5][3].GetCount(), 25);
    // 0xFFFB is -5 as a signed 16-bit number; the page shows tenths, hence -0.5 further down.
    Store(30, ChanRegs("TI-31", 14, 0xFFFB, 255, 128));
    Store(31, ChanRegs("TI-32", 33, 0));

    // Group 5 starts at channel index 5 * 6 = 30. Its first two columns are channels 31 and 32;
    // the other four are still headed, from 33 on, but disabled.
    ASSERT_TRUE(headless::Click(page, Page::GroupButtonId(5)));
    EXPECT_EQ(Text(page, Page::HeadId(2)), "模拟输入\n通道33");
    EXPECT_TRUE(Enabled(Page::TagId(1)));
    EXPECT_FALSE(Enabled(Page::TagId(2)));
    EXPECT_FALSE(Enabled(Page::AlmDOId(5, 3)));
    ASSERT_TRUE(headless::Click(page, Page::kReadGroupId));
    std::vector<Pdu> expected{ModelCheckPdu(0)};
    for (int n : {30, 31})
        for (const Pdu& p : ReadSequence(n)) expected.push_back(p);
    EXPECT_EQ(Pdus(), expected);
    EXPECT_EQ(Text(page, Page::TypeId(0)), "Pt100");
    EXPECT_EQ(Text(page, Page::CutOffId(0)), "-0.5");
    EXPECT_EQ(page.m_chan[30].CutOff, -5);
    EXPECT_EQ(page.m_chan[30].red, 255);
    EXPECT_EQ(page.m_chan[30].green, 128);
    // A COLORREF keeps red in the lowest byte and green in the next one.
    EXPECT_EQ(page.m_btnColor[0].GetColor(), static_cast<COLORREF>(255 | 128 << 8));

    // Edits reach the store when the group changes, and come back with it.
    ASSERT_TRUE(headless::Type(page, Page::CutOffId(1), "2.5"));
    ASSERT_TRUE(headless::Type(page, Page::TagId(1), "新位号"));
    ASSERT_TRUE(headless::Click(page, Page::GroupButtonId(0)));
    // The field's 2.5 is kept as 25 tenths, the same unit as the register.
    EXPECT_EQ(page.m_chan[31].CutOff, 25);
    EXPECT_EQ(page.m_chan[31].ChanName, "新位号");
    EXPECT_EQ(Text(page, Page::HeadId(0)), "模拟输入\n通道01");
    ASSERT_TRUE(headless::Click(page, Page::GroupButtonId(5)));
    EXPECT_EQ(Text(page, Page::TagId(1)), "新位号");

    // Writing the group: the two channels, as read and edited.
    ClearRequests();
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(page, Page::kWriteGroupId));
    EXPECT_EQ(Pdus().size(), 1u + 2 * 5);
    EXPECT_EQ(Stored(30), ChanRegs("TI-31", 14, 0xFFFB, 255, 128));
    // Element 25 of the window is register 56, the cutoff: 0x0019 is the 25 tenths typed above.
    EXPECT_EQ(Stored(31)[25], 0x0019);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
}

TEST_F(XtAiPage, CopyAndPasteWholeRecords) {
    Open(2, 100);
    // Each record is marked with its own index, so after the paste the filter value tells where a
    // record came from.
    for (int n = 0; n < 100; ++n) page.m_chan[n].FilterK = n;
    page.m_nCurGroup = 0;
    ASSERT_TRUE(headless::Click(page, Page::GroupButtonId(16)));
    EXPECT_FALSE(Enabled(Page::kPasteId));
    // Called directly, since the button is disabled at this point; with nothing copied it must
    // leave the store alone.
    page.OnPaste();  // before any copy
    EXPECT_EQ(page.m_chan[96].FilterK, 96);
    ASSERT_TRUE(headless::Click(page, Page::kCopyId));
    EXPECT_TRUE(Enabled(Page::kPasteId));
    ASSERT_TRUE(headless::Click(page, Page::GroupButtonId(1)));
    ASSERT_TRUE(headless::Click(page, Page::kPasteId));
    // Group 16 has only channels 96 to 99, so the copy holds four records. Pasted at channel index
    // 6 they replace 6 to 9, while 10 and 11 keep their own.
    const int want[] = {96, 97, 98, 99, 10, 11};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(page.m_chan[6 + c].FilterK, want[c]) << c;
    EXPECT_EQ(Text(page, Page::FilterId(3)), "99");
    EXPECT_EQ(Text(page, Page::FilterId(4)), "10");
}

TEST_F(XtAiPage, FailuresAndRefusals) {
    Open(1, 12);
    // Type 0 is a valid choice, so all twelve channels pass the checks before a write and each
    // case below fails only for its own reason.
    for (int n = 0; n < 12; ++n) Store(100 + n, ChanRegs("DI", 0, 0));
    // A read failing in the second channel keeps the first and redraws the group.
    sim::Fault fault{sim::Fault::kException, 2};
    fault.function = 3;
    // Reads let through: one for the model check and five for the first channel, its window and
    // four alarms. The seventh, the second channel's window, fails.
    fault.skip = 1 + 5;
    sim.InjectFault(fault);
    ASSERT_TRUE(headless::Click(page, Page::kReadAllId));
    // Model check, ten requests for the first channel, then the second one's select and its failed
    // read.
    EXPECT_EQ(Pdus().size(), 1u + 10 + 2);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(Text(page, Page::TagId(0)), "DI");
    // -1 is the type of a channel not yet read; the failed read must not change it.
    EXPECT_EQ(page.m_chan[1].SType, -1);

    // Nothing chosen, a value that does not fit, a text that is no number: nothing goes out.
    ASSERT_TRUE(headless::Click(page, Page::kReadAllId));
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    // Each number is just past its limit: 256 against 255, and 3276.8, which in tenths is 32768
    // against 32767. Messages count channels from 1, and the text that is no number is refused
    // without naming one.
    const Case cases[] = {
        {Page::FilterId(2), "256", "通道3滤波系数超出范围(0～255)"},
        {Page::CutOffId(4), "3276.8", "通道5小信号切除超出范围(-32768～32767)"},
        {Page::AlmValueId(1, 3), "x", "请输入一个数字。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        // Reading again replaces the bad value of the case before, which would otherwise be
        // refused first.
        ASSERT_TRUE(headless::Click(page, Page::kReadAllId));
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(page, k.id, k.text));
        ASSERT_TRUE(headless::Click(page, Page::kWriteAllId));
        EXPECT_EQ(Boxes(), (std::vector<CString>{k.message}));
        // Only the model check went out: all channels are checked before the first one is written.
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    }
    ASSERT_TRUE(headless::Click(page, Page::kReadAllId));
    // Channel 9 is in the second group while the first is shown, so taking over the fields on the
    // click does not replace this value.
    page.m_chan[8].SType = -1;
    ClearRequests();
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(page, Page::kWriteAllId));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择通道9信号类型"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));

    // A write failing part-way: the first channel went out, no success.
    page.m_chan[8].SType = 0;
    ClearRequests();
    headless::ClearMessageBoxes();
    fault.function = 16;
    // Five writes pass, the first channel with its four alarms; the sixth, the second channel's
    // window, fails. The model check is a read and does not count here.
    fault.skip = 5;
    sim.InjectFault(fault);
    // Zeroed so that the last check can tell that the refused write stored nothing.
    Store(101, Regs(33, 0));
    ASSERT_TRUE(headless::Click(page, Page::kWriteAllId));
    EXPECT_EQ(Pdus().size(), 1u + 6);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(Stored(101), Regs(33, 0));
}

}  // namespace

namespace {

// Codes that no list entry shows (a signal type, an alarm function and contact the lists lack)
// survive showing the group, leaving it and coming back, and go back to the instrument unchanged.
TEST_F(XtAiPage, CodesNoListShowsAreWrittenBackUnchanged) {
    Open(0, 32);
    // Function 5 and contact 30; the contact list has 25 entries, so 30 lies past its end.
    const Regs odd = Concat({{5, 30}, FloatRegs(1.0f), FloatRegs(0.5f)});
    sim.SetItemRegs(30, 0, 31, ChanRegs("TI-1", 40, 0));
    for (int a = 0; a < 4; ++a) sim.SetItemRegs(64, a, 65, a == 1 ? odd : AlarmRegs(a), 0);
    ASSERT_TRUE(headless::Click(page, Page::kReadGroupId));
    EXPECT_EQ(Text(page, Page::TypeId(0)), "");
    // Leaving the group takes the fields into the store. The type list shows nothing for 40, and
    // that empty choice must not replace the code.
    page.SelectGroup(1);
    page.SelectGroup(0);
    EXPECT_EQ(page.m_chan[0].SType, 40);
    EXPECT_EQ(page.m_chan[0].AlmType[1], 5);
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, Page::kWriteGroupId));
    ASSERT_GE(Pdus().size(), 5u);
    EXPECT_EQ(Pdus()[1], SelectWritePdu(30, 0, ChanRegs("TI-1", 40, 0)));
    // Element 3 is the second alarm: model check, channel window and first alarm come before it.
    EXPECT_EQ(Pdus()[3], SelectWritePdu(64, 1, odd));
}

}  // namespace

namespace {

// A channel's tag and unit take what their fields carry: typed past it they keep the first
// whole characters that fit, which are what goes out and what the store keeps; read filling
// the field (a half character at its end included) they show it whole and go back as read.
TEST_F(XtAiPage, TagAndUnitStopAtTheirFieldsWidth) {
    struct Case {
        const char* what;
        int (*id)(int c);
        int reg, width;  // of the field in the channel's window
        const char* typed;
        const char* kept;
        const char* read;
    };
    // Widths count bytes, two for a Chinese character. A立方米每 is 9 bytes and the next character
    // would make 11, so one byte of the ten stays unused. The lone \xB0 is the first half of a
    // character cut off by the field's end.
    const Case cases[] = {
        {"tag", &Page::TagId, 31, 24, "ABCDEFGHIJKLMNOPQRSTUVWXYZabc", "ABCDEFGHIJKLMNOPQRSTUVWX",
         "TI-101-进口温度-ABCDEFG\xB0"},
        {"tag of whole characters", &Page::TagId, 31, 24, "进口温度进口温度进口温度进口", "进口温度进口温度进口温度",
         "进口温度进口温度进口温度"},
        {"unit", &Page::UnitId, 43, 10, "Nm3/h-per-day", "Nm3/h-per-", "Nm3/h-温度"},
        {"unit of whole characters", &Page::UnitId, 43, 10, "A立方米每时", "A立方米每", "Nm3/h--温\xB0"},
    };
    Open(0, 32);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Store(1, ChanRegs("TI-2", 14, 0));
        ASSERT_TRUE(headless::Click(page, Page::kReadGroupId));
        ASSERT_TRUE(headless::Type(page, k.id(1), k.typed));
        EXPECT_EQ(Text(page, k.id(1)), k.kept);
        ASSERT_TRUE(headless::Click(page, Page::kWriteGroupId));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        headless::ClearMessageBoxes();
        EXPECT_EQ(sim.GetItemRegs(30, 1, k.reg, (k.width + 1) / 2), TextRegs(k.kept, k.width));
        // Going to another group and back shows that the store, and not just the field, holds the
        // shortened text.
        page.SelectGroup(1);
        page.SelectGroup(0);
        EXPECT_EQ(Text(page, k.id(1)), k.kept);
        EXPECT_EQ(k.id == &Page::TagId ? page.m_chan[1].ChanName : page.m_chan[1].UnitName, k.kept);

        Regs full = ChanRegs("TI-2", 14, 0);
        const Regs text = TextRegs(k.read, k.width);
        // The window starts at register 31, so the tag goes in at offset 0 and the unit at 12.
        std::copy(text.begin(), text.end(), full.begin() + (k.reg - 31));
        Store(1, full);
        ASSERT_TRUE(headless::Click(page, Page::kReadGroupId));
        EXPECT_EQ(Text(page, k.id(1)), k.read);
        // Cleared so that the comparison below proves that the write restored the whole window,
        // half character included.
        sim.SetItemRegs(30, 1, 31, Regs(33, 0));
        ASSERT_TRUE(headless::Click(page, Page::kWriteGroupId));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        headless::ClearMessageBoxes();
        EXPECT_EQ(Stored(1), full);
    }
}

// Each row is titled by its fields' name without the channel; an alarm's rows by the alarm's.
TEST(XtAiTemplate, RowsAreTitledByTheirFieldsNames) {
    Page page;  // registers the template
    const DlgTemplate* t = FindDlgTemplate(Page::IDD);
    ASSERT_NE(t, nullptr);
    // Only statics with the shared IDC_STATIC id are row titles. The percent signs carry that id
    // too and are left out.
    std::vector<std::string> titles;
    for (const DlgControl& c : t->controls)
        if (c.kind == WndKind::Static && c.id == IDC_STATIC && c.text != "％") titles.push_back(c.text.GetString());
    std::vector<std::string> want;
    for (const char* s : {"位号", "信号类型", "单位", "小数点", "测量量程下限", "测量量程上限", "滤波系数", "小信号切除",
                          "累积功能", "输入迁移零点", "输入迁移比例", "显示颜色"})
        want.push_back(s);
    // Four titles for each of the four alarms follow the twelve above, 28 in all; the comparison
    // also fixes their order in the template.
    for (int a = 1; a <= 4; ++a)
        for (const char* s : {"功能", "报警值", "回差", "触点"}) want.push_back(CString::Formatted("报警%d%s", a, s).GetString());
    EXPECT_EQ(titles, want);
}

}  // namespace
