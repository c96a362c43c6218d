/*
 * Checks how dialog members and controls exchange values through UpdateData: FALSE shows the
 * members, TRUE reads the controls back. The fixture creates a new dialog for each test, which
 * sets a member or a text, runs an exchange and looks at the other side. The exchange follows the
 * order of DoDataExchange and stops at the first control that fails, whose member keeps its value.
 * Shown numbers are compared with printf's text, and a shown number must come back exactly while
 * its text is unchanged.
 */
#include "fixture.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

// Binds three edits in order: an int, a float and a text; a list by index and by text.
class DdxDlg : public CDialog {
public:
    DdxDlg() : CDialog(TestTemplate()) {}
    int m_int = 7;
    float m_float = 1.5f;
    CString m_text = "abc";
    int m_index = 0;
    CString m_comboText = "COM2";
    int m_check = 0;
    int m_radio = -1;
    DWORD m_ip = 0xC0A80001;
    int maxChars = 0;

protected:
    // The order is part of the tests: with a bad text in kEdit2, m_int is already taken and m_text
    // is not reached.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kEdit, m_int);
        DDX_Text(pDX, kEdit2, m_float);
        DDX_Text(pDX, kEdit3, m_text);
        // The check has to follow the DDX_Text of the same member at once, as a DDV call applies
        // to the control exchanged last.
        if (maxChars) DDV_MaxChars(pDX, m_text, maxChars);
        DDX_CBIndex(pDX, kList, m_index);
        DDX_CBString(pDX, kCombo, m_comboText);
        DDX_Check(pDX, kCheck, m_check);
        DDX_Radio(pDX, kRadio1, m_radio);
        DDX_IPAddress(pDX, kIp, m_ip);
    }
};

class DataExchange : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Create already shows the members, so a test can read the controls without an
        // UpdateData(FALSE) of its own.
        ASSERT_TRUE(dlg.Create());
        headless::ClearMessageBoxes();
    }
    CString text(int id) {
        CString t;
        dlg.GetDlgItemText(id, t);
        return t;
    }
    // Puts text in as program code does, past the typing limit of the edit; headless::Type stands
    // for the operator.
    void setText(int id, const char* t) { dlg.SetDlgItemText(id, t); }
    DdxDlg dlg;
};

TEST_F(DataExchange, MembersShownInControls) {
    EXPECT_EQ(text(kEdit), "7");
    EXPECT_EQ(text(kEdit2), "1.5");
    EXPECT_EQ(text(kEdit3), "abc");
    EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(kList))->GetCurSel(), 0);
    EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(kCombo))->GetCurSel(), 1);
    DWORD ip = 0;
    static_cast<CIPAddressCtrl*>(dlg.GetDlgItem(kIp))->GetAddress(ip);
    EXPECT_EQ(ip, 0xC0A80001u);
}

struct IntCase {
    const char* text;
    bool ok;
    int value;
};

TEST_F(DataExchange, IntegerParseTable) {
    // Blanks around the number and a sign before it are accepted. The whole text must be a decimal
    // number in the range of int: 2147483647 passes and 2147483648 does not, and "- 1" fails for
    // the blank after its sign.
    const IntCase cases[] = {
        {"12", true, 12},         {"  -5 ", true, -5},  {"+3", true, 3},          {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"", false, 0},       {"1.5", false, 0},        {"12abc", false, 0},
        {"0x10", false, 0},       {"- 1", false, 0},    {"-2147483648", true, INT32_MIN},
    };
    for (const IntCase& c : cases) {
        // No case expects 99, so a member that still has it was not written.
        dlg.m_int = 99;
        setText(kEdit, c.text);
        headless::ClearMessageBoxes();
        EXPECT_EQ(dlg.UpdateData(TRUE), c.ok ? TRUE : FALSE) << c.text;
        if (c.ok) {
            EXPECT_EQ(dlg.m_int, c.value) << c.text;
            EXPECT_TRUE(headless::MessageBoxes().empty());
        } else {
            EXPECT_EQ(dlg.m_int, 99) << c.text;
            ASSERT_EQ(headless::MessageBoxes().size(), 1u) << c.text;
            EXPECT_EQ(headless::MessageBoxes()[0].text, "请输入一个整数。");
        }
    }
}

struct FloatCase {
    const char* text;
    bool ok;
    float value;
};

TEST_F(DataExchange, FloatParseTableWholeTextInCLocale) {
    // Several refused texts would pass a plain strtof: it takes "nan", "inf" and "0x1p3", and
    // reads "1e" and "1,5" up to the 1. 1e39 is refused because a float ends near 3.4e38.
    const FloatCase cases[] = {
        {"2.5", true, 2.5f},   {" -0.125 ", true, -0.125f}, {"1e3", true, 1000.0f}, {".5", true, 0.5f},
        {"5.", true, 5.0f},    {"+7", true, 7.0f},          {"1,5", false, 0},      {"abc", false, 0},
        {"", false, 0},        {"1.5x", false, 0},          {"nan", false, 0},      {"inf", false, 0},
        {"1e39", false, 0},    {"0x1p3", false, 0},         {"1e", false, 0},
    };
    for (const FloatCase& c : cases) {
        dlg.m_float = 99.0f;
        setText(kEdit2, c.text);
        headless::ClearMessageBoxes();
        EXPECT_EQ(dlg.UpdateData(TRUE), c.ok ? TRUE : FALSE) << c.text;
        if (c.ok) {
            EXPECT_EQ(dlg.m_float, c.value) << c.text;
        } else {
            EXPECT_EQ(dlg.m_float, 99.0f) << c.text;
            ASSERT_EQ(headless::MessageBoxes().size(), 1u) << c.text;
            EXPECT_EQ(headless::MessageBoxes()[0].text, "请输入一个数字。");
            EXPECT_EQ(headless::MessageBoxes()[0].caption, "Tesmora");
        }
    }
}

TEST_F(DataExchange, FloatShowsSixDigitsAndUnchangedTextKeepsExactValue) {
    // Six digits cannot carry this value: reading "3.14159" back would give another float. As long
    // as the edit has the text that was shown, the exchange must return the number behind it;
    // "3.1416" differs and is parsed.
    dlg.m_float = 3.14159274f;
    dlg.UpdateData(FALSE);
    EXPECT_EQ(text(kEdit2), "3.14159");
    dlg.m_float = 0;
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_float, 3.14159274f);  // not rounded to six digits
    headless::Type(dlg, kEdit2, "3.14159");  // retyped the same text: still what was shown
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_float, 3.14159274f);
    headless::Type(dlg, kEdit2, "3.1416");
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_float, 3.1416f);
}

// A failed UpdateData(TRUE) undoes nothing, so its caller is left with a mix of new and old
// members.
TEST_F(DataExchange, FirstFailureStopsEarlierMembersKeepNewValues) {
    setText(kEdit, "42");
    setText(kEdit2, "bad");
    setText(kEdit3, "new");
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_int, 42);     // before the failure: new value
    EXPECT_EQ(dlg.m_float, 1.5f);  // the failing one keeps its value
    EXPECT_EQ(dlg.m_text, "abc");  // after it: untouched
    EXPECT_EQ(headless::MessageBoxes().size(), 1u);
}

TEST_F(DataExchange, DisabledAndHiddenControlsStillExchange) {
    dlg.GetDlgItem(kEdit)->EnableWindow(FALSE);
    dlg.GetDlgItem(kEdit3)->ShowWindow(SW_HIDE);
    setText(kEdit, "5");
    setText(kEdit3, "隐藏");
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_int, 5);
    EXPECT_EQ(dlg.m_text, "隐藏");
}

TEST_F(DataExchange, CbIndexMinusOneWhenNothingChosenAndBeyondEntriesChoosesNothing) {
    dlg.m_index = 7;
    dlg.UpdateData(FALSE);
    EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(kList))->GetCurSel(), -1);
    // Set to something else first, to show that the exchange writes the -1.
    dlg.m_index = 2;
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_index, -1);
    headless::Pick(dlg, kList, 2);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_index, 2);
}

TEST_F(DataExchange, CbStringListTakesEntryComboTakesTypedText) {
    headless::Type(dlg, kCombo, "COM9");
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_comboText, "COM9");
    dlg.m_comboText = "COM1";
    dlg.UpdateData(FALSE);
    EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(kCombo))->GetCurSel(), 0);
}

TEST_F(DataExchange, MaxCharsLimitsTypingAndRejectsLongerText) {
    dlg.maxChars = 4;
    // Showing is what puts the limit on the edit; reading checks the length again, for text that
    // was not typed. The limit counts bytes: three two-byte characters are 6 and fail, two are 4
    // and pass.
    dlg.UpdateData(FALSE);
    EXPECT_EQ(static_cast<CEdit*>(dlg.GetDlgItem(kEdit3))->GetLimitText(), 4u);
    setText(kEdit3, "五个字");  // 6 bytes, set by code
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "请输入不超过4个字符。");
    setText(kEdit3, "四字");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_text, "四字");
}

TEST_F(DataExchange, CheckRadioAndIpRoundTrip) {
    headless::Click(dlg, kCheck);
    headless::Click(dlg, kRadio1);
    headless::SetIp(dlg, kIp, 0x0A0B0C0D);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_check, 1);
    // m_radio is the index within the group, so kRadio1 gives 0, and -1 below means that no button
    // is chosen.
    EXPECT_EQ(dlg.m_radio, 0);
    EXPECT_EQ(dlg.m_ip, 0x0A0B0C0Du);
    dlg.m_radio = -1;
    dlg.m_check = 0;
    dlg.UpdateData(FALSE);
    EXPECT_EQ(dlg.IsDlgButtonChecked(kRadio1), 0u);
    EXPECT_EQ(dlg.IsDlgButtonChecked(kCheck), 0u);
}

// The other integer and real types share the rules; their ranges differ.
class TypesDlg : public CDialog {
public:
    TypesDlg() : CDialog(TestTemplate()) {}
    UINT m_uint = 1;
    long m_long = 1;
    double m_double = 0.1;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kEdit, m_uint);
        DDX_Text(pDX, kEdit2, m_long);
        DDX_Text(pDX, kEdit3, m_double);
    }
};

TEST_F(DataExchange, UnsignedRejectsNegativeAndDoubleRoundTrips) {
    TypesDlg t;
    ASSERT_TRUE(t.Create());
    CString s;
    t.GetDlgItemText(kEdit3, s);
    EXPECT_EQ(s, "0.1");
    // The sign rules the text out. Wrapped into a UINT, -1 would become 4294967295, which is
    // accepted below when typed as such.
    t.SetDlgItemText(kEdit, "-1");
    EXPECT_FALSE(t.UpdateData(TRUE));
    EXPECT_EQ(t.m_uint, 1u);
    t.SetDlgItemText(kEdit, "4294967295");
    t.SetDlgItemText(kEdit2, "-2147483648");
    t.SetDlgItemText(kEdit3, "2.25");
    ASSERT_TRUE(t.UpdateData(TRUE));
    EXPECT_EQ(t.m_uint, 4294967295u);
    EXPECT_EQ(t.m_long, -2147483648L);
    EXPECT_EQ(t.m_double, 2.25);
}

TEST_F(DataExchange, MissingControlFailsTheExchange) {
    class Bad : public CDialog {
    public:
        Bad() : CDialog(TestTemplate()) {}
        int v = 0;
    protected:
        void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 4711, v); }
    } bad;
    ASSERT_TRUE(bad.Create());
    EXPECT_FALSE(bad.UpdateData(TRUE));
}

TEST_F(DataExchange, NumbersIgnoreTheUserLocale) {
    const char* old = setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale may overwrite the text its result points to.
    std::string saved = old ? old : "C";
    // Either locale will do, as both write a decimal comma. If neither is there, the locale is
    // unchanged and the skip has nothing to restore.
    if (!setlocale(LC_NUMERIC, "de_DE.UTF-8") && !setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    dlg.m_float = 2.5f;
    dlg.UpdateData(FALSE);
    CString t = text(kEdit2);
    setText(kEdit2, "0.75");
    bool ok = dlg.UpdateData(TRUE);
    // Put back as soon as the results are held in t and ok, so the checks and later tests run in
    // the old locale.
    setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(t, "2.5");
    EXPECT_TRUE(ok);
    EXPECT_EQ(dlg.m_float, 0.75f);
}

// Numbers are shown as printf shows them in the C locale ("%lld", a float's "%.6g", a double's
// "%.15g"), however the text is made.
std::string Printed(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// n values of random bit patterns (all kinds: subnormal, huge, not finite).
template <typename T>
void AddOfRandomBits(std::vector<T>& values, int n) {
    // A fixed seed gives the same values in every run. T may be at most 8 bytes, the size of one
    // draw; memcpy keeps the bits, where a conversion would turn them into ordinary numbers.
    std::mt19937_64 gen(16);
    for (int i = 0; i < n; ++i) {
        const uint64_t bits = gen();
        T v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
    }
}

TEST_F(DataExchange, FloatsShownAsPrintfShowsThem) {
    // Many of these lie where six digits change form: 999999 stays as it is, while 999999.5 rounds
    // up to 1e+06, and 0.0001 stays fixed while 0.00001 becomes 1e-05.
    std::vector<float> cases = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 1.5f, 100000.0f, 999999.0f, 1000000.0f,
                                999999.5f, 9999995.0f, 0.0001f, 0.00001f, 0.000123456f, 0.0000999999f,
                                123456.7f, 1234567.0f, 3.14159265f, 9.99999e-5f, 65535.0f, -327.68f, 1e38f,
                                FLT_MAX, -FLT_MAX, FLT_MIN, FLT_MIN / 2, FLT_TRUE_MIN, -FLT_TRUE_MIN, 9.9999997f,
                                99999.99f, 0.30000001f, INFINITY, -INFINITY, NAN, -NAN};
    // Each power of ten with its two neighbours, where the exponent or the number of digits can
    // slip by one. The lowest powers are subnormal floats.
    for (int e = -40; e <= 38; ++e) {
        const float p = std::pow(10.0f, static_cast<float>(e));
        cases.insert(cases.end(), {p, std::nextafter(p, 0.0f), std::nextafter(p, INFINITY), -p});
    }
    for (int i = -20000; i <= 20000; ++i) cases.push_back(static_cast<float>(i) / 100.0f);  // as typed
    AddOfRandomBits(cases, 200000);
    for (float f : cases) {
        dlg.m_float = f;
        dlg.UpdateData(FALSE);
        // Text is compared, which also works for NaN and tells -0 from 0. ASSERT ends the test at
        // the first mismatch among more than 200000 values.
        ASSERT_EQ(text(kEdit2), Printed("%.6g", f).c_str()) << std::hexfloat << f;
    }
    // What was shown is taken back exactly; typed text is read.
    dlg.m_float = 0.1f + 0.2f;
    dlg.UpdateData(FALSE);
    dlg.m_float = 0;
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_float, 0.1f + 0.2f);
    setText(kEdit2, "+2.5e-3");
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_float, 2.5e-3f);
}

TEST_F(DataExchange, DoublesAndIntegersShownAsPrintfShowsThem) {
    TypesDlg t;
    ASSERT_TRUE(t.Create());
    std::vector<double> doubles = {INFINITY, -INFINITY, NAN, -NAN, 0.0, -0.0, DBL_MAX, DBL_MIN};
    AddOfRandomBits(doubles, 20000);
    for (double d : doubles) {
        t.m_double = d;
        t.UpdateData(FALSE);
        CString shown;
        t.GetDlgItemText(kEdit3, shown);
        ASSERT_EQ(shown, Printed("%.15g", d).c_str());
    }
    for (long v : {0L, -1L, 12345L, static_cast<long>(INT32_MIN), static_cast<long>(INT32_MAX)}) {
        t.m_long = v;
        t.UpdateData(FALSE);
        CString shown;
        t.GetDlgItemText(kEdit2, shown);
        EXPECT_EQ(shown, std::to_string(v).c_str());
    }
}

// One edit shown by the conversion `mode` picks: 0 int, 1 float, 2 double.
class OneEditDlg : public CDialog {
public:
    OneEditDlg() : CDialog(TestTemplate()) {}
    // Three conversions share kEdit, so a test can have one type show over what another type
    // showed.
    int mode = 1;
    int m_int = 0;
    float m_float = 0;
    double m_double = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        if (mode == 0) DDX_Text(pDX, kEdit, m_int);
        if (mode == 1) DDX_Text(pDX, kEdit, m_float);
        if (mode == 2) DDX_Text(pDX, kEdit, m_double);
    }
};

TEST_F(DataExchange, ShowingAValueAgainShowsItWhateverTheTextBecameAndHowItWasShownBefore) {
    OneEditDlg d;
    ASSERT_TRUE(d.Create());
    auto shown = [&] {
        CString t;
        d.GetDlgItemText(kEdit, t);
        return t;
    };
    struct Step {
        int mode;
        double value;
        const char* typed;  // text put into the edit after showing, or null
        const char* expect;
    };
    // Order matters, as one dialog runs through all rows: a row's typed text is put in after its
    // check, so the next row has to show its value over it. -0 follows 0 because the two compare
    // equal, and a display skipped on that ground would leave "0" standing.
    const Step steps[] = {
        {1, 0.1, nullptr, "0.1"},
        {1, 0.1, "7", "0.1"},           // typed over, same value shown again
        {2, 0.1f, nullptr, "0.100000001490116"},  // the same number as a double
        {1, 0.1, nullptr, "0.1"},
        {1, 0.0, nullptr, "0"},
        {1, -0.0, nullptr, "-0"},       // equal to 0 but shown otherwise
        {0, 3, nullptr, "3"},
        {0, 3, "x", "3"},
        {1, 3, "", "3"},
        {0, 3, nullptr, "3"},
        {1, NAN, nullptr, "nan"},
        {1, NAN, "1", "nan"},
    };
    for (const Step& s : steps) {
        d.mode = s.mode;
        d.m_int = static_cast<int>(s.value);
        d.m_float = static_cast<float>(s.value);
        d.m_double = s.mode == 2 ? s.value : 0;
        d.UpdateData(FALSE);
        ASSERT_EQ(shown(), s.expect) << s.mode << " " << s.value;
        if (s.typed) d.SetDlgItemText(kEdit, s.typed);
    }
    // Text the operator typed is read, not the value shown before it.
    d.mode = 1;
    d.m_float = 2.25f;
    d.UpdateData(FALSE);
    headless::Type(d, kEdit, "4");
    ASSERT_TRUE(d.UpdateData(TRUE));
    EXPECT_EQ(d.m_float, 4.0f);
    // 2.25 is again the value shown last, but the edit now has "4", so the text must be written
    // anew.
    d.m_float = 2.25f;
    d.UpdateData(FALSE);
    EXPECT_EQ(shown(), "2.25");
}
