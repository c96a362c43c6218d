// Order codes of the LED indicator, volume and heat meter and patrol meter
// initialisation pages: one table per grammar with the settings each good
// code fixes, every field's failure, and every good code cut short.
#include <gtest/gtest.h>

#include "pages/led/ledrjyinitdlg.h"
#include "pages/led/ledrlinitdlg.h"
#include "pages/led/ledx1init.h"
#include "pages/led/ledx2initdlg.h"
#include "pages/led/ledxj4initdlg.h"
#include "pages/led/ledxjinitdlg.h"
#include "tests/pages/led/ordercodecases.h"

namespace {

using Rb = CLedx1Init;
using Rc = CLedx2InitDlg;
using Vol = CLedRjyInitDlg;
using Heat = CLedRLInitDlg;
using Xj = CLedXjInitDlg;
using Xj4 = CLedXJ4InitDlg;

// A row holds a code, 0 or the letter of the expected failure, and for a good code a check of the
// settings it leaves. Most failing rows differ from a good code in one field, so the letter shows
// which field stopped the parse. The start values below are put in anew for each row: in the
// volume meter's table a row that sets communication to 1 is followed by one that expects it still
// 0.
TEST(LedOrderCode, SingleLoopIndicator) {
    // "X" turns communication on here: start with it off.
    RunCases<Rb>(
        {
            {"DUZ-RB00A-27-X/X/3/D1/", 0,
             [](const Rb& p) {
                 // The alarm code sets two members. "3" and "4" give relay index 2 with flag 1,
                 // "1" and "2" give index 1 with flag 0, and "X" gives index 0 with flag 0.
                 EXPECT_EQ(p.m_nAlarmRelays, 2);
                 EXPECT_EQ(p.m_nRelayFlag, 1);
                 EXPECT_EQ(p.m_nComm, 1);
                 EXPECT_EQ(p.m_nPrint, 0);
             }},
            {"DUZ-RB00M-55-5/0/4/X/", 0,
             [](const Rb& p) {
                 EXPECT_EQ(p.m_nAlarmRelays, 2);
                 EXPECT_EQ(p.m_nRelayFlag, 1);
                 EXPECT_EQ(p.m_nComm, 1);
                 EXPECT_EQ(p.m_nPrint, 0);
             }},
            {"DUZ-RB00H-00-0/5/1/D2/", 0,
             [](const Rb& p) {
                 EXPECT_EQ(p.m_nAlarmRelays, 1);
                 EXPECT_EQ(p.m_nRelayFlag, 0);
             }},
            {"DUZ-RB00K-56-X/X/2/D3/", 0,
             [](const Rb& p) {
                 EXPECT_EQ(p.m_nAlarmRelays, 1);
                 EXPECT_EQ(p.m_nRelayFlag, 0);
                 EXPECT_EQ(p.m_nComm, 0);
                 EXPECT_EQ(p.m_nPrint, 1);
             }},
            {"DUZ-RB00L-35-X/X/X/X/", 0,
             [](const Rb& p) {
                 // Without alarms the flag is still written: it starts at 5 and must come out as
                 // 0.
                 EXPECT_EQ(p.m_nAlarmRelays, 0);
                 EXPECT_EQ(p.m_nRelayFlag, 0);
             }},
            {"DUZ-RB01A-27-X/X/3/D1/", 'T'},
            {"DUZ-RB00G-27-X/X/3/D1/", 'S'},
            {"DUZ-RB00a-27-X/X/3/D1/", 'S'},
            {"DUZ-RB00A/27-X/X/3/D1/", 'F'},
            {"DUZ-RB00A-X-X/X/3/D1/", 'G'},
            {"DUZ-RB00A-36-X/X/3/D1/", 'G'},
            {"DUZ-RB00A-2:-X/X/3/D1/", 'G'},  // digits only
            {"DUZ-RB00A-27/X/X/3/D1/", 'F'},
            {"DUZ-RB00A-27-6/X/3/D1/", '1'},
            {"DUZ-RB00A-27-X/6/3/D1/", '1'},  // the second output reports the first one's message
            {"DUZ-RB00A-27-X-X/3/D1/", 'F'},
            {"DUZ-RB00A-27-X/X/5/D1/", 'A'},
            {"DUZ-RB00A-27-X/X/0/D1/", 'A'},
            {"DUZ-RB00A-27-X/X/3/D4/", 'C'},
            {"DUZ-RB00A-27-X/X/3/Y1/", 'C'},
            {"DUZ-RB00A-27-X/X/3/X1/", 'F'},
        },
        [](Rb& p) {
            p.m_nComm = 0;
            // 5 is neither of the two values a code can give, so a 0 or 1 found afterwards was
            // written by the parse.
            p.m_nRelayFlag = 5;
        });
    // One letter per cut length, from the empty text up to the code without its last character: 22
    // characters, so 22 letters. "DUZ-RB0" (7) still fails as 'T', "DUZ-RB00" (8) as 'S',
    // "DUZ-RB00A" (9) as 'F' for the missing "-", and a signal cut to "2" (11) as 'G'. A change in
    // the order of the parser's checks shows up here as a shifted letter.
    RunCutShort<Rb>("DUZ-RB00A-27-X/X/3/D1/", "TTTTTTTTSFGGF1F1FAFCCF");
}

TEST(LedOrderCode, DualLoopIndicator) {
    RunCases<Rc>(
        {
            {"DUZ-RC00A-27/27-X/X/1/D1/Q", 0,
             [](const Rc& p) {
                 EXPECT_EQ(p.m_nCompute, 1);
                 EXPECT_EQ(p.m_nAlarm, 1);
                 EXPECT_EQ(p.m_nComm, 1);
                 EXPECT_EQ(p.m_nPrint, 0);
             }},
            {"DUZ-RC00A-27/27-X/X/1/D1/", 0, [](const Rc& p) { EXPECT_EQ(p.m_nCompute, 0); }},
            {"DUZ-RC00L-55/56-5/0/X/X/abcQd", 0,
             [](const Rc& p) {
                 // The "Q" counts wherever it stands in the tail: "abcQd" sets the computation
                 // just as a lone "Q" does.
                 EXPECT_EQ(p.m_nCompute, 1);
                 EXPECT_EQ(p.m_nAlarm, 0);
                 EXPECT_EQ(p.m_nComm, 1);  // "X" turns it on
             }},
            {"DUZ-RC00K-00/35-0/5/4/D3/q", 0,
             [](const Rc& p) {
                 // A small "q" is not the mark, and the 1 put in beforehand has to be cleared.
                 EXPECT_EQ(p.m_nCompute, 0);
                 EXPECT_EQ(p.m_nComm, 0);
                 EXPECT_EQ(p.m_nPrint, 1);
             }},
            {"DUZ-RC01A-27/27-X/X/1/D1/", 'T'},
            {"DUZ-RC00H-27/27-X/X/1/D1/", 'S'},
            {"DUZ-RC00M-27/27-X/X/1/D1/", 'S'},
            {"DUZ-RC00A27/27-X/X/1/D1/", 'F'},
            {"DUZ-RC00A-27-27-X/X/1/D1/", 'G'},  // "-" for "/" behind the first signal
            {"DUZ-RC00A-36/27-X/X/1/D1/", 'G'},
            {"DUZ-RC00A-27/57-X/X/1/D1/", 'G'},
            {"DUZ-RC00A-27/X-X/X/1/D1/", 'G'},
            {"DUZ-RC00A-2/27-X/X/1/D1/", 'G'},
            {"DUZ-RC00A-27/27/X/X/1/D1/", 'F'},
            {"DUZ-RC00A-27/27-6/X/1/D1/", '1'},
            {"DUZ-RC00A-27/27-X/9/1/D1/", '1'},
            {"DUZ-RC00A-27/27-X/X/5/D1/", 'A'},
            {"DUZ-RC00A-27/27-X/X/1/DX/", 'C'},
            {"DUZ-RC00A-27/27-X/X/1/XQ", 'F'},
        },
        [](Rc& p) {
            p.m_nComm = 0;
            // Starting at 1 makes a code without "Q" prove that it clears the computation, not
            // merely that it leaves it alone.
            p.m_nCompute = 1;
            p.m_nAlarm = 5;
        });
    // The "Q" search starts behind the communication field's "/".
    Exposed<Rc> page;
    // Both codes go through the same page with no start values in between, so the second must undo
    // the 1 left by the first.
    EXPECT_EQ(Parse(page, "DUZ-RC00A-27/27-X/X/1/D1/Q"), "");
    EXPECT_EQ(page.m_nCompute, 1);
    EXPECT_EQ(Parse(page, "DUZ-RC00A-27/27-X/X/1/D1/"), "");
    EXPECT_EQ(page.m_nCompute, 0);
    // The run of five 'G's covers both signals and the "/" between them: at length 12,
    // "DUZ-RC00A-27", the missing "/" is reported as a signal error, whereas the "-" behind the
    // second signal gives 'F'.
    RunCutShort<Rc>("DUZ-RC00A-27/27-X/X/1/D1/", "TTTTTTTTSFGGGGGF1F1FAFCCF");
}

TEST(LedOrderCode, VolumeMeter) {
    RunCases<Vol>(
        {
            {"DUZ-LG20A-27-X/X/X/D1/", 0,
             [](const Vol& p) {
                 EXPECT_EQ(p.m_nComm, 1);
                 EXPECT_EQ(p.m_nPrint, 0);
             }},
            // "X": communication as the list had it, printing off
            {"DUZ-LG20C-56-5/0/2/X/", 0,
             [](const Vol& p) {
                 // The row before leaves 1 here, so this 0 is the start value coming through an
                 // "X" that does not touch communication.
                 EXPECT_EQ(p.m_nComm, 0);
                 EXPECT_EQ(p.m_nPrint, 0);
             }},
            {"DUZ-LG20B-00-0/5/1/D3/", 0,
             [](const Vol& p) {
                 EXPECT_EQ(p.m_nComm, 0);
                 EXPECT_EQ(p.m_nPrint, 1);
             }},
            {"DUZ-LG21A-27-X/X/X/D1/", 'T'},
            {"DUZ-LG20D-27-X/X/X/D1/", 'S'},
            {"DUZ-LG20A_27-X/X/X/D1/", 'F'},
            {"DUZ-LG20A-X-X/X/X/D1/", 'G'},
            {"DUZ-LG20A-54-X/X/X/D1/", 'G'},
            {"DUZ-LG20A-27-7/X/X/D1/", '1'},
            {"DUZ-LG20A-27-X/7/X/D1/", '2'},
            {"DUZ-LG20A-27-X/X/3/D1/", 'A'},
            {"DUZ-LG20A-27-X/X/X/Y/", 'C'},
            {"DUZ-LG20A-27-X/X/X/D0/", 'C'},
            {"DUZ-LG20A-27-X/X/X/D1-", 'F'},
        },
        [](Vol& p) { p.m_nComm = 0; });
    // The second output has a message of its own on this page: a cut at length 15, behind the
    // first output's "/", gives '2' where the indicators give '1'.
    RunCutShort<Vol>("DUZ-LG20A-27-X/X/X/D1/", "TTTTTTTTSFGGF1F2FAFCCF");
}

TEST(LedOrderCode, HeatMeter) {
    RunCases<Heat>(
        {
            {"DUZ-LG10A-X/X/X-X/X/X/X/", 0,
             [](const Heat& p) {
                 EXPECT_EQ(p.m_nComm, 0);  // as it was
                 EXPECT_EQ(p.m_nPrint, 0);
                 // Compensation comes out as 1 with three "X" signals here and with three real
                 // ones in the next row, so it does not hang on the signals being given.
                 EXPECT_EQ(p.m_nCompensation, 1);
             }},
            {"DUZ-LG10B-27/55/56-1/5/2/D1/", 0,
             [](const Heat& p) {
                 EXPECT_EQ(p.m_nComm, 1);
                 EXPECT_EQ(p.m_nCompensation, 1);
             }},
            {"DUZ-LG10C-00/X/35-0/0/1/D3/", 0,
             [](const Heat& p) {
                 EXPECT_EQ(p.m_nComm, 0);
                 EXPECT_EQ(p.m_nPrint, 1);
             }},
            {"DUZ-LG00A-X/X/X-X/X/X/X/", 'T'},
            {"DUZ-LG10K-X/X/X-X/X/X/X/", 'S'},
            {"DUZ-LG10A/X/X/X-X/X/X/X/", 'F'},
            {"DUZ-LG10A-XX/X-X/X/X/X/", 'G'},
            {"DUZ-LG10A-X-X/X-X/X/X/X/", 'G'},
            {"DUZ-LG10A-X/36/X-X/X/X/X/", 'G'},
            {"DUZ-LG10A-X/X/3-X/X/X/X/", 'G'},
            {"DUZ-LG10A-X/X/X/X/X/X/X/", 'F'},
            {"DUZ-LG10A-X/X/X-6/X/X/X/", '1'},
            {"DUZ-LG10A-X/X/X-X/6/X/X/", '1'},  // the first output's message
            {"DUZ-LG10A-X/X/X-X/X/4/X/", 'A'},
            {"DUZ-LG10A-X/X/X-X/X/X/Y/", 'C'},
            {"DUZ-LG10A-X/X/X-X/X/X/XX", 'F'},
        },
        [](Heat& p) { p.m_nComm = 0; });
    // Seven 'G's in a row: the three signals and the two "/" between them share one message, and
    // only the "-" that closes the group gives 'F'. The third signal is "X" and so takes one
    // position, not two.
    RunCutShort<Heat>("DUZ-LG10B-27/27/X-1/5/2/D1/", "TTTTTTTTSFGGGGGGGF1F1FAFCCF");
}

TEST(LedOrderCode, PatrolMeters) {
    // 5: not a list index, so a setting the code leaves alone shows.
    RunCases<Xj>(
        {
            {"DUZ-LJ20A-27-X/1/D1/", 0,
             [](const Xj& p) {
                 EXPECT_EQ(p.m_nBoard, 1);
                 // "X" for the output together with alarm "1" says nothing about the output
                 // function, so the 5 stays. An output code makes it 1, and alarm "2" without an
                 // output makes it 0.
                 EXPECT_EQ(p.m_nOutputFunction, 5);
                 EXPECT_EQ(p.m_nComm, 1);
                 EXPECT_EQ(p.m_nPrint, 0);
             }},
            {"DUZ-LJ10A-27-01/1/X/", 0,
             [](const Xj& p) {
                 // LJ10 gives board index 0 and LJ20 gives 1. LJ20 takes neither an output nor
                 // alarm "2" ('L'), and on LJ10 the two exclude each other ('B').
                 EXPECT_EQ(p.m_nBoard, 0);
                 EXPECT_EQ(p.m_nOutputFunction, 1);
                 EXPECT_EQ(p.m_nComm, 5);
                 EXPECT_EQ(p.m_nPrint, 0);
             }},
            {"DUZ-LJ10A-27-X/2/X/", 0, [](const Xj& p) { EXPECT_EQ(p.m_nOutputFunction, 0); }},
            {"DUZ-LJ10A-27-X/1/X/", 0, [](const Xj& p) { EXPECT_EQ(p.m_nOutputFunction, 5); }},
            {"DUZ-LJ10B-55-5/X/D3/", 0,
             [](const Xj& p) {
                 // An output may have one digit or two: "5" here and "05" further down both select
                 // function 1. With "012" the third digit stands where the "/" belongs, hence 'F'
                 // and not 'O'.
                 EXPECT_EQ(p.m_nOutputFunction, 1);
                 EXPECT_EQ(p.m_nComm, 0);
                 EXPECT_EQ(p.m_nPrint, 1);
             }},
            {"DUZ-LJ10C-00-00/1/D2/", 0, [](const Xj& p) { EXPECT_EQ(p.m_nOutputFunction, 1); }},
            {"DUZ-LJ10C-00-05/1/D2/", 0, [](const Xj& p) { EXPECT_EQ(p.m_nOutputFunction, 1); }},
            {"DUZ-LJ20A-27-1/X/X/", 'L'},
            {"DUZ-LJ20A-27-X/2/X/", 'L'},
            {"DUZ-LJ10A-27-01/2/X/", 'B'},
            {"DUZ-LJ30A-27-X/1/X/", 'T'},
            {"DUZ-LJ40A-27-X/1/X/", 'T'},
            {"DUZ-LJ1AA-27-X/1/X/", 'T'},  // digits only
            {"DUZ-LK10A-27-X/1/X/", 'T'},
            {"DUZ-LJ10D-27-X/1/X/", 'S'},
            {"DUZ-LJ10A+27-X/1/X/", 'F'},
            {"DUZ-LJ10A-60-X/1/X/", 'G'},
            {"DUZ-LJ10A-27/X/1/X/", 'F'},
            {"DUZ-LJ10A-27-6/1/X/", 'O'},
            {"DUZ-LJ10A-27-06/1/X/", 'O'},
            {"DUZ-LJ10A-27-/1/X/", 'O'},
            {"DUZ-LJ10A-27-012/1/X/", 'F'},
            {"DUZ-LJ10A-27-X/3/X/", 'A'},
            {"DUZ-LJ10A-27-X/1-X/", 'F'},
            {"DUZ-LJ10A-27-X/1/Y1/", 'C'},
        },
        [](Xj& p) {
            p.m_nComm = 5;
            p.m_nBoard = 5;
            p.m_nOutputFunction = 5;
        });
    // A code that ends right behind the "-" of the output field (length 13) gives 'F', while the
    // same empty field followed by "/1/X/" gives 'O' in the table above. Cuts after "0" and after
    // "01" also give 'F', since both are valid outputs that lack their "/".
    RunCutShort<Xj>("DUZ-LJ10A-27-01/1/D1/", "TTTTTTTTSFGGFFFFAFCCF");

    // The LJ40 tests the output and alarm codes without combining them; "X" turns both
    // communication and printing off.
    RunCases<Xj4>({
        {"DUZ-LJ40A-27-01/2/D1/", 0,
         [](const Xj4& p) {
             // Output "01" with alarm "2" passes here, the pair that LJ10 refuses with 'B'.
             EXPECT_EQ(p.m_nComm, 1);
             EXPECT_EQ(p.m_nPrint, 0);
         }},
        {"DUZ-LJ40C-35-X/X/X/", 0,
         [](const Xj4& p) {
             EXPECT_EQ(p.m_nComm, 0);
             EXPECT_EQ(p.m_nPrint, 0);
         }},
        {"DUZ-LJ40B-27-5/1/D3/", 0,
         [](const Xj4& p) {
             EXPECT_EQ(p.m_nComm, 0);
             EXPECT_EQ(p.m_nPrint, 1);
         }},
        {"DUZ-LJ10A-27-X/1/X/", 'T'},
        {"DUZ-LJ4", 'T'},
        {"DUZ-LJ40A-27-6/1/X/", 'O'},
        {"DUZ-LJ40A-27-X/0/X/", 'A'},
        {"DUZ-LJ40A-27-X/1/D/", 'C'},
    });
    // The output is a single digit here, so there is one 'F' less than in the LJ10 string: 'F' for
    // lengths 12 to 14, then 'A' at 15.
    RunCutShort<Xj4>("DUZ-LJ40A-27-5/X/D2/", "TTTTTTTTSFGGFFFAFCCF");
}

}  // namespace
