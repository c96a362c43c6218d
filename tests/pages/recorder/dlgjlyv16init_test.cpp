// The initialisation page of the V16 instruments against the simulator: the
// recorder, regulator and flow order codes, accepted and refused; the 78-byte
// frame with the OEM name cut to 63 bytes at a whole character; the lists each
// model offers; the MAC address read and written, each octet checked.
#include <gtest/gtest.h>

#include "core/types/typeid.h"
#include "pages/recorder/dlgjlyv16init.h"
#include "platform/headless.h"
#include "tests/support/initfixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<CString>;

// The timeout in force once the page is open. The tests compare Timeout() with it to show that a
// click that sends nothing, and a MAC write, leave it alone, while an initialisation ends with
// 4000 instead.
constexpr long long kOpened = 2000;

// Tests open the page for a model and then work it by control id. 1691 takes the order code, 1692
// the OEM name, and 1089 sends the frame. 1695 unlocks the lists 1098 to 1109 as far as the model
// has them, and 1694 locks them again. 1087 reads the MAC address into the six edits from 1515 on,
// and 1022 writes it.
class V16InitPage : public InitPageTest {
protected:
    bool Enabled(int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
    // Communication, recording and printing "无"; SD, USB and Ethernet "有"; one input.
    void ResetLists() {
        // An order code without an options part replaces only the input count: DUZ-XD12-X-X-A
        // sends {0, 0, 12, 1, 1, 0, 1}, the values set here with 12 inputs. Starting every row
        // from them keeps the result of one code out of the next.
        page.m_nComm = 0;
        page.m_nRecord = 0;
        page.m_nAiIndex = 0;
        page.m_nSd = 1;
        page.m_nUsb = 1;
        page.m_nPrint = 0;
        page.m_nEthernet = 1;
        page.m_nFlowIndex = page.m_nLoopIndex = 0;  // the models change under the open page
        page.UpdateData(FALSE);
    }
    // Empty unless exactly one frame went out, so a page that sends twice fails a test as surely
    // as one that sends nothing.
    Bytes Sent() const {
        if (Frames().size() != 1) return {};
        return Frames()[0];
    }

    CDlgJlyV16Init page;
};

struct CodeCase {
    // Decides the grammar as well as the input limit. DUZ-XF12-X-X-A fails for the XD00 because XF
    // is no recorder type, and for the XF00 because a regulator code has one part more, so A
    // stands where the alarm channels belong.
    TypeId model;
    const char* code;
    Bytes sent;  // comm, record, inputs, SD, USB, printer, Ethernet; empty: refused
    // Null exactly where sent is filled. The test branches on sent, so a refused row needs its
    // message here.
    const char* error;
};

// Rows sit on both sides of each limit. Outputs add up to at most 18: 06-12 passes, 08-12 makes 20
// and fails; regulators count control outputs too, so I08-06-04 passes and I08-06-05 fails. Flow
// recorders add up their inputs to between 1 and 24: 08, 04 and 02 send 14, while 20, 04 and 02
// make 26. An options part sends record as 1 and SD, USB and Ethernet as 0 unless it names them:
// A-U sends {0, 1, 24, 0, 1, 0, 0}.
const CodeCase kCodes[] = {
    // recorders
    {TypeId::XD00, "DUZ-XD12-X-X-A", {0, 0, 12, 1, 1, 0, 1}, nullptr},
    {TypeId::XD00, "DUZ-XR48-X-X-A", {0, 0, 48, 1, 1, 0, 1}, nullptr},
    {TypeId::XD00, "DUZ-XD12-06-12-D-D1/SD/E", {1, 1, 12, 1, 0, 0, 1}, nullptr},
    {TypeId::XD00, "DUZ-XD01-X-X-D-D3/P/U/SD/E/D2", {1, 1, 1, 1, 1, 1, 1}, nullptr},
    {TypeId::NZ10, "DUZ-XD05-12-06-A-P", {0, 1, 5, 0, 0, 0, 0}, nullptr},
    {TypeId::XD00, "DUZ-XD13-X-X-A", {}, "输入通道数有误"},
    {TypeId::XD00, "DUZ-XD00-X-X-A", {}, "输入通道数有误"},
    {TypeId::XD00, "DUZ-XR49-X-X-A", {}, "输入通道数有误"},
    // no more inputs than the type has: XD00C 32, NZ10 12
    {TypeId::XD00C, "DUZ-XR32-X-X-A", {0, 0, 32, 1, 1, 0, 1}, nullptr},
    {TypeId::XD00C, "DUZ-XR33-X-X-A", {}, "输入通道数有误"},
    {TypeId::XD00C, "DUZ-XR48-X-X-A", {}, "输入通道数有误"},
    {TypeId::NZ10, "DUZ-XR12-X-X-A", {0, 0, 12, 1, 1, 0, 1}, nullptr},
    {TypeId::NZ10, "DUZ-XR13-X-X-A", {}, "输入通道数有误"},
    {TypeId::NZ10, "DUZ-XR48-X-X-A", {}, "输入通道数有误"},
    {TypeId::XD00, "DUZ-XD1X-X-X-A", {}, "输入通道数有误"},
    {TypeId::XD00, "DUZ-XD12-08-12-D-D1/SD/E", {}, "输出通道数不能超过18个"},
    {TypeId::XD00, "DUZ-XD12-08-12-D", {}, "输出通道数不能超过18个"},
    {TypeId::XD00, "DUZ-XD12-X-X-A-D1//E", {}, "其它功能输入有误"},
    {TypeId::XD00, "DUZ-XD12-X-X-A-", {}, "其它功能输入有误"},
    {TypeId::XD00, "DUZ-XD12-X-X-A-D1/D3/P/U/SD/E/D2", {}, "其它功能输入有误"},
    {TypeId::XD00, "DUZ-XD12-X-X-A-SDU", {}, "其它功能输入有误"},
    {TypeId::XD00, "DUZ-XD12-X-X-A-Q", {}, "其它功能输入有误"},
    {TypeId::XD00, "DUZ-XD12-13-X-A", {}, "变送输出通道数有误"},
    {TypeId::XD00, "DUZ-XD12-1-X-A", {}, "变送输出通道数有误"},
    {TypeId::XD00, "DUZ-XD12-X-19-A", {}, "报警通道数有误"},
    {TypeId::XD00, "DUZ-XD12-X-X-B", {}, "供电参数有误"},
    {TypeId::XD00, "DUZ-XD12-X-X-AD", {}, "仪表选型格式有误"},
    {TypeId::XD00, "DUZ-XD12X-X-A", {}, "仪表选型格式有误"},
    {TypeId::XD00, "DUZ-XF12-X-X-A", {}, "仪表类型输入有误"},
    {TypeId::XD00, "DUZ-XD1", {}, "输入通道数有误"},
    {TypeId::XD00, "DUZ-XD12-", {}, "变送输出通道数有误"},
    {TypeId::XD00, "DUZ-XD12-X-X-", {}, "供电参数有误"},
    // regulators
    {TypeId::XF00, "DUZ-XF12-I02/K03-X-X-A", {0, 0, 12, 1, 1, 0, 1}, nullptr},
    {TypeId::XF00C, "DUZ-XF24-I02/K02/S02/-X-X-A", {0, 0, 24, 1, 1, 0, 1}, nullptr},
    {TypeId::XF00, "DUZ-XF24-I08-06-04-A-U", {0, 1, 24, 0, 1, 0, 0}, nullptr},
    {TypeId::XF00, "DUZ-XF12-I05/K04-X-X-A", {}, "控制输出通道数有误"},
    {TypeId::XF00, "DUZ-XF12-J02-X-X-A", {}, "控制输出通道数有误"},
    {TypeId::XF00, "DUZ-XF12-I0A-X-X-A", {}, "控制输出通道数有误"},
    {TypeId::XF00, "DUZ-XF12-I02K03-X-X-A", {}, "控制输出格式有误"},
    {TypeId::XF00, "DUZ-XF12-I02/K02/S02/I01-X-X-A", {}, "控制输出格式有误"},
    {TypeId::XF00, "DUZ-XF24-I08-06-05-A", {}, "输出通道数不能超过18个"},
    {TypeId::XF00, "DUZ-XF25-X-X-X-A", {}, "输入通道数有误"},
    {TypeId::XF00, "DUZ-XF00-X-X-X-A", {}, "输入通道数有误"},
    {TypeId::XF00, "DUZ-XF12-X-X-A", {}, "报警通道数有误"},
    {TypeId::XF00, "DUZ-XD12-X-X-A", {}, "仪表类型输入有误"},
    // flow recorders
    {TypeId::XP00, "DUZ-XP08/FB04/FC02-X-X-A", {0, 0, 14, 1, 1, 0, 1}, nullptr},
    {TypeId::XR00F, "DUZ-XPX/FB12/FC12-X-X-A-E", {0, 1, 24, 0, 0, 0, 1}, nullptr},
    {TypeId::XP00C, "DUZ-XP24/X/X-12-06-D", {0, 0, 24, 1, 1, 0, 1}, nullptr},
    {TypeId::XP00, "DUZ-XP20/FB04/FC02-X-X-A", {}, "输入通道数不能超过24"},
    {TypeId::XP00, "DUZ-XPX/X/X-X-X-A", {}, "输入通道数不能超过24"},
    {TypeId::XP00, "DUZ-XP08/FB13/X-X-X-A", {}, "12V配电频率通道数有误"},
    {TypeId::XP00, "DUZ-XP08/FA04/X-X-X-A", {}, "12V配电频率通道数有误"},
    {TypeId::XP00, "DUZ-XP08/X/FC13-X-X-A", {}, "24V配电频率通道数有误"},
    {TypeId::XP00, "DUZ-XP08/X/FC-X-X-A", {}, "24V配电频率通道数有误"},
    {TypeId::XP00, "DUZ-XP25/X/X-X-X-A", {}, "输入模拟量通道数有误"},
    {TypeId::XP00, "DUZ-XP08-X-X-A", {}, "输入通道数格式有误"},
    {TypeId::XP00, "DUZ-XP08/X/X/X-X-X-A", {}, "仪表选型格式有误"},
    {TypeId::XP00, "DUZ-XP08/X/X-X-19-A", {}, "报警通道数有误"},
    // no grammar: the lists go out
    {TypeId::VE10, "anything", {0, 0, 1, 1, 1, 0, 1}, nullptr},
};

TEST_F(V16InitPage, OrderCodesOfTheThreeFamilies) {
    Open(page, TypeId::XD00, "V5.00");
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(c.code);
        // The open page takes the grammar from the main dialog's model index at the click, so
        // changing the index is enough and the page need not be built again for each row.
        main.m_nModelIndex = IndexOf(c.model);
        ResetLists();
        // Sent() accepts a single frame, so what the row before sent and showed has to go first.
        Clear();
        ASSERT_TRUE(headless::Type(page, 1691, c.code));
        ASSERT_TRUE(headless::Click(page, 1089));
        // A refused code has to stop before the instrument is reached: one message and no frame.
        if (c.sent.empty()) {
            EXPECT_EQ(Boxes(), Texts{c.error});
            EXPECT_TRUE(Frames().empty());
            continue;
        }
        const Bytes frame = Sent();
        ASSERT_EQ(frame.size(), 77u);  // 78 with the address
        // Bytes 0 and 1 are 0x42 and 0xFF, so the seven values of the table lie at 2 to 8.
        EXPECT_EQ(Bytes(frame.begin() + 2, frame.begin() + 9), c.sent);
        EXPECT_EQ(Boxes(), Texts{"初始化成功"});
    }
}

TEST_F(V16InitPage, FrameOfAFlowRecorder) {
    Open(page, TypeId::XP00, "V5.00");
    ASSERT_TRUE(headless::Click(page, 1695));
    // Of the three lists the XP00 has only the flow channels, 1106. Loops and analog output stay
    // locked even after 1695.
    EXPECT_TRUE(Enabled(1106));
    EXPECT_FALSE(Enabled(1107));
    EXPECT_FALSE(Enabled(1108));
    ASSERT_TRUE(headless::Pick(page, 1103, 1));
    ASSERT_TRUE(headless::Pick(page, 1105, 1));
    // The frame carries the number of flow channels and not the list index, so entry 4 goes out as
    // 5. The memory list 1105 goes out as its index, here 1.
    ASSERT_TRUE(headless::Pick(page, 1106, 4));
    ASSERT_TRUE(headless::Type(page, 1692, "ACME"));
    ASSERT_TRUE(headless::Click(page, 1089));
    // After the two leading bytes and the seven values come the memory index at 9, the flow
    // channels at 10 and the loops at 11. The name field takes the 64 bytes from 12 to 75, and
    // byte 76 ends the frame.
    Bytes want = {0x42, 0xFF, 1, 1, 12, 1, 1, 0, 1, 1, 5, 0, 'A', 'C', 'M', 'E'};
    want.resize(77, 0);
    want[76] = 1;  // analog output "有"
    EXPECT_EQ(Sent(), want);
    // The initialisation gets a longer timeout, 12000 here and 36000 for the ZD00, and 4000 stays
    // in force after it.
    EXPECT_EQ(Timeouts(), std::vector<long long>{12000});
    EXPECT_EQ(Timeout(), 4000);
    EXPECT_EQ(Boxes(), Texts{"初始化成功"});
    EXPECT_TRUE(Enabled(1089));
}

TEST_F(V16InitPage, OemNameIsCutToSixtyThreeBytesAtAWholeCharacter) {
    Open(page, TypeId::VE10, "V5.00");
    CString chinese63;
    // Each character takes two bytes, so this name has 126. A cut at 63 would split the 32nd
    // character, which leaves 31 characters or 62 bytes.
    for (int i = 0; i < 63; ++i) chinese63 += "汉";
    const CString ascii63(std::string(63, 'x').c_str());
    CString oddCut = "ab";
    for (int i = 0; i < 31; ++i) oddCut += "汉";  // 64 bytes: the last character does not fit
    struct NameCase {
        CString name;
        int bytes;  // of the name in the frame
    };
    for (const NameCase& n : {NameCase{chinese63, 62}, NameCase{ascii63, 63}, NameCase{oddCut, 62}}) {
        Clear();
        ASSERT_TRUE(headless::Type(page, 1692, n.name));
        ASSERT_TRUE(headless::Click(page, 1089));
        const Bytes frame = Sent();
        ASSERT_EQ(frame.size(), 77u);
        const Bytes name(frame.begin() + 12, frame.begin() + 12 + n.bytes);
        EXPECT_EQ(name, Bytes(n.name.GetString(), n.name.GetString() + n.bytes));
        // The field holds 64 bytes, so even a name of 63 is followed by a zero, at byte 75.
        for (size_t i = 12 + static_cast<size_t>(n.bytes); i < 76; ++i) EXPECT_EQ(frame[i], 0) << i;
        EXPECT_EQ(frame[76], 0);  // VE10: analog output starts at "无"
    }
}

TEST_F(V16InitPage, Zd00SendsOnlyByFunctionWithItsDigitalChannels) {
    Open(page, TypeId::ZD00, "V5.00");
    // The XD00 accepts this code, so the missing frame and the missing message come from the model
    // and not from a mistake in the code.
    ASSERT_TRUE(headless::Type(page, 1691, "DUZ-XD12-X-X-A"));
    ASSERT_TRUE(headless::Click(page, 1089));
    EXPECT_TRUE(Frames().empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Timeout(), kOpened);

    ASSERT_TRUE(headless::Click(page, 1695));
    EXPECT_TRUE(Enabled(1109));
    EXPECT_FALSE(Enabled(1106));
    ASSERT_TRUE(headless::Pick(page, 1109, 5));
    ASSERT_TRUE(headless::Click(page, 1089));
    const Bytes frame = Sent();
    ASSERT_EQ(frame.size(), 77u);
    EXPECT_EQ(frame[4], 12);
    EXPECT_EQ(frame[9], 0);  // "200M"
    // On this model the last byte is the index chosen in list 1109; the other models tested here
    // send their analog output setting there.
    EXPECT_EQ(frame[76], 5);
    EXPECT_EQ(Timeouts(), std::vector<long long>{36000});
    EXPECT_EQ(Timeout(), 4000);
}

TEST_F(V16InitPage, ListsEachModelStartsWith) {
    struct ModelCase {
        TypeId model;
        int inputs;   // entries of 1104
        int input;    // chosen
        // The frame sends the chosen index plus one, so a list with nothing chosen, -1, goes out
        // as 0.
        int flows, flow, loops, loop;  // entries and choice; 0 entries: not the model's (disabled)
        int memories, memory;
        int ao;       // chosen analog output, -1: its list is not the model's
        // For the XP00C, input entry 11 sends 12, memory entry 3 sends 3, flow entry 7 sends 8 and
        // the missing loops send 0. The last byte is 1 in the rows whose ao is -1, otherwise the
        // chosen entry.
        Bytes tail;   // frame bytes: inputs, SD, memory, flows, loops, last byte
    };
    const ModelCase kModels[] = {
        {TypeId::XD00, 60, 11, 0, -1, 0, -1, 4, 3, -1, {12, 1, 3, 0, 0, 1}},
        {TypeId::XD00C, 32, 11, 0, -1, 0, -1, 4, 3, -1, {12, 1, 3, 0, 0, 1}},
        {TypeId::XP00C, 24, 11, 8, 7, 0, -1, 4, 3, -1, {12, 1, 3, 8, 0, 1}},
        {TypeId::XF00C, 24, 11, 0, -1, 8, 7, 4, 3, -1, {12, 1, 3, 0, 8, 1}},
        {TypeId::EtherPid, 14, 13, 0, -1, 14, 13, 4, 3, -1, {14, 1, 3, 0, 14, 1}},
        {TypeId::VB10, 4, 3, 0, -1, 0, -1, 3, 2, 0, {4, 1, 2, 0, 0, 0}},
        {TypeId::VB60, 3, 2, 1, 0, 0, -1, 3, 2, -1, {3, 1, 2, 1, 0, 1}},
        {TypeId::VB30, 2, 1, 0, -1, 1, 0, 3, 2, -1, {2, 1, 2, 0, 1, 1}},
        {TypeId::VE60, 6, 5, 2, 1, 0, -1, 4, 3, -1, {6, 1, 3, 2, 0, 1}},
        {TypeId::VH30, 4, 3, 0, -1, 2, 1, 4, 3, -1, {4, 1, 3, 0, 2, 1}},
        {TypeId::GA00T, 8, 7, 0, -1, 0, -1, 1, 0, 0, {8, 0, 0, 0, 0, 0}},
    };
    for (const ModelCase& m : kModels) {
        SCOPED_TRACE(IndexOf(m.model));
        // The lists are filled for the model while the page is created, so the model is set first
        // and each case builds its own page and sheet.
        UseModel(m.model);
        CDlgJlyV16Init fresh;
        fresh.SetMainDlg(&main);
        CPropertySheet sheet("参数设置");
        sheet.AddPage(&fresh);
        ASSERT_TRUE(sheet.Create());
        auto count = [&](int id) { return static_cast<CComboBox*>(fresh.GetDlgItem(id))->GetCount(); };
        EXPECT_EQ(count(1104), m.inputs);
        EXPECT_EQ(Selection(fresh, 1104), m.input);
        // For a list the model lacks, only the missing choice is checked and not what entries it
        // holds.
        if (m.flows > 0) {
            EXPECT_EQ(count(1106), m.flows);
        }
        EXPECT_EQ(Selection(fresh, 1106), m.flow);
        if (m.loops > 0) {
            EXPECT_EQ(count(1107), m.loops);
        }
        EXPECT_EQ(Selection(fresh, 1107), m.loop);
        EXPECT_EQ(count(1105), m.memories);
        EXPECT_EQ(Selection(fresh, 1105), m.memory);
        for (int id = 1098; id <= 1109; ++id) EXPECT_FALSE(fresh.GetDlgItem(id)->IsWindowEnabled()) << id;

        ASSERT_TRUE(headless::Click(fresh, 1695));
        for (int id = 1098; id <= 1105; ++id) EXPECT_TRUE(fresh.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_EQ(fresh.GetDlgItem(1106)->IsWindowEnabled(), m.flows > 0);
        EXPECT_EQ(fresh.GetDlgItem(1107)->IsWindowEnabled(), m.loops > 0);
        EXPECT_EQ(fresh.GetDlgItem(1108)->IsWindowEnabled(), m.ao >= 0);
        EXPECT_FALSE(fresh.GetDlgItem(1109)->IsWindowEnabled());

        Clear();
        ASSERT_TRUE(headless::Click(fresh, 1089));
        ASSERT_EQ(Frames().size(), 1u);
        const Bytes f = Frames()[0];
        ASSERT_EQ(f.size(), 77u);
        EXPECT_EQ((Bytes{f[4], f[5], f[9], f[10], f[11], f[76]}), m.tail);

        // Going back to the order code has to lock the lists the model owns as well.
        ASSERT_TRUE(headless::Click(fresh, 1694));
        for (int id = 1098; id <= 1109; ++id) EXPECT_FALSE(fresh.GetDlgItem(id)->IsWindowEnabled()) << id;
        sheet.DestroyWindow();
    }
}

TEST_F(V16InitPage, MacAddressReadAndWritten) {
    Open(page, TypeId::EtherPid, "V5.00");
    init->SetMac({0x0A, 0x1B, 0x00, 0xFF, 0x4E, 0x5F});
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x41, 0xFE}}));
    // Octets are shown in lower case without a leading zero: 0x0A as "a", 0x00 as "0".
    const char* kShown[] = {"a", "1b", "0", "ff", "4e", "5f"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(page, 1515 + i), kShown[i]);

    Clear();
    // Input is more lenient than display: either case and one or two digits, so "A" is 0x0A and
    // "7" is 0x07.
    const char* kTyped[] = {"1f", "A", "00", "Ff", "7", "c0"};
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(headless::Type(page, 1515 + i, kTyped[i]));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Frames(), (std::vector<Bytes>{{0x42, 0xFE, 0x1F, 0x0A, 0x00, 0xFF, 0x07, 0xC0}}));
    EXPECT_EQ(init->Mac(), (Bytes{0x1F, 0x0A, 0x00, 0xFF, 0x07, 0xC0}));
    EXPECT_EQ(Boxes(), Texts{"写入成功"});
    EXPECT_EQ(Timeout(), kOpened);
}

TEST_F(V16InitPage, AMacOctetThatIsNotOneByteStopsTheWrite) {
    Open(page, TypeId::EtherPid, "V5.00");
    // A plain strtol would read " 1" as 1 and "-1" as -1. The page takes one or two hex digits and
    // nothing around them.
    for (const char* bad : {"", "g1", "123", " 1", "1 ", "-1", "0x"}) {
        SCOPED_TRACE(bad);
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(headless::Type(page, 1515 + i, "11"));
        // This is the fourth octet, with good ones on both sides, so the page has to check all six
        // before it sends any.
        ASSERT_TRUE(headless::Type(page, 1518, bad));
        Clear();
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_TRUE(Frames().empty());
        EXPECT_EQ(Boxes(), Texts{"MAC地址超出范围(00～FF)"});
    }
}

TEST_F(V16InitPage, AFailedMacReadLeavesTheEdits) {
    Open(page, TypeId::EtherPid, "V5.00");
    ASSERT_TRUE(headless::Type(page, 1515, "12"));
    sim::Fault f;
    f.kind = sim::Fault::kException;
    f.param = 2;
    // Ties the fault to the function byte of the MAC read.
    f.function = 0x41;
    sim.InjectFault(f);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Boxes(), Texts{"仪表返回异常码2"});
    EXPECT_EQ(Text(page, 1515), "12");
}

}  // namespace
