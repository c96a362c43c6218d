// Order codes of the LED initialisation pages, one table per grammar: codes
// accepted with the settings they fix, each field's failure with its message,
// and every good code cut short at each position, which fails with the message
// of the field it stops in and never reads past its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/led/ledllinitdlg.h"
#include "pages/led/ledmaninitdlg.h"
#include "pages/led/ledpidinitdlg.h"
#include "pages/led/ledppid1initdlg.h"
#include "pages/led/ledppidinitdlg.h"
#include "tests/pages/led/ordercodecases.h"

namespace {

using LL = CLedLLInitDlg;
using Man = CLedManInitDlg;
using Pid = CLedPidInitDlg;
using PPid = CLedPPidInitDlg;
using PPid1 = CLedPPid1InitDlg;

// Each row is a code and either 0, with a check of the settings it fixes, or the letter of the
// field whose message must appear. The bad codes differ from a good one in a single field, so the
// letter can come from that field alone.
TEST(LedOrderCode, FlowMeter) {
    RunCases<LL>({
        {"DUZ-LG00B-27/27/X-1/5/2/D1/", 0,
         [](const LL& p) {
             // "D1" at the end stands for communication on and printing off; the next row has
             // "D3", which turns these round.
             EXPECT_EQ(p.m_nComm, 1);
             EXPECT_EQ(p.m_nPrint, 0);
             EXPECT_EQ(p.m_nCompensation, 1);
         }},
        {"DUZ-LG00A-X/X/X-X/X/X/D3/", 0,
         [](const LL& p) {
             EXPECT_EQ(p.m_nComm, 0);
             EXPECT_EQ(p.m_nPrint, 1);
         }},
        {"DUZ-LG00C-00/55/56-0/0/1/Y/", 0,
         [](const LL& p) {
             EXPECT_EQ(p.m_nComm, 0);
             EXPECT_EQ(p.m_nPrint, 0);
         }},
        // "X": communication as the list had it, printing off
        {"DUZ-LG00C-35/27/27-5/5/2/X/", 0,
         [](const LL& p) {
             // The list had 1 before this code was read, and "X" must not reset it, whereas "Y" in
             // the row before gives 0.
             EXPECT_EQ(p.m_nComm, 1);
             EXPECT_EQ(p.m_nPrint, 0);
         }},
        {"DUZ-LG01B-27/27/X-1/5/2/D1/", 'T'},
        {"duz-LG00B-27/27/X-1/5/2/D1/", 'T'},
        {"DUZ-LG00D-27/27/X-1/5/2/D1/", 'S'},
        {"DUZ-LG00B/27/27/X-1/5/2/D1/", 'F'},
        {"DUZ-LG00B-36/27/X-1/5/2/D1/", 'G'},
        {"DUZ-LG00B-27/54/X-1/5/2/D1/", 'G'},
        {"DUZ-LG00B-27/27/57-1/5/2/D1/", 'G'},
        {"DUZ-LG00B-2A/27/X-1/5/2/D1/", 'G'},  // digits only
        {"DUZ-LG00B- 5/27/X-1/5/2/D1/", 'G'},
        {"DUZ-LG00B-27-27/X-1/5/2/D1/", 'G'},
        {"DUZ-LG00B-27/27/X/1/5/2/D1/", 'F'},
        {"DUZ-LG00B-27/27/X-6/5/2/D1/", '1'},
        {"DUZ-LG00B-27/27/X-1/6/2/D1/", '2'},
        {"DUZ-LG00B-27/27/X-1/5/3/D1/", 'A'},
        {"DUZ-LG00B-27/27/X-1/5/2/D4/", 'C'},
        {"DUZ-LG00B-27/27/X-1/5/2/Z/", 'C'},
        {"DUZ-LG00B-27/27/X-1/5/2/Y2/", 'F'},  // "Y" alone on this page
    });
    // The character at index n is the failure expected when only the first n characters are given.
    // "DUZ-LG00" has 8 and lacks the letter, hence 'S'; with 18 characters the code ends after
    // "X-" and fails with '1'. The string therefore is as long as the code, here 27.
    RunCutShort<LL>("DUZ-LG00B-27/27/X-1/5/2/D1/", "TTTTTTTTSFGGGGGGGF1F2FAFCCF");
}

// The instrument letter has gaps: A, F, K and L are accepted, G, H and M are not. "X" is good as
// the second input but not as the first.
TEST(LedOrderCode, ManualStation) {
    RunCases<Man>({
        {"DUZ-RH00A-27/X-K1/1/2/D1/", 0,
         [](const Man& p) {
             EXPECT_EQ(p.m_nComm, 1);
             EXPECT_EQ(p.m_nPrint, 0);
             EXPECT_EQ(p.m_nExtInput, 0);
         }},
        {"DUZ-RH00L-00/35-0/X/X/Y1/", 0,
         [](const Man& p) {
             EXPECT_EQ(p.m_nComm, 0);
             EXPECT_EQ(p.m_nPrint, 0);
             EXPECT_EQ(p.m_nExtInput, 1);
         }},
        {"DUZ-RH00K-55/56-K9/5/4/Y2/", 0, [](const Man& p) { EXPECT_EQ(p.m_nExtInput, 0); }},
        {"DUZ-RH00F-27/27-5/0/1/Y3/", 0, [](const Man& p) { EXPECT_EQ(p.m_nExtInput, 0); }},
        {"DUZ-RH00G-27/X-K1/1/2/D1/", 'S'},
        {"DUZ-RH00H-27/X-K1/1/2/D1/", 'S'},
        {"DUZ-RH00M-27/X-K1/1/2/D1/", 'S'},
        {"DUZ-RH00A-X/X-K1/1/2/D1/", 'G'},
        {"DUZ-RH00A-27-X-K1/1/2/D1/", 'G'},
        {"DUZ-RH00A-27/X/K1/1/2/D1/", 'F'},
        {"DUZ-RH00A-27/X-K2/1/2/D1/", 'O'},
        {"DUZ-RH00A-27/X-/1/2/D1/", 'O'},
        {"DUZ-RH00A-27/X-6/1/2/D1/", 'O'},
        {"DUZ-RH00A-27/X-K11/1/2/D1/", 'F'},
        {"DUZ-RH00A-27/X-K1/6/2/D1/", '1'},
        {"DUZ-RH00A-27/X-K1/1/5/D1/", 'A'},
        {"DUZ-RH00A-27/X-K1/1/0/D1/", 'A'},
        {"DUZ-RH00A-27/X-K1/1/2/Y4/", 'C'},
        {"DUZ-RH00A-27/X-K1/1/2/Y/", 'C'},
    });
    // Cut within or before the output code, the result is 'F' and not 'O': "K" alone or nothing at
    // all at the end counts as a missing separator. 'O' is kept for a wrong output in a code that
    // goes on, such as "K2/" or an empty one before "/".
    RunCutShort<Man>("DUZ-RH00A-27/X-K1/1/2/D1/", "TTTTTTTTSFGGGGFFFF1FAFCCF");
}

TEST(LedOrderCode, Regulator) {
    RunCases<Pid>({
        {"DUZ-RD30A-27/X-5/5/1/Y2/", 0,
         [](const Pid& p) {
             // RD30 gives function index 1, while RD10 and RD20 below give 0 and 2, so the index
             // does not follow the order of the numbers. The "5/5" sets both output modules.
             EXPECT_EQ(p.m_nFuncModel, 1);
             EXPECT_EQ(p.m_nOutModule1, 1);
             EXPECT_EQ(p.m_nOutModule2, 1);
             EXPECT_EQ(p.m_nComm, 0);
             EXPECT_EQ(p.m_nPrint, 0);
         }},
        {"DUZ-RD10M-00/56-K5/X/X/D2/", 0,
         [](const Pid& p) {
             // "K5/X" leaves both output modules at 0, although "5" in the first place sets one.
             EXPECT_EQ(p.m_nFuncModel, 0);
             EXPECT_EQ(p.m_nOutModule1, 0);
             EXPECT_EQ(p.m_nOutModule2, 0);
             EXPECT_EQ(p.m_nComm, 1);
         }},
        {"DUZ-RD20H-35/35-0/4/4/D3/", 0,
         [](const Pid& p) {
             EXPECT_EQ(p.m_nFuncModel, 2);
             EXPECT_EQ(p.m_nOutModule2, 0);
             EXPECT_EQ(p.m_nPrint, 1);
         }},
        {"DUZ-RD00A-27/X-5/5/1/Y2/", 'T'},
        {"DUZ-RD40A-27/X-5/5/1/Y2/", 'T'},
        {"DUZ-RD1-A-27/X-5/5/1/Y2/", 'T'},
        {"DUZ-RD30G-27/X-5/5/1/Y2/", 'S'},
        {"DUZ-RD30A27/X-5/5/1/Y2/", 'F'},
        {"DUZ-RD30A-X/X-5/5/1/Y2/", 'G'},
        {"DUZ-RD30A-27/99-5/5/1/Y2/", 'G'},
        {"DUZ-RD30A-27/X-K2/5/1/Y2/", 'O'},
        {"DUZ-RD30A-27/X-5/A/1/Y2/", '1'},
        {"DUZ-RD30A-27/X-5/5/X/Y0/", 'C'},
    });
    // The one-character output "5" gives three 'F's in a row: for the dash before it, for itself
    // and for the slash after it.
    RunCutShort<Pid>("DUZ-RD30A-27/X-5/5/1/Y2/", "TTTTTTTTSFGGGGFFF1FAFCCF");
}

// The two pages share one grammar and differ in the digit before the letter, RF00 against RF01.
// Each has a row with the other's code, which must fail with 'T'.
TEST(LedOrderCode, ProgramRegulators) {
    RunCases<PPid>({
        {"DUZ-RF00A-27-K3/X/X/D3/", 0,
         [](const PPid& p) {
             EXPECT_EQ(p.m_nComm, 0);
             EXPECT_EQ(p.m_nPrint, 1);
         }},
        {"DUZ-RF00C-55-0/5/4/Y1/", 0, [](const PPid& p) { EXPECT_EQ(p.m_nComm, 0); }},
        {"DUZ-RF01A-27-K3/X/X/D3/", 'T'},  // at its eighth character
        {"DUZ-RF00D-27-K3/X/X/D3/", 'S'},
        {"DUZ-RF00A-X-K3/X/X/D3/", 'G'},
        {"DUZ-RF00A-40-K3/X/X/D3/", 'G'},
        {"DUZ-RF00A-40/K3/X/X/D3/", 'G'},  // the value is looked at before the separator
        {"DUZ-RF00A-27/K3/X/X/D3/", 'F'},
        {"DUZ-RF00A-27-K3/7/X/D3/", '1'},
        {"DUZ-RF00A-27-K3/X/5/D3/", 'A'},
    });
    // Only the digit is tested afresh here; the cut-short run below covers the remaining fields of
    // this page.
    RunCases<PPid1>({
        {"DUZ-RF01B-27-K3/X/X/D1/", 0,
         [](const PPid1& p) {
             EXPECT_EQ(p.m_nComm, 1);
             EXPECT_EQ(p.m_nPrint, 0);
         }},
        {"DUZ-RF00B-27-K3/X/X/D1/", 'T'},
    });
    RunCutShort<PPid>("DUZ-RF00A-27-K3/X/X/D3/", "TTTTTTTTSFGGFFFF1FAFCCF");
    RunCutShort<PPid1>("DUZ-RF01A-27-K3/X/X/D3/", "TTTTTTTTSFGGFFFF1FAFCCF");
}

// Comparing whole vectors fixes the order and rules out extra entries. "K2" and "6" are absent
// from the first list, in line with the 'O' rows above. The copies into std::string let the
// entries be compared and printed by content.
TEST(LedOrderCode, CodeListsHoldTheirEntries) {
    const std::vector<std::string> led(kLedControlOutputCodes.begin(), kLedControlOutputCodes.end());
    EXPECT_EQ(led, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "K1", "K3", "K4", "K5", "K6", "K7", "K8",
                                             "K9"}));
    const std::vector<std::string> patrol(kPatrolOutputCodes.begin(), kPatrolOutputCodes.end());
    EXPECT_EQ(patrol,
              (std::vector<std::string>{"X", "0", "1", "2", "3", "4", "5", "00", "01", "02", "03", "04", "05"}));
}

}  // namespace
