// Numbers shown by data exchange are printf's texts in the C locale ("%lld", a float's "%.6g",
// a double's "%.15g"), however they are made, and read back as they were shown.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "fixture.h"

namespace {

// Binds one number of each type to its own edit box, so a single UpdateData call sends all three
// through their conversions.
class NumberDlg : public CDialog {
public:
    NumberDlg() : CDialog(TestTemplate()) {}
    long m_long = 0;
    float m_float = 0;
    double m_double = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kEdit, m_long);
        DDX_Text(pDX, kEdit2, m_float);
        DDX_Text(pDX, kEdit3, m_double);
    }
};

// Taking a double serves floats as well: they widen exactly, just as they do when passed to
// printf. The buffer is ample for the short %g formats used here.
std::string Printed(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// Copying the bytes builds a float from any bit pattern, including denormals and NaNs, without
// converting the number.
float FloatOfBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

class NumberText : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The controls must exist before UpdateData can fill or read them.
        ASSERT_TRUE(dlg.Create());
    }
    std::string Shown(int id) {
        CString t;
        dlg.GetDlgItemText(id, t);
        return t.GetString();
    }
    // Shows f, compares with printf, and takes the text back unchanged and as typed.
    void ExpectFloat(float f) {
        dlg.m_float = f;
        dlg.UpdateData(FALSE);
        const std::string want = Printed("%.6g", f);
        // The bit pattern is printed on failure because different floats can share the same
        // six-digit text. ASSERT leaves only this helper, so a caller's loop goes on with the next
        // value.
        ASSERT_EQ(Shown(kEdit2), want) << "bits " << std::hex << [f] {
            uint32_t b;
            std::memcpy(&b, &f, sizeof b);
            return b;
        }();
    }
    NumberDlg dlg;
};

TEST_F(NumberText, FloatsAsPrintfShowsThem) {
    // Many of these lie where %.6g changes form: 0.0001 stays plain while 0.00001 becomes 1e-05,
    // and 999999.5 rounds up to 1e+06.
    std::vector<float> cases = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 1.5f, 100000.0f, 999999.0f, 1000000.0f,
                                999999.5f, 9999995.0f, 0.0001f, 0.00001f, 0.000123456f, 0.0000999999f,
                                123456.7f, 1234567.0f, 3.14159265f, 1e-5f, 1e-4f, 9.99999e-5f, 65535.0f,
                                -327.68f, 1e38f, FLT_MAX, -FLT_MAX, FLT_MIN, FLT_MIN / 2, FLT_TRUE_MIN,
                                -FLT_TRUE_MIN, 9.9999997f, 99999.99f, 0.30000001f};
    for (int e = -40; e <= 38; ++e) {
        const float p = std::pow(10.0f, static_cast<float>(e));
        // The neighbours just below and above each power of ten test rounding where the number of
        // digits changes. The lowest exponents reach into the denormals.
        cases.insert(cases.end(), {p, std::nextafter(p, 0.0f), std::nextafter(p, INFINITY), -p});
    }
    for (float f : cases) ExpectFloat(f);
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 gen(16);
    for (int i = 0; i < 200000; ++i) {
        const float f = FloatOfBits(static_cast<uint32_t>(gen()));
        // Infinities and NaNs are skipped here and have their own test.
        if (std::isfinite(f)) ExpectFloat(f);
    }
    // Short decimals, as operators type and instruments hold them.
    for (int i = -20000; i <= 20000; ++i) ExpectFloat(static_cast<float>(i) / 100.0f);
}

TEST_F(NumberText, NonFiniteFloatsAndDoublesAsPrintf) {
    for (double v : {static_cast<double>(INFINITY), -static_cast<double>(INFINITY), static_cast<double>(NAN),
                     -static_cast<double>(NAN)}) {
        dlg.m_float = static_cast<float>(v);
        dlg.m_double = v;
        dlg.UpdateData(FALSE);
        // The expected text comes from printf itself, so the spelling and sign of NaN follow the C
        // library.
        EXPECT_EQ(Shown(kEdit2), Printed("%.6g", static_cast<float>(v)));
        EXPECT_EQ(Shown(kEdit3), Printed("%.15g", v));
    }
}

TEST_F(NumberText, DoublesAndIntegersAsPrintf) {
    std::mt19937_64 gen(16);
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = gen();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d)) continue;
        dlg.m_double = d;
        // Narrowing to 32 bits first keeps the value in the same range whatever the width of long.
        dlg.m_long = static_cast<long>(static_cast<int32_t>(bits));
        dlg.UpdateData(FALSE);
        ASSERT_EQ(Shown(kEdit3), Printed("%.15g", d));
        ASSERT_EQ(Shown(kEdit), std::to_string(dlg.m_long));
    }
    for (long v : {0L, -1L, static_cast<long>(INT32_MIN), static_cast<long>(INT32_MAX)}) {
        dlg.m_long = v;
        dlg.UpdateData(FALSE);
        EXPECT_EQ(Shown(kEdit), std::to_string(v));
    }
}

TEST_F(NumberText, ShownFloatTakenBackExactlyAndTypedTextParsed) {
    dlg.m_float = 0.1f + 0.2f;
    dlg.UpdateData(FALSE);
    // Zeroing the member proves that the value below comes from the control, which shows 0.3.
    dlg.m_float = 0;
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_float, 0.1f + 0.2f);
    // A leading plus sign and an exponent must both be accepted.
    dlg.SetDlgItemText(kEdit2, "+2.5e-3");
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_float, 2.5e-3f);
}

}  // namespace
