// Field encodings and the checks before a write, without a link: each case
// decodes register bytes into a member, encodes it back, and checks what a
// write would refuse.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/types/typeid.h"
#include "pages/common/listtable.h"
#include "pages/common/pagefields.h"
#include "pages/common/pageplan.h"
#include "pages/common/readsnapshot.h"
#include "pages/common/regblock.h"
#include "pages/common/regpage.h"
#include "platform/dlgtemplate.h"
#include "platform/headless.h"
#include "tests/support/pagesimfixture.h"

namespace {

// Members a case may bind.
struct Members {
    int i = 0, j = 0, k = 0, decimals = 0;
    float f = 0.0f;
    CString s;
};

struct CodecCase {
    const char* name;
    std::function<void(CRegBlock&, Members&)> describe;  // one field at register 10
    std::vector<BYTE> wire;                              // the field's registers as read
    std::function<void(const Members&)> expectDecoded;
    std::vector<BYTE> written;                           // what encoding the decoded member gives
};

const CListTable kCodes({"a", "b", "c"}, {5, 7, 9});

std::vector<CodecCase> CodecCases() {
    return {
        {"ByteIgnoresHighByte", [](CRegBlock& b, Members& m) { b.Byte(10, m.i, "k", "字节", 0); }, {0x12, 0x34},
         [](const Members& m) { EXPECT_EQ(m.i, 0x34); }, {0x00, 0x34}},
        {"WordIsUnsigned", [](CRegBlock& b, Members& m) { b.Word(10, m.i, "k", "字", 0); }, {0xFF, 0xFF},
         [](const Members& m) { EXPECT_EQ(m.i, 65535); }, {0xFF, 0xFF}},
        {"SignedWord", [](CRegBlock& b, Members& m) { b.SWord(10, m.i, "k", "字", 0); }, {0xFF, 0xFE},
         [](const Members& m) { EXPECT_EQ(m.i, -2); }, {0xFF, 0xFE}},
        {"ByteReadWordWritten", [](CRegBlock& b, Members& m) { b.ByteWord(10, m.i, "addr", "设备号", 0); },
         {0x01, 0x2C}, [](const Members& m) { EXPECT_EQ(m.i, 44); }, {0x00, 0x2C}},
        {"WordSwappedFloat", [](CRegBlock& b, Members& m) { b.Float(10, m.f, "k", "浮点", 0); },
         {0x00, 0x00, 0x3F, 0x80}, [](const Members& m) { EXPECT_EQ(m.f, 1.0f); }, {0x00, 0x00, 0x3F, 0x80}},
        {"BigEndianFloat", [](CRegBlock& b, Members& m) { b.FloatBE(10, m.f, "k", "浮点", 0); },
         {0xBF, 0x00, 0x00, 0x00}, [](const Members& m) { EXPECT_EQ(m.f, -0.5f); }, {0xBF, 0x00, 0x00, 0x00}},
        {"WordSwappedLong", [](CRegBlock& b, Members& m) { b.Long(10, m.i, "k", "累积", 0); },
         {0x56, 0x78, 0x12, 0x34}, [](const Members& m) { EXPECT_EQ(m.i, 0x12345678); }, {0x56, 0x78, 0x12, 0x34}},
        // 0.53 is held as 0.52999997: truncation would send 52.
        {"ByteTimes100RoundsToNearest", [](CRegBlock& b, Members& m) { b.Byte100(10, m.f, "k", "比例", 0); },
         {0x00, 0x35}, [](const Members& m) { EXPECT_FLOAT_EQ(m.f, 0.53f); }, {0x00, 0x35}},
        {"SignedTenths",
         [](CRegBlock& b, Members& m) { b.Scaled(10, RegEnc::kSWord, 1, m.f, "k", "切除", 0); }, {0xFF, 0xFB},
         [](const Members& m) { EXPECT_FLOAT_EQ(m.f, -0.5f); }, {0xFF, 0xFB}},
        {"DecimalsFromAnotherRegisterOfTheBlock",
         [](CRegBlock& b, Members& m) {
             b.ScaledBy(10, RegEnc::kSWord, m.decimals, m.f, "sv", "设定值", 0);
             b.Byte(11, m.decimals, "point", "小数点", 0);
         },
         {0x30, 0x39, 0x00, 0x03}, [](const Members& m) { EXPECT_FLOAT_EQ(m.f, 12.345f); },
         {0x30, 0x39, 0x00, 0x03}},
        {"SourceTimesTenPlusType",
         [](CRegBlock& b, Members& m) {
             b.Packed(10, RegEnc::kByte, "报警").Part(m.i, 10, 0, 0, RegBind::kList).Part(m.j, 1, 10, 0, RegBind::kList);
         },
         {0x00, 21}, [](const Members& m) { EXPECT_EQ(m.i, 2); EXPECT_EQ(m.j, 1); }, {0x00, 21}},
        {"Nibbles",
         [](CRegBlock& b, Members& m) {
             b.Packed(10, RegEnc::kWord, "选项")
                 .Part(m.i, 1, 16, 0, RegBind::kEditInt)
                 .Part(m.j, 16, 16, 0, RegBind::kEditInt)
                 .Part(m.k, 4096, 16, 0, RegBind::kEditInt);
         },
         {0xA0, 0x3C}, [](const Members& m) { EXPECT_EQ(m.i, 0xC); EXPECT_EQ(m.j, 0x3); EXPECT_EQ(m.k, 0xA); },
         {0xA0, 0x3C}},
        {"Bits",
         [](CRegBlock& b, Members& m) {
             b.Packed(10, RegEnc::kWord, "开关").Part(m.i, 1, 2, 0, RegBind::kCheck).Part(m.j, 256, 2, 0, RegBind::kCheck);
         },
         {0x01, 0x00}, [](const Members& m) { EXPECT_EQ(m.i, 0); EXPECT_EQ(m.j, 1); }, {0x01, 0x00}},
        {"GbkTextOfFixedWidth", [](CRegBlock& b, Members& m) { b.Text(10, 8, m.s, "tag", "位号", 0); },
         {0xCE, 0xC2, 0xB6, 0xC8, 'A', 0, 'x', 'y'}, [](const Members& m) { EXPECT_EQ(m.s, "温度A"); },
         {0xCE, 0xC2, 0xB6, 0xC8, 'A', 0, 0, 0}},
        {"ConstantIgnoredOnReadingWrittenAsItsValue", [](CRegBlock& b, Members&) { b.Const(10, 3); }, {0x12, 0x34},
         [](const Members&) {}, {0x00, 0x03}},
        {"MappedListKeepsAnUnknownCode",
         [](CRegBlock& b, Members& m) { b.List(10, m.i, "k", "类型", 0, &kCodes); }, {0x00, 8},
         [](const Members& m) { EXPECT_EQ(m.i, -1); }, {0x00, 8}},
        {"MappedListCodeToIndex", [](CRegBlock& b, Members& m) { b.List(10, m.i, "k", "类型", 0, &kCodes); },
         {0x00, 7}, [](const Members& m) { EXPECT_EQ(m.i, 1); }, {0x00, 7}},
    };
}

void PrintTo(const CodecCase& c, std::ostream* os) { *os << c.name; }

class FieldCodec : public ::testing::TestWithParam<CodecCase> {};

TEST_P(FieldCodec, DecodesAndEncodesBack) {
    const CodecCase& c = GetParam();
    Members m;
    CRegBlock block(10, static_cast<int>(c.wire.size() / 2));
    c.describe(block, m);
    CReadSnapshot snapshot(&m);
    block.Decode(c.wire.data(), &snapshot);
    c.expectDecoded(m);
    std::vector<BYTE> out(c.wire.size(), 0xEE);
    block.Encode(out.data(), &snapshot);
    EXPECT_EQ(out, c.written);
}

INSTANTIATE_TEST_SUITE_P(Encodings, FieldCodec, ::testing::ValuesIn(CodecCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
    const char* name;
    std::function<void(CRegBlock&, Members&)> describe;
    std::function<void(Members&)> set;
    const char* message;  // nullptr: accepted
};

std::vector<CheckCase> CheckCases() {
    auto byteEdit = [](CRegBlock& b, Members& m) { b.Byte(10, m.i, "addr", "设备号", 0); };
    auto byteList = [](CRegBlock& b, Members& m) { b.List(10, m.i, "baud", "波特率", 0); };
    auto alarm = [](CRegBlock& b, Members& m) {
        b.Packed(10, RegEnc::kByte, "第一报警类型").Part(m.i, 10, 0, 0, RegBind::kList).Part(m.j, 1, 10, 0, RegBind::kList);
    };
    auto percent = [](CRegBlock& b, Members& m) { b.Byte100(10, m.f, "k", "比例带", 0); };
    return {
        {"ByteTakes255", byteEdit, [](Members& m) { m.i = 255; }, nullptr},
        {"ByteRefuses300", byteEdit, [](Members& m) { m.i = 300; }, "设备号超出范围(0～255)"},
        {"ByteRefusesNegative", byteEdit, [](Members& m) { m.i = -1; }, "设备号超出范围(0～255)"},
        {"WordRefuses65536", [](CRegBlock& b, Members& m) { b.Word(10, m.i, "prttime", "定时打印", 0); },
         [](Members& m) { m.i = 65536; }, "定时打印超出范围(0～65535)"},
        {"SignedWordRefuses32768", [](CRegBlock& b, Members& m) { b.SWord(10, m.i, "k", "偏移", 0); },
         [](Members& m) { m.i = 32768; }, "偏移超出范围(-32768～32767)"},
        {"NarrowedRange", [](CRegBlock& b, Members& m) { b.Byte(10, m.i, "k", "滤波系数", 0).Range(1, 20); },
         [](Members& m) { m.i = 0; }, "滤波系数超出范围(1～20)"},
        {"ListWithNothingChosen", byteList, [](Members& m) { m.i = -1; }, "请选择波特率"},
        {"ListKeepsACodeItDoesNotHold", byteList, [](Members& m) { m.i = 200; }, nullptr},
        {"ListCodeBeyondTheRegister", byteList, [](Members& m) { m.i = 256; }, "波特率超出范围(0～255)"},
        {"PackedWithNothingChosen", alarm, [](Members& m) { m.i = -1; m.j = -1; }, "请选择第一报警类型"},
        {"PackedKeepsUnknownCodes", alarm, [](Members& m) { m.i = 25; m.j = 5; }, nullptr},
        {"PackedPartBeyondItsDigit", alarm, [](Members& m) { m.i = 1; m.j = 12; }, "第一报警类型超出范围(0～9)"},
        {"PackedTotalBeyondTheByte", alarm, [](Members& m) { m.i = 26; m.j = 0; }, "第一报警类型超出范围(0～25)"},
        {"ByteTimes100Takes2_55", percent, [](Members& m) { m.f = 2.55f; }, nullptr},
        {"ByteTimes100Refuses2_56", percent, [](Members& m) { m.f = 2.56f; }, "比例带超出范围(0.00～2.55)"},
        {"ByteTimes100RoundsBeforeTheCheck", percent, [](Members& m) { m.f = 2.554f; }, nullptr},
        {"TextLongerThanItsWidth", [](CRegBlock& b, Members& m) { b.Text(10, 4, m.s, "tag", "位号", 0); },
         [](Members& m) { m.s = "ABCDE"; }, "位号超出范围(0～4)"},
        {"FloatsGoOutAsTheyAre", [](CRegBlock& b, Members& m) { b.Float(10, m.f, "k", "量程", 0); },
         [](Members& m) { m.f = -3.0e38f; }, nullptr},
    };
}

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class FieldCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(FieldCheck, RefusesWhatTheRegisterCannotHold) {
    const CheckCase& c = GetParam();
    Members m;
    CRegBlock block(10, 4);
    c.describe(block, m);
    c.set(m);
    CString error;
    bool ok = block.Fields().front().Check(error, nullptr);
    if (c.message) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(error, c.message);
    } else {
        EXPECT_TRUE(ok) << error.GetString();
    }
}

INSTANTIATE_TEST_SUITE_P(Checks, FieldCheck, ::testing::ValuesIn(CheckCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A code read that the member cannot give back: the member holds what the list's mapping gives,
// the code goes back while the member is unchanged, and a value typed or loaded (or checked by
// another page, with a snapshot of its own) goes out as the mapping sends it.
struct KeptCase {
    const char* name;
    std::function<void(CRegBlock&, Members&)> describe;  // one register at 10; the list member is m.i
    BYTE read;
    int member;            // what the read leaves in the member
    BYTE typedOut;         // what goes out once the same value is typed or loaded
    const char* message;   // or what a write then refuses
};

const CListTable kMinutes({"0", "30"}, {0, 30}, 1);  // other minutes read as half past

std::vector<KeptCase> KeptCases() {
    auto mapped = [](CRegBlock& b, Members& m) { b.List(10, m.i, "k", "类型", 0, &kCodes); };
    auto offset = [](CRegBlock& b, Members& m) { b.List(10, m.i, "signal", "信号类型", 0).Offset(-18); };
    auto count = [](CRegBlock& b, Members& m) { b.List(10, m.i, "knum", "段数", 0).Offset(-1); };
    auto minute = [](CRegBlock& b, Members& m) {
        b.Packed(10, RegEnc::kWord, "分").Part(m.i, 1, 256, 0, RegBind::kList).PartCodes(&kMinutes);
    };
    return {
        {"MappedUnknownCodeHoldsNothingChosen", mapped, 8, -1, 0, "请选择类型"},
        {"MappedKnownCodeHoldsItsEntry", mapped, 9, 2, 9, nullptr},
        {"OffsetCodeBelowTheListHoldsItsDifference", offset, 5, -13, 5, nullptr},
        {"OffsetCodeLandingOnNothingChosen", offset, 17, -1, 0, "请选择信号类型"},
        {"CountOfZeroHoldsNothingChosen", count, 0, -1, 0, "请选择段数"},
        {"FoldedMinuteHoldsItsIndex", minute, 15, 1, 30, nullptr},
        {"FoldedMinuteOnTheHour", minute, 0, 0, 0, nullptr},
    };
}

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptCode : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptCode, GoesBackAsReadUntilTheMemberIsSetAgain) {
    const KeptCase& c = GetParam();
    Members m;
    CRegBlock block(10, 1);
    c.describe(block, m);
    CReadSnapshot snapshot(&m);
    const BYTE wire[2] = {0x00, c.read};
    block.Decode(wire, &snapshot);
    EXPECT_EQ(m.i, c.member);

    const CRegField& f = block.Fields().front();
    CString error;
    BYTE out[2] = {0xEE, 0xEE};
    EXPECT_TRUE(f.Check(error, &snapshot)) << error.GetString();
    block.Encode(out, &snapshot);
    EXPECT_EQ(out[1], c.read);

    // What goes out once the value no longer counts as read.
    auto expectTyped = [&](const CReadSnapshot* s) {
        CString refused;
        const bool taken = f.Check(refused, s);
        if (c.message) {
            EXPECT_FALSE(taken);
            EXPECT_EQ(refused, c.message);
        } else {
            EXPECT_TRUE(taken) << refused.GetString();
            block.Encode(out, s);
            EXPECT_EQ(out[1], c.typedOut);
        }
    };
    {
        CReadSnapshot another(&m);  // a page at the same address that read nothing
        expectTyped(&another);
    }
    snapshot.Forget(&m.i);  // the same value typed or loaded
    expectTyped(&snapshot);
}

INSTANTIATE_TEST_SUITE_P(Lists, KeptCode, ::testing::ValuesIn(KeptCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A value read that another value replaced no longer goes back, even when the first returns.
TEST(KeptCodeLife, AnotherReadOrValueReplacesIt) {
    Members m;
    CRegBlock block(10, 1);
    block.List(10, m.i, "k", "类型", 0, &kCodes);
    CReadSnapshot snapshot(&m);
    const BYTE odd[2] = {0x00, 8}, known[2] = {0x00, 5};
    block.Decode(odd, &snapshot);
    block.Decode(known, &snapshot);
    EXPECT_EQ(m.i, 0);
    m.i = -1;
    CString error;
    EXPECT_FALSE(block.Fields().front().Check(error, &snapshot));
    EXPECT_EQ(error, "请选择类型");

    block.Decode(odd, &snapshot);
    m.i = 1;  // picked
    BYTE out[2] = {};
    block.Encode(out, &snapshot);
    EXPECT_EQ(out[1], 7);
}

}  // namespace

// ---- fields bound to their controls ------------------------------------------------------------

namespace {

constexpr UINT kBoundTemplate = 9906;
constexpr int kNumberList = 401, kNameEdit = 402;

// A number counted from 1 shown in a list of "1".."8", and a name of six bytes.
const CListTable kNumbers = CListTable::Numbers(1, 8);

enum class NameWidth { kRefused, kCut, kKeptCut };

class BoundFieldsPage : public CRegPage {
public:
    BoundFieldsPage() : CRegPage(kBoundTemplate) {
        UseTestTemplate(kBoundTemplate, 200, 100,
                        {DropList(kNumberList, {"1", "2", "3", "4", "5", "6", "7", "8"}).At(4, 4, 40, 80),
                         EditBox(kNameEdit).At(4, 20, 60, 12)});
        m_bCheckModel = false;
    }
    void DescribeExchange(CPagePlan& plan) override {
        CRegBlock& b = plan.Block(10, 4);
        b.Word(10, number, "No", "序号", kNumberList).Range(1, 8).ListFrom(1, kNumbers);
        CRegField& f = b.Text(11, 6, name, "Name", "名称", kNameEdit);
        if (width == NameWidth::kCut) f.CutToWidth();
        if (width == NameWidth::kKeptCut) f.KeepCut();
    }
    // The fields as a write sends them: register 10 and the name's three registers.
    std::vector<BYTE> Sent() {
        CPagePlan plan(CPagePlan::kWrite);
        DescribeExchange(plan);
        std::vector<BYTE> out(8, 0xEE);
        plan.ForEachField([&](const CRegField& f) { f.Encode(out.data() + 2 * (f.Register() - 10), &Snapshot()); });
        return out;
    }
    // The first field that cannot go out, its message; empty when all can.
    CString Refusal() {
        CPagePlan plan(CPagePlan::kWrite);
        DescribeExchange(plan);
        CString error;
        plan.ForEachField([&](const CRegField& f) {
            if (error.IsEmpty()) f.Check(error, &Snapshot());
        });
        return error;
    }
    void Read(const std::vector<BYTE>& wire) {
        CPagePlan plan(CPagePlan::kRead);
        DescribeExchange(plan);
        plan.ForEachField([&](const CRegField& f) { f.Decode(wire.data() + 2 * (f.Register() - 10), &Snapshot()); });
    }

    int number = 1;
    CString name;
    NameWidth width = NameWidth::kRefused;
};

class BoundField : public MadeUpPageTest<BoundFieldsPage> {
protected:
    void Pick(int entry) { ASSERT_TRUE(headless::Pick(page, kNumberList, entry)); }
};

// A count from 1 in a list from its first entry: the entry shown is the member less 1, a member
// no entry stands for shows nothing chosen, and taking nothing chosen keeps the member.
TEST_F(BoundField, ListFromShowsAndTakesTheMemberOneEntryLower) {
    struct Case {
        int member;
        int shown;   // entry shown, -1 nothing chosen
        int picked;  // entry the operator picks, -1 none
        int taken;
    };
    const Case cases[] = {
        {1, 0, -1, 1}, {8, 7, -1, 8}, {3, 2, 5, 6}, {4, 3, 0, 1},
        {0, -1, -1, 0}, {9, -1, -1, 9}, {-1, -1, -1, -1}, {0, -1, 7, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        page.number = c.member;
        page.UpdateData(FALSE);
        EXPECT_EQ(Selection(page, kNumberList), c.shown);
        if (c.picked >= 0) Pick(c.picked);
        ASSERT_TRUE(page.UpdateData(TRUE));
        EXPECT_EQ(page.number, c.taken);
    }
    EXPECT_TRUE(Boxes().empty());
}

// The list is the list's own: a number read that it cannot show goes back as read through a take
// of nothing chosen, one the program set is refused by the field's range, a pick goes out.
TEST_F(BoundField, ListFromKeepsANumberReadBeyondItsEntries) {
    page.Read({0x00, 12, 0, 0, 0, 0, 0, 0});
    page.UpdateData(FALSE);
    EXPECT_EQ(Selection(page, kNumberList), -1);
    ASSERT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ(page.number, 12);
    EXPECT_EQ(page.Refusal(), "");
    EXPECT_EQ(page.Sent()[1], 12);

    Pick(2);
    ASSERT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ(page.number, 3);
    EXPECT_EQ(page.Sent()[1], 3);

    page.number = 12;  // loaded, not read
    CRegPage::ForgetRead(&page, page.number);
    EXPECT_EQ(page.Refusal(), "序号超出范围(1～8)");
}

// A name longer than its six bytes in the control (one the program set): refused without a cut;
// cut, the member keeps it whole and goes out cut; kept cut, the member becomes what goes out,
// never half a character.
TEST_F(BoundField, ANameBeyondItsWidthIsRefusedCutOrKeptCut) {
    struct Case {
        NameWidth width;
        const char* shown;
        const char* refusal;  // of the take; null: taken
        const char* member;   // after the take
        std::vector<BYTE> sent;  // the name's registers
    };
    const std::vector<BYTE> abcdef = {'A', 'B', 'C', 'D', 'E', 'F'};
    const Case cases[] = {
        {NameWidth::kRefused, "ABCDEF", nullptr, "ABCDEF", abcdef},
        {NameWidth::kRefused, "ABCDEFG", "请输入不超过6个字符。", "ABCDEFG", {}},
        {NameWidth::kCut, "ABCDEFG", nullptr, "ABCDEFG", abcdef},
        {NameWidth::kKeptCut, "ABCDEFG", nullptr, "ABCDEF", abcdef},
        {NameWidth::kKeptCut, "ABCDEF", nullptr, "ABCDEF", abcdef},
        {NameWidth::kKeptCut, "AB", nullptr, "AB", {'A', 'B', 0, 0, 0, 0}},
        {NameWidth::kKeptCut, "", nullptr, "", {0, 0, 0, 0, 0, 0}},
        {NameWidth::kKeptCut, "温度传感器", nullptr, "温度传", {0xCE, 0xC2, 0xB6, 0xC8, 0xB4, 0xAB}},
        {NameWidth::kKeptCut, "A温度传", nullptr, "A温度", {'A', 0xCE, 0xC2, 0xB6, 0xC8, 0}},
        {NameWidth::kCut, "A温度传", nullptr, "A温度传", {'A', 0xCE, 0xC2, 0xB6, 0xC8, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SCOPED_TRACE(static_cast<int>(c.width));
        page.width = c.width;
        page.name = "";
        page.UpdateData(FALSE);
        page.SetDlgItemText(kNameEdit, c.shown);
        headless::ClearMessageBoxes();
        const bool taken = page.UpdateData(TRUE);
        EXPECT_EQ(taken, c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_EQ(Boxes(), std::vector<CString>{c.refusal});
            continue;
        }
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(page.name, c.member);
        const std::vector<BYTE> sent = page.Sent();
        EXPECT_EQ(std::vector<BYTE>(sent.begin() + 2, sent.end()), c.sent);
        // Shown again, the control shows what the member holds.
        page.UpdateData(FALSE);
        EXPECT_EQ(Text(page, kNameEdit), c.member);
    }
}

}  // namespace

// Integer fields shown otherwise than as their number: a decimal count picked from a list by
// index, and a channel number whose control shows the code the page keeps beside it.
namespace {

constexpr UINT kShownFormsTemplate = 9937;
constexpr int kPointId = 311, kCodeId = 312;

class ShownFormsPage : public CRegPage {
public:
    ShownFormsPage() : CRegPage(kShownFormsTemplate) {
        UseTestTemplate(kShownFormsTemplate, 200, 60,
                        {DropList(kPointId, {"无", "1位", "2位", "3位", "4位", "5位"}).At(4, 4, 40, 60),
                         DropCombo(kCodeId).At(4, 20, 40, 60)});
        m_bCheckModel = false;
    }
    void DescribeExchange(CPagePlan& plan) override {
        CRegBlock& b = plan.Block(40, 2);
        b.Byte(40, point, "point", "小数点", kPointId).Range(0, 5).InList().Entries({"无", "1位", "2位", "3位", "4位", "5位"});
        b.Word(41, number, nullptr, "输入通道", kCodeId).ShownAsText(code);
    }
    void Read() {
        CPagePlan plan(CPagePlan::kRead);
        DescribeExchange(plan);
        RunPlan(plan);
        UpdateData(FALSE);
    }
    bool Write() {
        if (!UpdateData(TRUE)) return false;
        CPagePlan plan(CPagePlan::kWrite);
        DescribeExchange(plan);
        return CheckFields(plan) && RunPlan(plan);
    }

    int point = 0;
    int number = 0;
    CString code;
};

using ShownForms = MadeUpPageTest<ShownFormsPage>;

}  // namespace

TEST_F(ShownForms, AnIndexListKeepsItsFieldsChecksAndATextBesideTheNumberBindsTheText) {
    // The template takes the list with its entries from the field.
    const DlgControl point = CPageFields(page).Control(kPointId);
    EXPECT_EQ(point.kind, WndKind::ComboList);
    EXPECT_EQ(point.items.size(), 6u);

    struct Case {
        int read;
        int shown;   // the entry the list shows after the read
        int pick;    // -1: nothing picked
        int written;
    };
    const Case cases[] = {
        {3, 3, -1, 3},
        {7, -1, -1, 7},  // no entry for it: goes back as read
        {7, -1, 2, 2},
        {0, 0, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        sim.SetReg(40, static_cast<uint16_t>(c.read));
        page.Read();
        EXPECT_EQ(Selection(page, kPointId), c.shown);
        if (c.pick >= 0) {
            ASSERT_TRUE(headless::Pick(page, kPointId, c.pick));
        }
        sim.SetReg(40, 99);
        ASSERT_TRUE(page.Write());
        EXPECT_EQ(sim.GetReg(40), c.written);
    }
    // A value no read brought keeps to the field's range, as typed values do.
    page.Read();
    page.point = 9;
    page.UpdateData(FALSE);
    EXPECT_FALSE(page.Write());
    EXPECT_EQ(Boxes(), std::vector<CString>{"小数点超出范围(0～5)"});
    headless::ClearMessageBoxes();

    // The code shows and is taken; the number beside it is the page's to set.
    page.code = "0105";
    page.number = 105;
    page.Snapshot().Note(page.code, 300);
    page.UpdateData(FALSE);
    EXPECT_EQ(Text(page, kCodeId), "0105");
    ASSERT_TRUE(page.UpdateData(TRUE));
    long long raw = 0;
    EXPECT_TRUE(page.Snapshot().AsRead(page.code, raw)) << "an unchanged code keeps the read";
    ASSERT_TRUE(headless::Type(page, kCodeId, "H007"));
    ASSERT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ(page.code, "H007");
    EXPECT_EQ(page.number, 105);
    ASSERT_TRUE(headless::Type(page, kCodeId, "0105"));
    ASSERT_TRUE(page.UpdateData(TRUE));
    EXPECT_FALSE(page.Snapshot().AsRead(page.code, raw)) << "a code typed drops the read, also typed back";
}
