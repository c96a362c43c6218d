/*
 * Turns an order code or the function lists into the codes and ranges that initialise a regulator,
 * and sends them. The grammar and the lists write the same members, so the senders need not know
 * which way a value came. For the older version the type's row selects between nothing, a short
 * frame and a patched copy of a fixed image; the newer version uses one frame with functions and
 * ranges. Values are checked or taken before anything is sent.
 */
#include "pages/led/ledpidinitdlg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/common/listtable.h"
#include "pages/init/initimage.h"
#include "pages/led/ledinitfields.h"

namespace {

// Used for both outputs; the position in the list is the module code, so the order must stay.
const CListTable kOutputModules({"0～20mA模块", "0～10V模块"});

constexpr auto kTemplate = initimage::HexBytes<186>(
    "03 00 00 01 04 00 00 00 00 64 00 00 00 00 00 00"
    "1B 01 07 00 00 03 E8 00 00 03 E8 00 00 03 E8 00"
    "00 FF 06 1B 01 07 00 00 03 E8 00 00 03 E8 00 00"
    "03 E8 00 00 FF 06 00 00 00 00 00 00 00 00 00 00"
    "00 00 00 32 00 0A 00 00 00 32 00 0A 00 00 00 32"
    "00 0A 00 00 00 32 00 0A 00 00 00 00 00 00 00 00"
    "00 00 03 E8 00 00 00 00 03 E8 00 00 00 00 00 00"
    "03 E8 00 00 03 E8 00 00 03 E8 00 00 03 E8 00 00"
    "03 E8 00 00 03 E8 00 00 00 00 00 00 00 00 00 00"
    "01 00 01 F4 00 64 00 19 00 00 00 00 00 00 00 00"
    "00 00 00 00 01 00 01 0A 01 01 00 00 00 0A 03 E8"
    "00 00 00 14 00 00 01 F4 00 01");

// Function model of the series digits: 10 single loop, 20 external setpoint, 30 valve position.
int FuncModelOfSeries(int series) { return series == 20 ? 2 : series == 30 ? 1 : 0; }

}  // namespace

CLedPidInitDlg::CLedPidInitDlg() : CLedInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CLedPidInitDlg::~CLedPidInitDlg() = default;

// The steps follow the order code from left to right, and the lambdas store what later goes to the
// instrument. Series 20 gives function model 2 and series 30 gives 1, so the models do not follow
// the order of the series numbers. The size letter and the alarm character are checked but not
// stored.
void CLedPidInitDlg::DescribeGrammar(COrderGrammar& g) {
    g.Text("DUZ-RD", kOrderTypeError)
        .Number2([](int series) { return series == 10 || series == 20 || series == 30; }, kOrderTypeError,
                 [this](int series) { m_nFuncModel = FuncModelOfSeries(series); })
        .AnyOf("ABCDEFHKLM", kOrderSizeError)
        .Text("-", kOrderFormatError);
    LedTwoSignals(g);
    // Control output code "5" selects module 1, and any other accepted code 0. The transmit
    // character follows directly, as this step already deals with the slash.
    g.CodeBefore('/', kLedControlOutputCodes, kOrderOutputError, kOrderFormatError,
                 [this](const CString& code) { m_nOutModule1 = code == "5" ? 1 : 0; })
        .AnyOf("X012345", kOrderTransmit1Error, [this](char code) { m_nOutModule2 = code == '5' ? 1 : 0; })
        .Text("/", kOrderFormatError)
        .AnyOf("X1234", kOrderAlarmError)
        .Text("/", kOrderFormatError);
    LedCommField(g, m_nComm, m_nPrint, false);
}

void CLedPidInitDlg::DescribeValues(CInitValues& v) {
    DescribeCommList(v);
    DescribePrintList(v);
    // The entries stand in the order of the model codes 0, 1 and 2 that the grammar stores.
    v.FunctionList(m_nFuncModel, m_cbFuncModel, "功能型号", kFunctionModelList)
        .Entries({"单回路调节器", "阀位控制调节器", "外给定调节器"});
    v.FunctionList(m_nOutModule1, m_cbOutModule1, "输出模块1", kOutputModule1List).Entries(kOutputModules);
    v.FunctionList(m_nOutModule2, m_cbOutModule2, "输出模块2", kOutputModule2List).Entries(kOutputModules);
    LedTwoChannelValues(v, {m_fRangeLow1, m_fRangeHigh1, m_nDecimals1}, {m_fRangeLow2, m_fRangeHigh2, m_nDecimals2});
}

void CLedPidInitDlg::SendInitV4() {
    const LedPidV4Init transfer = Type().ledPidV4;
    if (transfer == LedPidV4Init::None) return;
    if (transfer == LedPidV4Init::Frame) {
        if (!CheckValues(false)) return;  // the frame carries no range
        CInitSender::Options opt;
        opt.lock = {&m_btnInit};
        opt.raisedTimeoutMs = kFrameTimeoutMs;
        // The order of these five bytes is the frame's layout; the newer version's frame lists the
        // functions in the same order.
        const std::vector<BYTE> data = {static_cast<BYTE>(m_nComm), static_cast<BYTE>(m_nPrint),
                                        static_cast<BYTE>(m_nFuncModel), static_cast<BYTE>(m_nOutModule1),
                                        static_cast<BYTE>(m_nOutModule2)};
        if (Sender().SendFrame(opt, CInitSender::kInitData, data)) ShowDone();
        return;
    }
    if (!CheckValues()) return;
    // Works on a copy, so the constant image is the same starting point for the next send.
    std::vector<BYTE> image = initimage::Copy(kTemplate);
    // The function model appears twice in the image, here in coded form and plainly at 13. Model 0
    // keeps the byte from the template.
    if (m_nFuncModel == 1) image[4] = 5;
    if (m_nFuncModel == 2) image[4] = 3;
    image[10] = static_cast<BYTE>(m_nComm);
    image[12] = static_cast<BYTE>(m_nPrint);
    image[13] = static_cast<BYTE>(m_nFuncModel);
    image[14] = static_cast<BYTE>(m_nOutModule1);
    image[15] = static_cast<BYTE>(m_nOutModule2);
    // The second channel's data start 19 bytes after the first's, at 35.
    PutLedImageChannel(&image[16], m_fRangeLow1, m_fRangeHigh1, m_nDecimals1);
    PutLedImageChannel(&image[35], m_fRangeLow2, m_fRangeHigh2, m_nDecimals2);
    SendImageAndReport(image, kImageStart);
}

void CLedPidInitDlg::SendInitV5() {
    // Nothing is sent when the values cannot be taken, and success is reported only if the frame
    // went through.
    if (!TakeValues()) return;
    const std::vector<BYTE> data =
        LedTwoChannelFrame({m_nComm, m_nPrint, m_nFuncModel, m_nOutModule1, m_nOutModule2},
                           {m_fRangeLow1, m_fRangeHigh1, m_nDecimals1}, {m_fRangeLow2, m_fRangeHigh2, m_nDecimals2});
    if (Sender().SendFrame(CInitSender::kInitData, data)) ShowDone();
}
