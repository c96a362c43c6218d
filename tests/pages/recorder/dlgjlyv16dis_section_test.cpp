// The display section of the recorder files, written from both display
// pages and read back into them: the hand-written text of an XD00 file, the
// touch-sound line by model, sections that end early or hold values that do
// not fit (the load fails and nothing changes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/recorder/dlgjlyv16dis.h"
#include "pages/recorder/dlgjlyv16dis2.h"
#include "platform/headless.h"
#include "tests/support/filesections.h"

namespace {

// Channel values are 10 * row + curve, so a swapped row or column shows up in the text. Rows 0 to
// 4 belong to the first page and rows 5 to 9 to the second. The closing empty line is part of the
// section.
const char kXd00Section[] =
    "[Display Config]\n"
    "LedOffType=1\n"
    "LoopTime=2\n"
    "PowerOnDisp=6\n"
    "CurveChan[0][6]=0,1,2,3,4,5\n"
    "CurveChan[1][6]=10,11,12,13,14,15\n"
    "CurveChan[2][6]=20,21,22,23,24,25\n"
    "CurveChan[3][6]=30,31,32,33,34,35\n"
    "CurveChan[4][6]=40,41,42,43,44,45\n"
    "CurveChan[5][6]=50,51,52,53,54,55\n"
    "CurveChan[6][6]=60,61,62,63,64,65\n"
    "CurveChan[7][6]=70,71,72,73,74,75\n"
    "CurveChan[8][6]=80,81,82,83,84,85\n"
    "CurveChan[9][6]=90,91,92,93,94,-1\n"
    "CurveColor[0][6]=0,1,2,3,4,5\n"
    "CurveColor[1][6]=1,2,3,4,5,0\n"
    "CurveColor[2][6]=2,3,4,5,0,1\n"
    "CurveColor[3][6]=3,4,5,0,1,2\n"
    "CurveColor[4][6]=4,5,0,1,2,3\n"
    "CurveColor[5][6]=5,0,1,2,3,4\n"
    "CurveColor[6][6]=0,1,2,3,4,5\n"
    "CurveColor[7][6]=1,2,3,4,5,0\n"
    "CurveColor[8][6]=2,3,4,5,0,1\n"
    "CurveColor[9][6]=3,4,5,0,1,2\n"
    "CurveOnOff[0][6]=0,1,0,1,0,1\n"
    "CurveOnOff[1][6]=1,0,1,0,1,0\n"
    "CurveOnOff[2][6]=0,1,0,1,0,1\n"
    "CurveOnOff[3][6]=1,0,1,0,1,0\n"
    "CurveOnOff[4][6]=0,1,0,1,0,1\n"
    "CurveOnOff[5][6]=1,0,1,0,1,0\n"
    "CurveOnOff[6][6]=0,1,0,1,0,1\n"
    "CurveOnOff[7][6]=1,0,1,0,1,0\n"
    "CurveOnOff[8][6]=0,1,0,1,0,1\n"
    "CurveOnOff[9][6]=1,0,1,0,1,0\n"
    "GroupOnOff[10]=0,1,0,1,0,1,0,1,0,1\n"
    "\n";

// Changes the first match only. A text that is not found fails the test, so a case cannot quietly
// run on the unaltered section.
std::string Replaced(std::string s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// The section of a model with a touch-sound line.
std::string WithTouchBeep(const std::string& section, int beep) {
    return Replaced(section, "PowerOnDisp=6\n", "PowerOnDisp=6\nTouchBeep=" + std::to_string(beep) + "\n");
}

// Pages a and a2 are the source that gets saved, b and b2 the target that gets loaded. The target
// keeps its constructed values until a reader is committed, which the checks for unchanged pages
// depend on.
class DisplaySection : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Install();
        // All four pages share one main dialog, so a single change of m_nModelIndex switches the
        // model for saving and loading alike.
        for (CRegPage* p : std::initializer_list<CRegPage*>{&a, &a2, &b, &b2}) p->SetMainDlg(&main);
        main.m_nModelIndex = IndexOf(TypeId::XD00);
    }

    // The values of the hand-written section.
    void Fill() {
        a.m_LedOffType = 1;
        a.m_LoopTime = 2;
        a.m_PowerOnDisp = 6;
        // Set for every model, although the XD00 section has no line for it; the test by model
        // needs a value that differs from the initial -1.
        a.m_TouchBeep = 1;
        for (int g = 0; g < 10; ++g) {
            // Groups 0 to 4 live on the first page and 5 to 9 on the second at index g - 5, so
            // group 7 is row 2 of a2.
            int* chan = g < 5 ? a.m_CurveChan[g] : a2.m_CurveChan[g - 5];
            int* color = g < 5 ? a.m_CurveColor[g] : a2.m_CurveColor[g - 5];
            int* drawn = g < 5 ? a.m_CurveOnOff[g] : a2.m_CurveOnOff[g - 5];
            (g < 5 ? a.m_GroupOnOff[g] : a2.m_GroupOnOff[g - 5]) = g % 2;
            for (int m = 0; m < 6; ++m) {
                chan[m] = 10 * g + m;
                color[m] = (g + m) % 6;
                drawn[m] = (g + m) % 2;
            }
        }
        // Replaces the 95 that the loop stored for group 9, curve 5, so that the section also
        // carries a "nothing chosen" value.
        a2.m_CurveChan[4][5] = -1;
    }

    // Flattens both pages into one list so that a single comparison covers every stored value.
    // Pass beep as false for a model without the touch-sound line: the source holds 1 there while
    // the loaded page stays at -1.
    static std::vector<int> Values(const CDlgJlyV16Dis& p, const CDlgJlyV16Dis2& q, bool beep) {
        std::vector<int> v = {p.m_LedOffType, p.m_LoopTime, p.m_PowerOnDisp};
        if (beep) v.push_back(p.m_TouchBeep);
        for (int g = 0; g < 5; ++g) {
            v.push_back(p.m_GroupOnOff[g]);
            v.push_back(q.m_GroupOnOff[g]);
            for (int m = 0; m < 6; ++m)
                for (int x : {p.m_CurveChan[g][m], p.m_CurveColor[g][m], p.m_CurveOnOff[g][m], q.m_CurveChan[g][m],
                              q.m_CurveColor[g][m], q.m_CurveOnOff[g][m]})
                    v.push_back(x);
        }
        return v;
    }

    std::string Save() {
        CCfgWriter w;
        EXPECT_EQ(filesections::Save(a, a2, w), 1);
        return w.Bytes();
    }

    // Loads into b and b2, committing only when the load succeeded.
    bool Load(const std::string& bytes) {
        // The reader holds the parsed values back until Commit, so returning without it leaves b
        // and b2 as they were.
        CCfgReader r(bytes);
        const bool ok = filesections::Load(b, b2, r) != FALSE;
        if (ok) r.Commit();
        return ok;
    }

    // Compares with freshly constructed pages, so it only makes sense while b and b2 have not yet
    // taken a successful load.
    bool Untouched() const {
        CDlgJlyV16Dis p;
        CDlgJlyV16Dis2 q;
        return Values(b, b2, true) == Values(p, q, true);
    }

    // Declared before the pages, so it is destroyed after them and the pointer they were given
    // stays valid for their whole life.
    CMainDlg main;
    CDlgJlyV16Dis a, b;
    CDlgJlyV16Dis2 a2, b2;
};

TEST_F(DisplaySection, WritesTheXd00SectionAndReadsItBackIntoBothPages) {
    Fill();
    const std::string bytes = Save();
    EXPECT_EQ(bytes, kXd00Section);

    // The start of a following section is appended to show that the load consumes the empty line
    // and stops exactly there.
    CCfgReader r(bytes + "[AO Config]\n");
    ASSERT_TRUE(filesections::Load(b, b2, r));
    EXPECT_TRUE(Untouched()) << "nothing changes before the file is committed";
    r.Commit();
    EXPECT_EQ(Values(b, b2, false), Values(a, a2, false));
    EXPECT_EQ(b2.m_CurveChan[4][5], -1);
    EXPECT_EQ(b.m_TouchBeep, -1) << "an XD00 file has no touch sound";
    EXPECT_TRUE(r.Literal("[AO Config]\n")) << "the section ends where the next begins";
}

TEST_F(DisplaySection, TheTouchSoundLineFollowsTheModel) {
    struct Case {
        TypeId model;
        bool beep;
    };
    // Both the line that is written and the line that is required on loading depend on the model,
    // so each entry is tried in both directions.
    const Case cases[] = {{TypeId::XD00, false}, {TypeId::XP00, false}, {TypeId::XF00, false},
                          {TypeId::XD00C, false}, {TypeId::NZ10, false}, {TypeId::VB10, true},
                          {TypeId::VB60, true}, {TypeId::VB30, true}, {TypeId::VH10, true},
                          {TypeId::VH30, true}, {TypeId::GA00T, false}};
    Fill();
    for (const Case& k : cases) {
        SCOPED_TRACE(IndexOf(k.model));
        main.m_nModelIndex = IndexOf(k.model);
        const std::string want = k.beep ? WithTouchBeep(kXd00Section, 1) : std::string(kXd00Section);
        EXPECT_EQ(Save(), want);
        // Clears what an earlier model loaded; otherwise a 1 left from the round before could pass
        // for a value read now.
        b.m_TouchBeep = -1;
        ASSERT_TRUE(Load(want));
        EXPECT_EQ(Values(b, b2, k.beep), Values(a, a2, k.beep));
        // The other kind of section is not this model's.
        const std::string other = k.beep ? std::string(kXd00Section) : WithTouchBeep(kXd00Section, 1);
        // A missing touch-sound line is refused just like a surplus one. This reader is never
        // committed, so the next round starts from the pages of the good load.
        CCfgReader r(other);
        EXPECT_FALSE(filesections::Load(b, b2, r));
    }
}

TEST_F(DisplaySection, ASectionThatEndsEarlyFailsAndChangesNothing) {
    // VB10 is used because its section includes the touch-sound line, which puts that line among
    // the cuts too.
    main.m_nModelIndex = IndexOf(TypeId::VB10);
    const std::string full = WithTouchBeep(kXd00Section, 0);
    // Cut after each line, and inside each line, up to the last value.
    const size_t last = full.rfind(",1\n") + 2;
    // Steps of 7 characters let the cuts fall at varying places in keys, brackets and numbers; end
    // 0 is the empty file.
    for (size_t end = 0; end < last; end += 7) {
        SCOPED_TRACE(full.substr(0, end));
        EXPECT_FALSE(Load(full.substr(0, end)));
        EXPECT_TRUE(Untouched());
    }
    EXPECT_TRUE(Load(full.substr(0, full.size() - 1))) << "the empty line may be missing at the end";
    // The section was built with 0, which differs from the initial -1 and so proves that the line
    // was read.
    EXPECT_EQ(b.m_TouchBeep, 0);
}

TEST_F(DisplaySection, ValuesThatDoNotFitOrLinesThatStrayFailAndChangeNothing) {
    const std::string full = kXd00Section;
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    // Each case changes one spot in an otherwise good section. The accepted range runs from -1 to
    // 255: both ends load, while -2 and 256 fail. A value that no list offers is still accepted as
    // long as it lies in that range.
    const Case cases[] = {
        {"nothing chosen", Replaced(full, "LedOffType=1", "LedOffType=-1"), true},
        {"a code beyond the list", Replaced(full, "LoopTime=2", "LoopTime=255"), true},
        {"beyond a byte", Replaced(full, "LoopTime=2", "LoopTime=256"), false},
        {"below nothing chosen", Replaced(full, "PowerOnDisp=6", "PowerOnDisp=-2"), false},
        {"beyond an int", Replaced(full, "CurveChan[3][6]=30,", "CurveChan[3][6]=99999999999,"), false},
        {"curve beyond a byte", Replaced(full, "CurveColor[8][6]=2,3,4,5,0,1", "CurveColor[8][6]=2,3,4,5,0,300"),
         false},
        {"five curves", Replaced(full, "CurveOnOff[2][6]=0,1,0,1,0,1", "CurveOnOff[2][6]=0,1,0,1,0"), false},
        {"seven curves", Replaced(full, "CurveOnOff[2][6]=0,1,0,1,0,1", "CurveOnOff[2][6]=0,1,0,1,0,1,0"), false},
        {"not a number", Replaced(full, "CurveChan[6][6]=60,61", "CurveChan[6][6]=60,x1"), false},
        {"nine groups", Replaced(full, "GroupOnOff[10]=0,1,0,1,0,1,0,1,0,1", "GroupOnOff[10]=0,1,0,1,0,1,0,1,0"),
         false},
        {"misspelt key", Replaced(full, "LoopTime", "LoopTlme"), false},
        {"rows out of order", Replaced(full, "CurveChan[9]", "CurveColor[9]"), false},
        {"wrong section line", Replaced(full, "[Display Config]", "[Display config]"), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // New pages for each case keep a successful load from hiding a later one that changed
        // something; b and b2 are never loaded here and serve as the untouched reference.
        CDlgJlyV16Dis p;
        CDlgJlyV16Dis2 q;
        p.SetMainDlg(&main);
        CCfgReader r(k.bytes);
        EXPECT_EQ(filesections::Load(p, q, r) != FALSE, k.loads);
        if (!k.loads) {
            // Only a whole file is committed: the pages keep what they held.
            EXPECT_EQ(Values(p, q, true), Values(b, b2, true));
            continue;
        }
        r.Commit();
        // Row 3, curve 0 holds 10 * 3 + 0 = 30. Index 4 on the second page is group 9, and 9 % 2 =
        // 1.
        EXPECT_EQ(p.m_CurveChan[3][0], 30);
        EXPECT_EQ(q.m_GroupOnOff[4], 1);
    }
}

TEST_F(DisplaySection, TheRowNumberIsReadButRowsAreTakenInFileOrder) {
    // The first channel row now claims to be row 7, and the real row 7 keeps its number, so two
    // lines carry the same one.
    std::string s = Replaced(kXd00Section, "CurveChan[0][6]", "CurveChan[7][6]");
    // A blank inside the brackets is accepted as well.
    s = Replaced(s, "CurveColor[6][6]", "CurveColor[ 0][6]");
    ASSERT_TRUE(Load(s));
    // Still stored in row 0, where the line stands in the file. The genuine row 7 goes to row 2 of
    // the second page.
    EXPECT_EQ(b.m_CurveChan[0][5], 5);
    EXPECT_EQ(b2.m_CurveChan[2][0], 70);
    // The seventh colour line lands in row 1 of the second page in spite of its 0, with the value
    // (6 + 1) % 6 = 1.
    EXPECT_EQ(b2.m_CurveColor[1][1], 1);
}

}  // namespace
