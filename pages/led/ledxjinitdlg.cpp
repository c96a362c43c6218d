/*
 * Sets a patrol meter's functions from its order code or from the lists and sends them as one
 * frame. The meter's kind decides the wording of the board list and whether the output function
 * can be chosen. The grammar's steps store what they find in a shared PatrolCode, and a last step
 * tests the combination before it sets the output function.
 */
#include "pages/led/ledxjinitdlg.h"

#include <memory>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/common/listtable.h"
#include "pages/led/ledinitfields.h"
#include "platform/ddx.h"

namespace {

const char kLj20Error[] = "LJ20不能带变送和分别报警";
const char kTransmitAndAlarmsError[] = "不能同时有变送和分别报警";

// What the fields of one parse found, for the test of their combination.
struct PatrolCode {
    int model = 0;
    bool transmit = false;        // an output code other than "X"
    bool separateAlarms = false;  // the alarm code "2"
};

}  // namespace

CLedXjInitDlg::CLedXjInitDlg() : COrderInitPage(IDD, kOrderCodeEdit) {
    UseTemplate(&Template);
}

CLedXjInitDlg::~CLedXjInitDlg() = default;

PatrolKind CLedXjInitDlg::Kind() const {
    return Type().patrol.kind;
}

// Kinds with output types offer no choice between alarms and analog outputs, so the methods below
// leave that list out.
bool CLedXjInitDlg::NoOutputFunction() const { return Kind() == PatrolKind::WithOutputTypes; }

BOOL CLedXjInitDlg::OnInitDialog() {
    COrderInitPage::OnInitDialog();
    if (Kind() == PatrolKind::WithOutputFunction) {
        // The base call comes first because the value description gives this list plain yes/no
        // entries, which are replaced here to suit the kind.
        m_cbBoard.ResetContent();
        for (const char* item : {"无", "有"}) m_cbBoard.AddString(item);
    } else if (NoOutputFunction()) {
        m_cbBoard.ResetContent();
        for (const char* item : {"1个", "2个"}) m_cbBoard.AddString(item);
        m_cbOutputFunction.ResetContent();
        m_cbOutputFunction.EnableWindow(FALSE);
    }
    // Emptying a combo box also drops its selection, so the first entry is chosen again.
    m_cbBoard.SetCurSel(0);
    return TRUE;
}

void CLedXjInitDlg::DoDataExchange(CDataExchange* pDX) {
    COrderInitPage::DoDataExchange(pDX);
    if (!NoOutputFunction()) return;
    // DescribeValues skips this list for such meters, so it is attached here to let OnInitDialog
    // empty and disable it.
    DDX_Control(pDX, kOutputFunctionList, m_cbOutputFunction);
    // Saving resets the member to -1, no choice, even if an order code had set it.
    if (pDX->m_bSaveAndValidate) m_nOutputFunction = -1;
}

void CLedXjInitDlg::DescribeGrammar(COrderGrammar& g) {
    // The steps share this object through their captured pointers, which keep it alive after this
    // function returns.
    auto code = std::make_shared<PatrolCode>();
    LedPatrolCodeHead(
        g, [](int model) { return model == 10 || model == 20; },
        [this, code](int model) {
            code->model = model;
            // Model 20 selects the board list's second entry, model 10 its first.
            m_nBoard = model == 20 ? 1 : 0;
        },
        [code](const CString& output) { code->transmit = output != "X"; },
        [code](char alarm) { code->separateAlarms = alarm == '2'; });
    LedDCommField(g, m_nComm, m_nPrint, kCommAsItIs);
    g.Read([this, code](COrderCursor&, const char*& error) {
        // The LJ20 test comes first so that an LJ20 code with both features gets the message
        // naming that model.
        if (code->model == 20 && (code->transmit || code->separateAlarms)) {
            error = kLj20Error;
            return COrderGrammar::kFailed;
        }
        if (code->transmit && code->separateAlarms) {
            error = kTransmitAndAlarmsError;
            return COrderGrammar::kFailed;
        }
        // The numbers are positions in the output function list: a transmit output selects
        // "8路AO输出", separate alarms "16路报警输出". With neither, the member keeps its value.
        if (code->transmit) m_nOutputFunction = 1;
        if (code->separateAlarms) m_nOutputFunction = 0;
        return COrderGrammar::kAccepted;
    });
}

void CLedXjInitDlg::DescribeValues(CInitValues& v) {
    v.FunctionList(m_nComm, m_cbComm, "通讯功能", kCommList).Entries(kYesNoList);
    v.FunctionList(m_nPrint, m_cbPrint, "打印功能", kPrintList).Entries(kYesNoList);
    v.FunctionList(m_nBoard, m_cbBoard, "采集板", kBoardList).Entries(kYesNoList);
    if (!NoOutputFunction())
        v.FunctionList(m_nOutputFunction, m_cbOutputFunction, "输出功能", kOutputFunctionList)
            .Entries({"16路报警输出", "8路AO输出"});
}

void CLedXjInitDlg::Send() {
    if (!CheckValues()) return;
    if (SendLedPatrolFrame(Sender(), m_btnInit, {m_nComm, m_nPrint, m_nBoard, m_nOutputFunction})) ShowDone();
}
