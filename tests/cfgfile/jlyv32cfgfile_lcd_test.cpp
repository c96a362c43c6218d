// The configuration-file page on the sheets of the LCD recorders (NS00,
// GA00), the LCD regulator GE00, the four-loop regulators GC00 and GF00,
// the LCD manual station GH00 and the LCD volume meter GK20: golden files read into the members each line names
// and written back byte for byte, round trips into a fresh sheet, and
// refused files that change nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "platform/headless.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"

namespace {

using filetest::Slurp;
using filetest::Spit;

// Joined directly to the file name in each test, as kGoldenDir + f.golden, so it has to end with a
// path separator.
const std::string kGoldenDir = filetest::GoldenDir(__FILE__, "lcd");

// One key line of a file: its section, the element it carries, key and value text, and the
// loop of a multi-loop block (0 elsewhere).
struct KeyLine {
    // Section holds the header line as written, brackets included, except for numbered loop
    // blocks, whose number is dropped. Resolve compares these strings exactly, so a change of form
    // here must be made there too.
    std::string section, key, value;
    int index;
    int loop = 0;
};

// The key lines in order. The element is the block number - 1 in numbered blocks, the pair
// number - 1 in the trim, segment and compensation groups (a group opens with its first key).
// Loop blocks ("[Ctrl 02 Config]") count by position: their sections read "[Ctrl Config]" and
// "[SV Config]", and a "[SEG Value]" group stays in its block's loop.
std::vector<KeyLine> KeyLines(const std::string& file) {
    std::vector<KeyLine> out;
    std::istringstream in(file);
    std::string line, section;
    int index = 0, loop = 0, ctrlBlocks = 0, svBlocks = 0;
    // The first two lines are skipped whatever they hold, so they never become keys and Resolve
    // never sees them. The counter runs over blank lines as well.
    for (int n = 0; std::getline(in, line); ++n) {
        if (n < 2 || line.empty()) continue;
        int block = 0;
        // The %d fails on "[AO Config]", so plain section headers fall through to the branch
        // below. Only the index changes here: "[AI Config]" followed by "[CHAN 02]" keeps the
        // section and gives index 1. Leading zeros are read as decimal, so 08 is 8.
        if (std::sscanf(line.c_str(), "[CHAN %d]", &block) == 1 || std::sscanf(line.c_str(), "[AO %d]", &block) == 1 ||
            std::sscanf(line.c_str(), "[ALM %d]", &block) == 1) {
            index = block - 1;
            continue;
        }
        // The trailing %15s is what makes the count reach 2, and it leaves room in the 16 bytes
        // for the terminator. A header without a number, such as "[Ctrl Config]", matches nothing
        // and is handled as a plain section with loop 0.
        char tail[16] = "";
        const bool ctrlBlock = std::sscanf(line.c_str(), "[Ctrl %d %15s", &block, tail) == 2;
        const bool svBlock = std::sscanf(line.c_str(), "[SV %d %15s", &block, tail) == 2;
        if (ctrlBlock || svBlock) {
            section = ctrlBlock ? "[Ctrl Config]" : "[SV Config]";
            // Control and setpoint blocks have separate counters, so the nth of each kind gets
            // loop n - 1 even if the file lists all of one kind before the other. The number in
            // the header is read but not used.
            loop = ctrlBlock ? ctrlBlocks++ : svBlocks++;
            index = -1;
            continue;
        }
        if (line[0] == '[') {
            section = line;
            // At -1 the first opening key of a group brings the index to 0. Sections without
            // groups stay at -1, which is stored as 0 when the key is added.
            index = -1;
            // A segment group belongs to the setpoint block just before it, so it must keep that
            // block's loop. A different plain header ends the loop block and returns to 0.
            if (line != "[SEG Value]") loop = 0;
            continue;
        }
        const size_t eq = line.find('=');
        const std::string key = line.substr(0, eq);
        // The index moves on before the key is stored, so the opening key and its followers share
        // one element: b, k, b, k in the trim section give 0, 0, 1, 1. The section is part of the
        // test because SV also occurs in "[SV Config]", where it is a single value and must not
        // advance the index.
        if ((section == "[KB Config]" && key == "b") || (section == "[SEG Value]" && key == "SV") ||
            (section == "[Comp Config]" && key == "vk"))
            ++index;
        out.push_back({section, key, line.substr(eq + 1), index < 0 ? 0 : index, loop});
    }
    return out;
}

using Ref = CRegMemberRef;

// The page types are unrelated as far as this lookup is concerned, so it is a template that needs
// only members of the same names. The result points into the page itself: it must not outlive the
// sheet, and writing through it changes the page. An unknown key gives a reference with both
// pointers null.
template <class P>
Ref Sys(P& p, const std::string& k) {
    if (k == "coldb") return {nullptr, &p.m_coldb};
    if (k == "coldk") return {nullptr, &p.m_coldk};
    // The two arrays are matched by position. A new entry has to go at the same place in both, and
    // the loop bound has to grow with them, or a key would silently resolve to the wrong member or
    // to none.
    int* ints[] = {&p.m_addr, &p.m_baud, &p.m_printer, &p.m_printint, &p.m_starthour, &p.m_startminute,
                   &p.m_almprint, &p.m_recint, &p.m_channame1, &p.m_channame2};
    const char* keys[] = {"addr", "baud", "printer", "printint", "starthour", "startminute",
                          "almprint", "recint", "channame1", "channame2"};
    for (int n = 0; n < 10; ++n)
        if (k == keys[n]) return {ints[n], nullptr};
    // Pages without these members would not compile with a plain if. The condition depends on the
    // template type, so the branch is discarded for them and the two keys stay unresolved there.
    if constexpr (requires { p.m_channame4; }) {
        if (k == "channame3") return {&p.m_channame3, nullptr};
        if (k == "channame4") return {&p.m_channame4, nullptr};
    }
    return {};
}

// The index is used without a bounds check, so it relies on the block numbers in the file fitting
// the page's arrays. The same holds for the output, alarm, trim and compensation lookups below.
template <class P>
Ref Ai(P& p, const std::string& k, int i) {
    if (k == "signal") return {&p.m_signal[i], nullptr};
    if (k == "unit") return {&p.m_unit[i], nullptr};
    if (k == "filter") return {&p.m_filter[i], nullptr};
    if (k == "point") return {&p.m_point[i], nullptr};
    if (k == "low") return {nullptr, &p.m_low[i]};
    if (k == "range") return {nullptr, &p.m_range[i]};
    if (k == "banglow") return {nullptr, &p.m_banglow[i]};
    if (k == "bangrange") return {nullptr, &p.m_bangrange[i]};
    if (k == "cutoff") return {nullptr, &p.m_cutoff[i]};
    return {};
}

template <class P>
Ref Ao(P& p, const std::string& k, int i) {
    if (k == "signal") return {&p.m_signal[i], nullptr};
    if (k == "type") return {&p.m_type[i], nullptr};
    if (k == "outlow") return {nullptr, &p.m_outlow[i]};
    if (k == "outrange") return {nullptr, &p.m_outrange[i]};
    return {};
}

template <class P>
Ref Alm(P& p, const std::string& k, int i) {
    if (k == "almchan") return {&p.m_almchan[i], nullptr};
    if (k == "almtype") return {&p.m_almtype[i], nullptr};
    if (k == "almvalue") return {nullptr, &p.m_almvalue[i]};
    if (k == "almband") return {nullptr, &p.m_almband[i]};
    return {};
}

template <class P>
Ref Kb(P& p, const std::string& k, int i) {
    if (k == "b") return {nullptr, &p.m_b[i]};
    if (k == "k") return {nullptr, &p.m_k[i]};
    return {};
}

template <class P>
Ref Ctrl(P& p, const std::string& k) {
    // Probing for one member stands for the whole second set: a page type that has m_HCmode must
    // have all the others named in this branch, or the template fails to compile.
    if constexpr (requires { p.m_HCmode; }) {
        if (k == "P2") return {nullptr, &p.m_P2};
        if (k == "ffk") return {nullptr, &p.m_ffk};
        if (k == "ffb") return {nullptr, &p.m_ffb};
        int* ints[] = {&p.m_HCmode, &p.m_outtype2, &p.m_outtime2, &p.m_I2, &p.m_D2, &p.m_SF2, &p.m_ffin};
        const char* keys[] = {"HCmode", "outtype2", "outtime2", "I2", "D2", "SF2", "ffin"};
        for (int n = 0; n < 7; ++n)
            if (k == keys[n]) return {ints[n], nullptr};
    }
    if (k == "outlow") return {nullptr, &p.m_outlow};
    if (k == "outrange") return {nullptr, &p.m_outrange};
    if (k == "P") return {nullptr, &p.m_P};
    if (k == "outdv") return {nullptr, &p.m_outdv};
    int* ints[] = {&p.m_ctrltype, &p.m_pidtime, &p.m_pidtype, &p.m_outtype, &p.m_zfzmode, &p.m_outtime,
                   &p.m_I,        &p.m_D,       &p.m_alltime, &p.m_SF,      &p.m_Aut};
    const char* keys[] = {"ctrltype", "pidtime", "pidtype", "outtype", "zfzmode", "outtime",
                          "I",        "D",       "alltime", "SF",      "Aut"};
    for (int n = 0; n < 11; ++n)
        if (k == keys[n]) return {ints[n], nullptr};
    return {};
}

template <class P>
Ref Sv(P& p, const std::string& section, const std::string& k, int i) {
    // These two keys are tried before the section is looked at, so they resolve in either section
    // on pages that have the members.
    if constexpr (requires { p.m_svk; }) {
        if (k == "svk") return {nullptr, &p.m_svk};
        if (k == "svb") return {nullptr, &p.m_svb};
    }
    // SV means an array element here and a single member below, so the section has to decide.
    // Returning an empty reference for other keys keeps a stray setpoint key in a segment group
    // from resolving to the page's single members.
    if (section == "[SEG Value]") {
        if (k == "SV") return {nullptr, &p.m_segSV[i]};
        if (k == "time") return {&p.m_segtime[i], nullptr};
        return {};
    }
    if (k == "SV") return {nullptr, &p.m_SV};
    if (k == "svtype") return {&p.m_svtype, nullptr};
    // The key text in the file itself starts with "m_", which is why the member has the prefix
    // twice.
    if (k == "m_potype") return {&p.m_m_potype, nullptr};
    if (k == "unit") return {&p.m_unit, nullptr};
    if (k == "start") return {&p.m_start, nullptr};
    if (k == "loop") return {&p.m_loop, nullptr};
    return {};
}

Ref Man(CLcdManManDlg& p, const std::string& k) {
    if (k == "ah") return {nullptr, &p.m_ah};
    if (k == "outlow") return {nullptr, &p.m_outlow};
    if (k == "outrange") return {nullptr, &p.m_outrange};
    if (k == "outdv") return {nullptr, &p.m_outdv};
    int* ints[] = {&p.m_outtype, &p.m_zfzmode, &p.m_fatype, &p.m_mani, &p.m_alltime, &p.m_post};
    const char* keys[] = {"outtype", "zfzmode", "fatype", "mani", "alltime", "post"};
    for (int n = 0; n < 6; ++n)
        if (k == keys[n]) return {ints[n], nullptr};
    return {};
}

Ref Comp(CLcdRjyCompDlg& p, const std::string& k, int i) {
    if (k == "vk") return {nullptr, &p.m_vk[i]};
    if (k == "vb") return {nullptr, &p.m_vb[i]};
    if (k == "mk") return {nullptr, &p.m_mk[i]};
    if (k == "mb") return {nullptr, &p.m_mb[i]};
    return {};
}

// The member a key line carries on the sheet of `model`.
Ref Resolve(CSetCfgSheet& s, TypeId model, const KeyLine& l) {
    const std::string& sec = l.section;
    const std::string& k = l.key;
    const int i = l.index;
    // The loop pages are arrays, and this test must come before the single-loop returns at the end
    // of the function, which would otherwise send every control and setpoint key to the one-loop
    // pages. Both models still share the system, input and trim pages with GA00.
    const bool multiLoop = model == TypeId::GC00 || model == TypeId::GF00;
    if (multiLoop && sec == "[Ctrl Config]")
        return model == TypeId::GC00 ? Ctrl(s.m_lcdMPPidCtrlDlg[l.loop], k) : Ctrl(s.m_lcdMPidCtrlDlg[l.loop], k);
    if (multiLoop && (sec == "[SV Config]" || sec == "[SEG Value]"))
        return model == TypeId::GC00 ? Sv(s.m_lcdMPPidSvDlg[l.loop], sec, k, i) : Sv(s.m_lcdMPidSvDlg[l.loop], sec, k, i);
    if (sec == "[Sys Config]") {
        if (model == TypeId::NS00 || model == TypeId::GA00 || multiLoop) return Sys(s.m_lcdJlySysCfgDlg, k);
        // The two unit keys exist only on this system page. They are tried first, and the
        // remaining keys go through the common lookup.
        if (model == TypeId::GK20) {
            if (k == "vunit") return {&s.m_lcdRjySysDlg.m_vunit, nullptr};
            if (k == "munit") return {&s.m_lcdRjySysDlg.m_munit, nullptr};
            return Sys(s.m_lcdRjySysDlg, k);
        }
        return Sys(s.m_lcdPidSysDlg, k);
    }
    if (sec == "[AI Config]") {
        if (model == TypeId::NS00) return Ai(s.m_lcdJly3AiDlg, k, i);
        if (model == TypeId::GA00 || multiLoop) return Ai(s.m_lcdJlyAiCfg, k, i);
        // GE00, GH00 and GK20 share this input page, and the trim page below as well, whereas
        // their outputs and alarms have a page for each model. The last return in those chains
        // serves GK20.
        return Ai(s.m_lcdPidAiDlg, k, i);
    }
    if (sec == "[AO Config]") {
        if (model == TypeId::NS00 || model == TypeId::GA00) return Ao(s.m_lcdJlyAoCfgDlg, k, i);
        if (multiLoop) return Ao(s.m_lcdMPidAoDlg, k, i);
        if (model == TypeId::GE00) return Ao(s.m_lcdPidAoDlg, k, i);
        if (model == TypeId::GH00) return Ao(s.m_lcdManAoDlg, k, i);
        return Ao(s.m_lcdRjyAoDlg, k, i);
    }
    if (sec == "[ALM Config]") {
        if (model == TypeId::NS00 || model == TypeId::GA00) return Alm(s.m_lcdJlyAlmCfg, k, i);
        if (multiLoop) return Alm(s.m_lcdMPidAlmDlg, k, i);
        if (model == TypeId::GE00) return Alm(s.m_lcdPidAlmDlg, k, i);
        if (model == TypeId::GH00) return Alm(s.m_lcdManAlmDlg, k, i);
        return Alm(s.m_lcdRjyAlmDlg, k, i);
    }
    if (sec == "[KB Config]") {
        if (model == TypeId::NS00 || model == TypeId::GA00 || multiLoop) return Kb(s.m_lcdJlyKbCfgDlg, k, i);
        return Kb(s.m_lcdPidKbDlg, k, i);
    }
    if (sec == "[Ctrl Config]") return Ctrl(s.m_lcdPidCtrlDlg, k);
    if (sec == "[SV Config]" || sec == "[SEG Value]") return Sv(s.m_lcdPidSvDlg, sec, k, i);
    if (sec == "[MAN Config]") return Man(s.m_lcdManManDlg, k);
    if (sec == "[Comp Config]") return Comp(s.m_lcdRjyCompDlg, k, i);
    // An unknown section gives an empty reference, which the golden file test reports as a line
    // without a member.
    return {};
}

struct Family {
    TypeId model;
    const char* golden;
    // Number of line feeds in the golden file, counting headers and blank lines, not just keys.
    int lines;
};

const Family kFamilies[] = {
    {TypeId::NS00, "ns00.kvf", 139}, {TypeId::GA00, "ga00.kvf", 150}, {TypeId::GE00, "ge00.kvf", 274},
    {TypeId::GH00, "gh00.kvf", 137}, {TypeId::GK20, "gk20.kvf", 161}, {TypeId::GC00, "gc00.kvf", 790},
    {TypeId::GF00, "gf00.kvf", 502},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Family. Failures then name the golden file instead of dumping the bytes of the struct.
void PrintTo(const Family& f, std::ostream* os) { *os << f.golden; }

// Serves both TEST_P and TEST_F. Only the parameterised tests may call GetParam; in the others
// there is no parameter, and the call would abort the run.
class LcdFileTest : public filetest::FamilyFileTest, public ::testing::WithParamInterface<Family> {
protected:
    LcdFileTest() : FamilyFileTest("cfgfile_lcd") {}

    // Loop and index are part of the label because key names repeat from block to block: "[SEG
    // Value] 2 31 time" is segment 32 of the third loop.
    static std::string Label(const KeyLine& k) {
        return k.section + " " + std::to_string(k.loop) + " " + std::to_string(k.index) + " " + k.key;
    }
    static std::vector<std::string> Expected(const std::vector<KeyLine>& keys) {
        // The class name is needed: this function hides the one it calls, and an unqualified call
        // would not find the two-argument form.
        return FamilyFileTest::Expected(keys, Label);
    }

    // Every carried member as its line would print it ("%f" for the GH00 travel time).
    static auto Values(TypeId model, const std::vector<KeyLine>& keys) {
        return PrintedValues(keys, Label, [model](CSetCfgSheet& s, const KeyLine& k) {
            Ref r = Resolve(s, model, k);
            // Declared outside the if because the reference may point at it until the value has
            // been printed. The member is an int and would print as 30 where the file has
            // 30.000000, so it is passed on as a float.
            float travel = 0.0f;
            if (r.pInt && k.section == "[MAN Config]" && k.key == "alltime") {
                travel = static_cast<float>(*r.pInt);
                r = {nullptr, &travel};
            }
            return filetest::Printed(r);
        });
    }
    static std::vector<std::string> Values(CSetCfgSheet& s, TypeId model, const std::vector<KeyLine>& keys) {
        return Values(model, keys)(s);
    }
};

// The golden file loads into the member of every line, and saving writes it back unchanged.
TEST_P(LcdFileTest, GoldenFileLoadsEveryLineAndSavesByteForByte) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    // Stops at once if the golden file was cut, extended or not read, before its keys are taken as
    // the list of what to check.
    ASSERT_EQ(std::count(golden.begin(), golden.end(), '\n'), f.lines);
    const std::vector<KeyLine> keys = KeyLines(golden);
    CSetCfgSheet& s = Open(f.model);
    for (const KeyLine& k : keys) {
        Ref r = Resolve(s, f.model, k);
        // Checked for every line before anything is compared, so a key that has no branch in the
        // lookups is named in the failure instead of being printed through null pointers.
        ASSERT_TRUE(r.pInt || r.pFloat) << "no member for " << k.section << " " << k.key;
    }
    ExpectGoldenLoadsAndSaves(s, golden, Expected(keys), Values(f.model, keys));
}

// Random values in every carried member come back in a fresh sheet.
TEST_P(LcdFileTest, RoundTripIntoAFreshSheet) {
    const Family& f = GetParam();
    // The golden file serves only as the list of carried members here; its values are replaced by
    // the random ones.
    const std::vector<KeyLine> keys = KeyLines(Slurp(kGoldenDir + f.golden));
    CSetCfgSheet& a = Open(f.model);
    FillRandomly(a, keys, [&f](CSetCfgSheet& s, const KeyLine& k) { return Resolve(s, f.model, k); }, IndexOf(f.model));
    ExpectRoundTrip(a, f.model, Values(f.model, keys));
}

// A file cut short after any line, a misspelt key, a value that is not a number and another
// family's file show "文件格式有误！" and change no member.
TEST_P(LcdFileTest, RefusedFilesChangeNothing) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    filetest::BadFiles bad = CutShort(golden);
    bad.emplace_back("misspelt key", filetest::Replaced(golden, "\nalmtype=", "\nalmtyp="));
    std::string notNumber = golden;
    // Nine characters are the line feed, "banglow" and the equals sign, so this overwrites the
    // first character of the value: 0.000000 would become x.000000, and nothing of it can be read
    // as a number.
    notNumber[notNumber.find("\nbanglow=") + 9] = 'x';
    bad.emplace_back("not a number", notNumber);
    // Each model is given the files of the six others, so two families whose files are
    // interchangeable would be caught here.
    for (const Family& other : kFamilies)
        if (other.model != f.model) bad.emplace_back(other.golden, Slurp(kGoldenDir + other.golden));
    const std::vector<KeyLine> keys = KeyLines(golden);
    ExpectRefused(Open(f.model), bad, Values(f.model, keys));
}

INSTANTIATE_TEST_SUITE_P(Lcd, LcdFileTest, ::testing::ValuesIn(kFamilies));

// GH00 travel time: an int carried with six decimals; a fraction typed into the file rounds.
TEST_F(LcdFileTest, ManualStationTravelTimeIsAWholeNumberInDecimalForm) {
    const std::string golden = Slurp(kGoldenDir + "gh00.kvf");
    CSetCfgSheet& s = Open(TypeId::GH00);
    s.m_lcdManManDlg.m_alltime = 30;
    Save(s, "t.kvf");
    EXPECT_NE(Slurp("t.kvf").find("\nalltime=30.000000\n"), std::string::npos);

    struct Case {
        const char* text;
        // 30.5 giving 31 rules out rounding halves to the even number, and -2.6 giving -3 rules
        // out cutting off the fraction. 1e12 is beyond an int and stops at the largest one instead
        // of being refused.
        int expected;
    } cases[] = {{"45.000000", 45}, {"30.5", 31}, {"29.4", 29}, {"-2.6", -3}, {"1e12", 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string file = golden;
        // Eight is the length of "alltime=". The old value is replaced up to its line feed, so the
        // new text may have any length.
        const size_t at = file.find("alltime=") + 8;
        file.replace(at, file.find('\n', at) - at, c.text);
        Spit("t.kvf", file);
        headless::ClearMessageBoxes();
        Load(s, "t.kvf");
        EXPECT_TRUE(headless::MessageBoxTexts().empty());
        EXPECT_EQ(s.m_lcdManManDlg.m_alltime, c.expected);
    }
}

// A value the file cannot carry is named by its page field's label, also in an entry the page
// keeps for the file alone (a channel, output or trim row the instrument's page does not show).
TEST_F(LcdFileTest, RefusedSaveNamesEntriesThePageDoesNotShow) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        TypeId model;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing. The sheet is passed in since each case opens its own. Messages count from 1, so
        // m_low[2] is reported as channel 3, while m_k[7] on the trim page is reported as output
        // channel 4.
        float* (*member)(CSetCfgSheet&);
        const char* message;
    } cases[] = {
        {TypeId::GK20, [](CSetCfgSheet& s) { return &s.m_lcdPidAiDlg.m_low[2]; }, "通道3测量量程下限"},
        {TypeId::GK20, [](CSetCfgSheet& s) { return &s.m_lcdPidAiDlg.m_cutoff[3]; }, "通道4小信号切除"},
        {TypeId::NS00, [](CSetCfgSheet& s) { return &s.m_lcdJlyAoCfgDlg.m_outrange[3]; }, "输出4变送量程上限"},
        {TypeId::NS00, [](CSetCfgSheet& s) { return &s.m_lcdJlyKbCfgDlg.m_k[7]; }, "输出通道4校对比例"},
        {TypeId::GE00, [](CSetCfgSheet& s) { return &s.m_lcdPidKbDlg.m_b[3]; }, "输入通道4校对零点"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CSetCfgSheet& s = Open(c.model);
        *c.member(s) = inf;
        headless::ClearMessageBoxes();
        Save(s, "refused.kvf");
        // Must hold before the first text is read on the next line, and also shows that the
        // refusal is reported once.
        ASSERT_EQ(headless::MessageBoxTexts().size(), 1u);
        const std::string text = headless::MessageBoxTexts()[0].str();
        EXPECT_NE(text.find(std::string(c.message) + "超出范围(-3.40282e+38～3.40282e+38)"), std::string::npos) << text;
        // No file of this name exists beforehand, so a save that began writing before it checked
        // the values would be noticed.
        EXPECT_FALSE(std::filesystem::exists("refused.kvf"));
    }
}

}  // namespace

namespace {

// Numbered block lines carry no meaning on reading: values go by position.
TEST_F(LcdFileTest, BlockNumbersAreNotCompared) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.golden);
        const std::string golden = Slurp(kGoldenDir + f.golden);
        std::string file = golden;
        // Each new header has the length of the old one, and the length passed must match it. A
        // family whose file lacked one of these blocks would end the test with an out_of_range
        // exception, since find would return npos.
        file.replace(file.find("[CHAN 02]"), 9, "[CHAN 07]");
        file.replace(file.find("[AO 01]"), 7, "[AO 04]");
        file.replace(file.find("[ALM 06]"), 8, "[ALM 00]");
        if (f.model == TypeId::GC00 || f.model == TypeId::GF00) {
            file.replace(file.find("[Ctrl 01 Config]"), 16, "[Ctrl 03 Config]");
            file.replace(file.find("[SV 04 Config]"), 14, "[SV 01 Config]");
        }
        Spit("renumbered.kvf", file);
        CSetCfgSheet& s = Open(f.model);
        Load(s, "renumbered.kvf");
        EXPECT_TRUE(headless::MessageBoxTexts().empty());
        // The expected values must come from the unchanged file. KeyLines does use the numbers of
        // channel, output and alarm blocks, so parsing the renumbered text would place the second
        // channel's values at index 6.
        EXPECT_EQ(Values(s, f.model, KeyLines(golden)), Expected(KeyLines(golden)));
    }
}

}  // namespace

namespace {

// The GF00 instrument takes 32 segments: the file carries those of every loop page, and the
// pages' segments 33 to 62 neither go out nor change on loading.
TEST_F(LcdFileTest, FourLoopRegulatorCarriesItsSegmentsOfEveryLoop) {
    CSetCfgSheet& s = Open(TypeId::GF00);
    // 100 * n + j differs for every loop and segment, so a time found in the file identifies where
    // it came from: 231 is the third loop's element 31.
    for (int n = 0; n < 4; ++n)
        for (int j = 0; j < 62; ++j) s.m_lcdMPidSvDlg[n].m_segtime[j] = 100 * n + j;
    Save(s, "gf.kvf");
    const std::string file = Slurp("gf.kvf");
    // The same count as the GF00 entry in kFamilies; both have to change together if the file
    // format does.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 502);
    EXPECT_NE(file.find("\ntime=231\n[SV 04"), std::string::npos);  // loop 3, segment 32
    // 332 would be the fourth loop's element 32, the first one past the carried segments.
    EXPECT_EQ(file.find("\ntime=332\n"), std::string::npos);
    // -1 was never saved, so after loading it marks the elements the file did not touch.
    for (int n = 0; n < 4; ++n)
        for (int j = 0; j < 62; ++j) s.m_lcdMPidSvDlg[n].m_segtime[j] = -1;
    Load(s, "gf.kvf");
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        // Elements 31 and 32 lie on either side of the limit, and 61 is the last one of the page.
        EXPECT_EQ(s.m_lcdMPidSvDlg[n].m_segtime[31], 100 * n + 31);
        EXPECT_EQ(s.m_lcdMPidSvDlg[n].m_segtime[32], -1);
        EXPECT_EQ(s.m_lcdMPidSvDlg[n].m_segtime[61], -1);
    }
}

}  // namespace
