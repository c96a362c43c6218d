// The LCD initialisation page against the simulator: every order-code family's
// codes, accepted and refused, as the frames the instrument receives (or the
// message and nothing sent); the read time-out by type; the lists each type
// offers and enables.
#include <gtest/gtest.h>

#include "core/types/typeid.h"
#include "pages/lcd/lcdjlyinitdlg.h"
#include "platform/headless.h"
#include "tests/support/initfixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<CString>;

// Set on the port before each click. It differs from the page's time-outs and from kBack, so an
// unchanged value proves that the page did not touch the port.
constexpr long long kOpened = 2000;
// What the port is left with after an exchange, whether it succeeded or failed, and also for types
// whose exchange ran under the port's own time-out.
constexpr long long kBack = 4000;

class LcdInitPage : public InitPageTest {
protected:
    bool Enabled(int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
    // The lists as the operator left them: communication "无", recording "有", one channel,
    // SD "无", USB "有", printer "有".
    void ResetLists() {
        // These starting values matter for the expected bytes: a field that a code does not set is
        // sent from its list. The channel list is zero-based, so entry 0 is sent as a count of 1.
        page.m_nComm = 0;
        page.m_nRecord = 1;
        page.m_nChannels = 0;
        page.m_nSD = 0;
        page.m_nUSB = 1;
        page.m_nPrint = 1;
        // Copies the members to the controls. Without it the lists would still show what the
        // previous row's code had set.
        page.UpdateData(FALSE);
    }

    CLcdJlyInitDlg page;
};

// An accepted row gives the six bytes and leaves error null. A refused row leaves sent empty and
// must give a message, because the test builds its expected text from it.
struct CodeCase {
    TypeId type;
    const char* code;
    Bytes sent;         // comm, record, channel count, SD, USB, printer; empty: refused
    const char* error;  // the refusal's message
};

// In the first row R sets recording, 04 the count, D1 communication, and SD and U their bytes; the
// printer goes to 0. Without an option part, SD, USB and printer keep their lists, hence 0, 1, 1
// for DUZ-GA02-A-2-A. With one, SD and USB go to 0 unless named. D1/D3 ends as printer without
// communication, yet D3/D1 is refused, so order counts. Alarms and outputs may total 6: 5 with a
// last output token of 1 passes, 5 with 3 does not. Text after an opening bracket is ignored.
const CodeCase kCodes[] = {
    // DUZ-GA
    {TypeId::GA00, "DUZ-GA04R-B-4-A-D1/U/SD/2", {1, 1, 4, 1, 1, 0}, nullptr},
    {TypeId::GA00, "DUZ-GA02-A-2-A", {0, 0, 2, 0, 1, 1}, nullptr},
    {TypeId::GA00, "DUZ-GA02-A-2-A(ABC)", {0, 0, 2, 0, 1, 1}, nullptr},
    {TypeId::GA00, "DUZ-GA03R-C-X-D-1P/U", {0, 1, 3, 0, 1, 0}, nullptr},  // communication keeps its list
    {TypeId::GA00, "DUZ-GA02-A-2-A-D1/D3", {0, 0, 2, 0, 0, 1}, nullptr},
    {TypeId::GA00, "DUZ-GA02-A-5-A-2/1", {0, 0, 2, 0, 0, 0}, nullptr},  // the later output token counts: 5 + 1
    {TypeId::GA00, "DUZ-GA02-A-2-A-D3/D1", {}, "通讯和打印不能兼容"},
    {TypeId::GA00, "DUZ-GA02-A-5-A-3", {}, "报警和变送通道数总和不能超过6个"},
    {TypeId::GA00, "DUZ-GA02-A-2-A-", {}, "其它功能输入有误"},
    {TypeId::GA00, "DUZ-GA02-A-2-A-D1//U", {}, "其它功能输入有误"},
    {TypeId::GA00, "DUZ-GA02-A-2-A-D1/U/SD/1P/2P/3", {}, "其它功能输入有误"},
    {TypeId::GA00, "DUZ-GA02-A-2-A-USB", {}, "其它功能输入有误"},
    {TypeId::GA00, "DUZ-GA02-A-2-A-5", {}, "其它功能输入有误"},
    {TypeId::GA00, "DUZ-GA05-A-2-A", {}, "输入通道数有误"},
    {TypeId::GA00, "DUZ-GA0X-A-2-A", {}, "输入通道数有误"},
    {TypeId::GA00, "DUZ-GA02-a-2-A", {}, "仪表尺寸有误"},
    {TypeId::GA00, "DUZ-GA02A-2-A", {}, "仪表选型格式有误"},
    {TypeId::GA00, "DUZ-GA02-A2-A", {}, "仪表选型格式有误"},
    {TypeId::GA00, "DUZ-GA02-A-2A", {}, "仪表选型格式有误"},
    {TypeId::GA00, "DUZ-GA02-A-2-AD1", {}, "仪表选型格式有误"},
    {TypeId::GA00, "DUZ-GA02-A-7-A", {}, "报警通道数有误"},
    {TypeId::GA00, "DUZ-GA01-A-%-A", {}, "报警通道数有误"},  // digits only
    {TypeId::GA00, "DUZ-GA02-A-2-B", {}, "供电参数有误"},
    {TypeId::GA00, "DUZ-GB02-A-2-A", {}, "仪表类型输入有误"},
    {TypeId::GA00, "duz-GA02-A-2-A", {}, "仪表类型输入有误"},
    // cut short: refused at the field it stops in
    {TypeId::GA00, "", {}, "仪表类型输入有误"},
    {TypeId::GA00, "DUZ-GA", {}, "输入通道数有误"},
    {TypeId::GA00, "DUZ-GA0", {}, "输入通道数有误"},
    {TypeId::GA00, "DUZ-GA02", {}, "仪表选型格式有误"},
    {TypeId::GA00, "DUZ-GA02-A-", {}, "报警通道数有误"},
    {TypeId::GA00, "DUZ-GA02-A-2", {}, "仪表选型格式有误"},
    {TypeId::GA00, "DUZ-GA02-A-2-", {}, "供电参数有误"},
    // DUZ-NS: SD and USB with every option part
    {TypeId::NS00, "DUZ-NS03-C-X-D-1P", {0, 0, 3, 1, 1, 0}, nullptr},
    {TypeId::NS00, "DUZ-NS01R-A-6-A", {0, 1, 1, 0, 1, 1}, nullptr},
    {TypeId::NS00, "DUZ-NS04-C-X-D", {}, "输入通道数有误"},
    // DUZ-GK, also for the GC00 and the GK20 and GK30
    {TypeId::GK00, "DUZ-GK02-B-X-A", {0, 0, 3, 0, 1, 1}, nullptr},
    {TypeId::GK30, "DUZ-GK22R-A-X-A-2P/SD", {0, 1, 2, 1, 0, 0}, nullptr},
    {TypeId::GC00, "DUZ-GK30-A-1-D", {0, 0, 3, 0, 1, 1}, nullptr},
    {TypeId::GK00, "DUZ-GK11-B-X-A", {}, "仪表型号有误"},
    {TypeId::GC00, "DUZ-GA02-A-2-A", {}, "仪表类型输入有误"},
    // no more channels than the type has: the GK20 two, the NU00 one
    {TypeId::GK20, "DUZ-GK22R-A-X-A", {0, 1, 2, 0, 1, 1}, nullptr},
    {TypeId::GK20, "DUZ-GK21-B-X-A", {0, 0, 1, 0, 1, 1}, nullptr},
    {TypeId::GK20, "DUZ-GK02-B-X-A", {}, "仪表型号有误"},
    {TypeId::GK20, "DUZ-GK10-B-X-A", {}, "仪表型号有误"},
    {TypeId::GK20, "DUZ-GK30-A-1-D", {}, "仪表型号有误"},
    {TypeId::GK20, "DUZ-GK", {}, "仪表型号有误"},
    {TypeId::GK20, "DUZ-GK2", {}, "仪表型号有误"},
    {TypeId::GK20, "DUZ-GK2X-A-1-D", {}, "仪表型号有误"},
    {TypeId::NU00, "DUZ-NW02-A-X-A-1-X-", {}, "仪表类型输入有误"},
    {TypeId::NU00, "DUZ-NW0", {}, "仪表类型输入有误"},
    {TypeId::NW00, "DUZ-NW02-A-X-A-1-X-", {0, 0, 3, 1, 1, 0}, nullptr},
    // DUZ-GE
    {TypeId::GE00, "DUZ-GE10-A-K1-3-A-3", {0, 0, 1, 0, 0, 0}, nullptr},
    {TypeId::GE00, "DUZ-GE40R-B-K9-X-D-D2/U", {1, 1, 1, 0, 1, 0}, nullptr},
    {TypeId::GE00, "DUZ-GE20R-A-K2-1-A", {}, "控制输出方式有误"},
    {TypeId::GE00, "DUZ-GE10-A--1-A", {}, "控制输出方式有误"},
    {TypeId::GE00, "DUZ-GE10-A-K12-1-A", {}, "仪表选型格式有误"},
    {TypeId::GE00, "DUZ-GE10-A-K", {}, "仪表选型格式有误"},
    {TypeId::GE00, "DUZ-GE10-A-", {}, "仪表选型格式有误"},
    {TypeId::GE00, "DUZ-GE10-A-K1-4-A-3", {}, "报警和变送通道数总和不能超过6个"},
    {TypeId::GE00, "DUZ-GE10-A-K1-6-A", {}, "报警通道数有误"},
    {TypeId::GE00, "DUZ-GE10-A-K1-2-A-4", {}, "其它功能输入有误"},
    {TypeId::GE00, "DUZ-GE50-A-K1-2-A", {}, "控制方式有误"},
    // DUZ-GF: no output tokens, four tokens at most, no total
    {TypeId::GF00, "DUZ-GF40-A-K5-2-A-D1/U/SD/1P", {1, 0, 1, 1, 1, 0}, nullptr},
    {TypeId::GF00, "DUZ-GF10-A-K6-1-A", {}, "控制输出方式有误"},
    {TypeId::GF00, "DUZ-GF40-A-K5-2-A-1", {}, "其它功能输入有误"},
    {TypeId::GF00, "DUZ-GF10-A-0-2-A-D1/U/SD/1P/2P", {}, "其它功能输入有误"},
    {TypeId::GF00, "DUZ-GF10-A-0-3-A", {}, "报警通道数有误"},
    {TypeId::GF00, "DUZ-GF20-A-0-2-A", {}, "控制方式有误"},
    // DUZ-GH
    {TypeId::GH00, "DUZ-GH00-A-K9-5-D", {0, 0, 2, 0, 1, 1}, nullptr},
    {TypeId::GH00, "DUZ-GH00-A-K7-3-A-3", {0, 0, 2, 0, 0, 0}, nullptr},
    {TypeId::GH00, "DUZ-GH10-A-K9-5-D", {}, "控制方式有误"},
    {TypeId::GH00, "DUZ-GH00-A-K1-1-A", {}, "控制输出方式有误"},
    {TypeId::GH00, "DUZ-GH00-A-K7-6-A", {}, "报警通道数有误"},
    // DUZ-NW: fixed fields, SD and USB always
    {TypeId::NW70, "DUZ-NW02R-A-2-D-1-D3-", {0, 1, 3, 1, 1, 1}, nullptr},
    {TypeId::NW00, "DUZ-NW01-A-X-A-1-X-", {0, 0, 1, 1, 1, 0}, nullptr},
    {TypeId::NW00, "DUZ-NW01-B-X-A-1-D1-(anything", {1, 0, 1, 1, 1, 0}, nullptr},
    {TypeId::NU00, "DUZ-NW01-C-2-D-1-Y-", {0, 0, 1, 1, 1, 0}, nullptr},
    {TypeId::NW60, "DUZ-NW01-A-X-A-1-X", {}, "仪表选型格式有误"},
    {TypeId::NW60, "DUZ-NW01-A-3-A-1-X-", {}, "报警通道数有误"},
    {TypeId::NW60, "DUZ-NW01-A-X-A-2-X-", {}, "变送参数有误"},
    {TypeId::NW60, "DUZ-NW03-A-X-A-1-X-", {}, "仪表类型输入有误"},
    {TypeId::NW60, "DUZ-GA01-A-X-A-1-X-", {}, "仪表类型输入有误"},
    {TypeId::NW60, "DUZ-NW01-A-X-A-1-D4-", {}, "通讯参数有误"},
    {TypeId::NW60, "DUZ-NW01-A-X-A-1-Z-", {}, "通讯参数有误"},
    {TypeId::NW60, "DUZ-NW01-A-X-C-1-X-", {}, "供电参数有误"},
    {TypeId::NW60, "DUZ-NW01-D-X-A-1-X-", {}, "仪表尺寸有误"},
    // no grammar on a type that is not an LCD instrument: the lists go out
    {TypeId::XD00, "not an order code", {0, 1, 1, 0, 1, 1}, nullptr},
};

TEST_F(LcdInitPage, OrderCodesOfEveryFamily) {
    // The page is created once as a GA00 and the model index is changed under it for each row.
    // This works because the page looks at the type when the button is clicked.
    Open(page, TypeId::GA00, "V5.00");
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(c.code);
        main.m_nModelIndex = IndexOf(c.type);
        // Restored for each row, since an accepted code leaves another time-out on the port and
        // would spoil the check of the next refused row.
        main.m_comm[0].SetReadTimeout(static_cast<DWORD>(kOpened));
        ResetLists();
        Clear();
        ASSERT_TRUE(headless::Type(page, 1691, c.code));
        ASSERT_TRUE(headless::Click(page, 1089));
        // A refusal must have no side effect: one message, no frame, the time-out as it was, and
        // the printer list still at the 1 that ResetLists gave it, even when fields before the
        // wrong one were valid.
        if (c.sent.empty()) {
            EXPECT_EQ(Boxes(), Texts{c.error});
            EXPECT_TRUE(Frames().empty());
            EXPECT_EQ(Timeout(), kOpened);
            EXPECT_EQ(Selection(page, 1102), 1);  // the lists as they were
            continue;
        }
        // The frame is function 0x42, the byte 0xFF and then the six settings in the order of
        // CodeCase::sent.
        Bytes want = {0x42, 0xFF};
        want.insert(want.end(), c.sent.begin(), c.sent.end());
        EXPECT_EQ(Frames(), std::vector<Bytes>{want});
        EXPECT_EQ(Boxes(), Texts{"初始化成功"});
        // the lists show what the code set
        EXPECT_EQ(Selection(page, 1098), c.sent[0]);
        EXPECT_EQ(Selection(page, 1102), c.sent[5]);
    }
}

TEST_F(LcdInitPage, EachModelSendsUnderItsTimeoutAndLeavesFourSeconds) {
    Open(page, TypeId::GA00, "V5.00");
    // Switches from the order code to the lists, so no code is needed and the same frame is
    // expected for all the types.
    ASSERT_TRUE(headless::Click(page, 1695));
    const std::pair<TypeId, long long> kTypes[] = {
        {TypeId::NS00, 12000}, {TypeId::NU00, 20000}, {TypeId::NW70, 20000}, {TypeId::GA00, 12000},
        {TypeId::GE00, 20000}, {TypeId::GF00, 60000}, {TypeId::GH00, 20000}, {TypeId::GC00, 60000},
        // not LCD instruments: the port's own
        {TypeId::XB00, kOpened}, {TypeId::ZC00Acq, kOpened}};
    for (const auto& [type, timeout] : kTypes) {
        SCOPED_TRACE(IndexOf(type));
        main.m_nModelIndex = IndexOf(type);
        main.m_comm[0].SetReadTimeout(static_cast<DWORD>(kOpened));
        Clear();
        ASSERT_TRUE(headless::Click(page, 1089));
        // These are the lists as the page opened for a GA00, with channel entry 0 sent as 1.
        // Changing the model index does not refill them, so the bytes stay the same while the
        // time-out varies.
        EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFF, 1, 1, 1, 1, 1, 0}}));
        // Timeouts() holds what was in force while the frame was exchanged, Timeout() what the
        // port has afterwards. Both are needed, since the page changes the value twice.
        EXPECT_EQ(Timeouts(), std::vector<long long>{timeout});
        EXPECT_EQ(Timeout(), kBack);
        EXPECT_TRUE(Enabled(1089));
    }
}

TEST_F(LcdInitPage, AFailedExchangeShowsOnlyTheLinksMessage) {
    Open(page, TypeId::GF00, "V5.00");
    sim::Fault f;
    f.kind = sim::Fault::kException;
    f.param = 4;
    // Limits the fault to the initialisation request. The code typed below is a valid one for a
    // GF00, so the frame really is sent and the refusal comes from the instrument.
    f.function = 0x42;
    sim.InjectFault(f);
    ASSERT_TRUE(headless::Type(page, 1691, "DUZ-GF10-A-0-2-A"));
    ASSERT_TRUE(headless::Click(page, 1089));
    EXPECT_EQ(Boxes(), Texts{"仪表返回异常码4"});
    // The clean-up also runs on the failing path: the time-out is set back and the button can be
    // used again for another try.
    EXPECT_EQ(Timeout(), kBack);
    EXPECT_TRUE(Enabled(1089));
}

TEST_F(LcdInitPage, ListsEachModelOffersAndEnables) {
    // What a newly created page shows for a type, before and after the operator switches to
    // setting the functions by list.
    struct ModelCase {
        TypeId type;
        int channels;        // entries of the channel list
        // The number of entries, not the selection. An NW70 offers three and stands on entry 2, so
        // it sends 3, and its list stays disabled in both modes.
        Bytes shown;         // selections: 1098, 1099, 1104, 1100, 1101, 1102
        Bytes byFunction;    // enabled by "根据功能设定初始化", same order
    };
    const ModelCase kModels[] = {
        {TypeId::GE00, 2, {1, 1, 0, 1, 1, 0}, {1, 1, 1, 1, 1, 1}},
        {TypeId::NS00, 3, {1, 1, 0, 1, 1, 0}, {1, 1, 1, 1, 1, 1}},
        {TypeId::NW60, 3, {1, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0}},
        {TypeId::NW70, 3, {1, 1, 2, 0, 0, 0}, {1, 1, 0, 0, 0, 1}},
        {TypeId::NU00, 1, {1, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0}},
        {TypeId::GA00, 4, {1, 1, 0, 1, 1, 0}, {1, 1, 1, 1, 1, 1}},
    };
    const int kIds[] = {1098, 1099, 1104, 1100, 1101, 1102};
    for (const ModelCase& m : kModels) {
        SCOPED_TRACE(IndexOf(m.type));
        // The lists are filled and selected when the page is created, so each type needs its own
        // page and sheet, and the type must be set before them.
        UseModel(m.type);
        CLcdJlyInitDlg fresh;
        fresh.SetMainDlg(&main);
        CPropertySheet sheet("参数设置");
        sheet.AddPage(&fresh);
        ASSERT_TRUE(sheet.Create());
        auto* channels = static_cast<CComboBox*>(fresh.GetDlgItem(1104));
        EXPECT_EQ(channels->GetCount(), m.channels);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(Selection(fresh, kIds[i]), m.shown[i]) << kIds[i];
            // The page opens in order-code mode: the code can be typed and the six lists are
            // display only. Button 1695 reverses this for the lists the type allows, and 1694
            // brings the first state back.
            EXPECT_FALSE(fresh.GetDlgItem(kIds[i])->IsWindowEnabled()) << kIds[i];
        }
        EXPECT_TRUE(fresh.GetDlgItem(1691)->IsWindowEnabled());
        ASSERT_TRUE(headless::Click(fresh, 1695));
        EXPECT_FALSE(fresh.GetDlgItem(1691)->IsWindowEnabled());
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(fresh.GetDlgItem(kIds[i])->IsWindowEnabled(), m.byFunction[i] != 0) << kIds[i];
        ASSERT_TRUE(headless::Click(fresh, 1694));
        for (int id : kIds) EXPECT_FALSE(fresh.GetDlgItem(id)->IsWindowEnabled()) << id;
        sheet.DestroyWindow();
    }
}

TEST_F(LcdInitPage, ACodeBeyondTheChannelListStillSendsItsCount) {
    // A GH00 page is built with two channel entries, and then the type is changed to one whose
    // codes allow four.
    Open(page, TypeId::GH00, "V5.00");  // "1", "2"
    main.m_nModelIndex = IndexOf(TypeId::GA00);
    ASSERT_TRUE(headless::Type(page, 1691, "DUZ-GA04-A-X-A"));
    ASSERT_TRUE(headless::Click(page, 1089));
    ASSERT_EQ(Frames().size(), 1u);
    // Index 4 is the channel count, after 0x42, 0xFF, communication and recording. It comes from
    // the code and not from the list, which has no entry 3 to select and so ends at -1.
    EXPECT_EQ(Frames()[0][4], 4);
    EXPECT_EQ(Selection(page, 1104), -1);
}

}  // namespace
