/*
 * Drives an initialisation page whose derived class describes its values, its order-code grammar
 * and its transfer. The description of the values is built anew for each data exchange, mode
 * switch and check, so it follows the page's current state. On the button, OnInit takes the
 * controls into the members, lets the grammar's effects overwrite some of them in order-code mode,
 * writes the members back to the controls and calls Send. TakeValues, CheckValues and
 * SendImageAndReport are helpers for the derived pages' transfers.
 */
#include "pages/init/orderinitpage.h"

#include <algorithm>

#include "core/maindlg.h"
#include "core/numcodec.h"
#include "core/setcfgsheet.h"
#include "pages/common/pagefields.h"
#include "platform/ddx.h"

const char kOrderTypeError[] = "仪表类型输入有误";
const char kOrderSizeError[] = "规格尺寸输入有误";
const char kOrderFormatError[] = "仪表选型格式有误";
const char kOrderSignalError[] = "信号类型参数有误";
const char kOrderOutputError[] = "控制输出方式有误";
const char kOrderTransmit1Error[] = "变送输出1参数有误";
const char kOrderTransmit2Error[] = "变送输出2参数有误";
const char kOrderAlarmError[] = "报警参数有误";
const char kOrderCommError[] = "通讯参数有误";

namespace {
const char kErrorCaption[] = "错误";
const char kInitDone[] = "初始化成功";
const char kSetDone[] = "设置成功";
}  // namespace

// ---- values -------------------------------------------------------------------------------

CRegField& CInitValues::FunctionList(int& member, CComboBox& control, const char* label, int ctrl) {
    // The two vectors run in parallel: index i pairs a control with its id. The control is kept by
    // address, so it must outlive this object.
    m_functionControls.push_back(&control);
    m_functionIds.push_back(ctrl);
    return List(member, label, ctrl);
}

CRegField& CInitValues::List(int& member, CItemLabel label, int ctrl) {
    return m_block.List(0, member, nullptr, label, ctrl);
}

CRegField& CInitValues::Range(float& member, const int& decimals, RegEnc raw, CItemLabel label, int ctrl) {
    return m_block.ScaledBy(0, raw, decimals, member, nullptr, label, ctrl);
}

CRegField& CInitValues::Text(CString& member, int bytes, const char* label, int ctrl) {
    CRegField& f = m_block.Text(0, bytes, member, nullptr, label, ctrl);
    return bytes > 0 ? f : f.CutToWidth();  // no width: nothing to refuse, the edit keeps no limit
}

// ---- page ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(COrderInitPage, CPropertyPage)
    ON_BN_CLICKED(COrderInitPage::kInitButton, &COrderInitPage::OnInit)
    ON_BN_CLICKED(COrderInitPage::kByOrderCode, &COrderInitPage::OnByOrderCode)
    ON_BN_CLICKED(COrderInitPage::kByFunction, &COrderInitPage::OnByFunction)
END_MESSAGE_MAP()

COrderInitPage::COrderInitPage(UINT idTemplate, int orderCodeEdit)
    : CPropertyPage(idTemplate), m_nOrderCodeEdit(orderCodeEdit) {}

CMainDlg* COrderInitPage::GetMainDlg() const {
    // The cast gives null when the page is on no sheet or on one of another class, and the window
    // from SetMainDlg is used. On a configuration sheet that window is ignored, even if the
    // sheet's own pointer is null.
    if (auto* sheet = dynamic_cast<CSetCfgSheet*>(GetSheet())) return sheet->m_pMainDlg;
    return m_pMainDlg;
}

const TypeRow& COrderInitPage::Type() const { return CMainDlg::TypeOf(GetMainDlg()); }

void COrderInitPage::UseTemplate(PageTemplateMaker maker) {
    // The closure holds `this` and calls a pure virtual method, so it may run only while the
    // derived page exists. That is why the derived constructor calls UseTemplate and the base
    // constructor does not.
    UsePageTemplate(GetTemplateId(), maker, [this] {
        CInitValues values;
        DescribeValues(values);
        return CPageFields(values.Fields());
    });
}

BOOL COrderInitPage::OnInitDialog() {
    // The base call runs the first data exchange, which attaches the button and list members to
    // their windows. SetCheck and ShowMode need that done.
    CPropertyPage::OnInitDialog();
    m_rbOrderCode.SetCheck(BST_CHECKED);
    m_rbFunction.SetCheck(BST_UNCHECKED);
    ShowMode(true);
    return TRUE;
}

void COrderInitPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kInitButton, m_btnInit);
    DDX_Control(pDX, kByOrderCode, m_rbOrderCode);
    DDX_Control(pDX, kByFunction, m_rbFunction);
    DDX_Control(pDX, m_nOrderCodeEdit, m_editOrderCode);
    CInitValues values;
    DescribeValues(values);
    for (size_t i = 0; i < values.FunctionControls().size(); ++i)
        DDX_Control(pDX, values.FunctionIds()[i], *values.FunctionControls()[i]);
    // The page reads nothing: no snapshot.
    for (const CRegField& f : values.Fields()) f.Exchange(pDX, nullptr);
}

// Switches the order-code edit and the function lists against each other. Fields added with List,
// Range or Text are not touched and stay usable in both modes.
void COrderInitPage::ShowMode(bool byOrderCode) {
    m_editOrderCode.EnableWindow(byOrderCode);
    CInitValues values;
    DescribeValues(values);
    for (size_t i = 0; i < values.FunctionControls().size(); ++i)
        values.FunctionControls()[i]->EnableWindow(!byOrderCode && FunctionListEnabled(values.FunctionIds()[i]));
}

void COrderInitPage::OnByOrderCode() {
    // The radio buttons are kept exclusive by hand: a click acts only if it left this button
    // checked, and then clears the other.
    if (m_rbOrderCode.GetCheck() != BST_CHECKED) return;
    m_rbFunction.SetCheck(BST_UNCHECKED);
    ShowMode(true);
}

void COrderInitPage::OnByFunction() {
    if (m_rbFunction.GetCheck() != BST_CHECKED) return;
    m_rbOrderCode.SetCheck(BST_UNCHECKED);
    ShowMode(false);
}

void COrderInitPage::OnInit() {
    // The ranges typed by hand must reach the members first, or the UpdateData(FALSE) below would
    // overwrite the edits with old values.
    if (!UpdateData(TRUE)) return;
    if (m_rbOrderCode.GetCheck() == BST_CHECKED && !ParseOrderCode()) {
        // The members as the lists show them, not what the code set before its error.
        UpdateData(TRUE);
        return;
    }
    // The parse changed members only; this makes the lists show the functions that the code
    // selected.
    UpdateData(FALSE);
    Send();
}

// Effects write straight into the page's members, also before a later field fails. The caller has
// to refresh the controls on success and restore the members on failure.
bool COrderInitPage::ParseOrderCode() {
    CString text;
    m_editOrderCode.GetWindowText(text);
    COrderGrammar grammar;
    DescribeGrammar(grammar);
    CString error;
    if (grammar.Parse(text, error)) return true;
    MessageBox(error, kErrorCaption, MB_OK | MB_ICONERROR);
    return false;
}

void COrderInitPage::SendByVersion() {
    const CMainDlg* pMain = GetMainDlg();
    if (!pMain) return;
    // The texts must match exactly.
    if (pMain->m_strVersion == "V4.00") {
        SendInitV4();
    } else if (pMain->m_strVersion == "V5.00") {
        SendInitV5();
    }
}

// If the exchange fails, the checks are skipped, since the members may not hold what the controls
// show.
bool COrderInitPage::TakeValues() { return UpdateData(TRUE) && CheckValues(); }

bool COrderInitPage::CheckValues(bool withRanges) {
    CInitValues values;
    DescribeValues(values);
    const std::vector<int>& functions = values.FunctionIds();
    CString error;
    for (const CRegField& f : values.Fields()) {
        // Without ranges, only fields whose control id was registered through FunctionList are
        // checked.
        if (!withRanges && std::find(functions.begin(), functions.end(), f.Control()) == functions.end()) continue;
        // Stops at the first bad value, so the user sees one message at a time.
        if (f.Check(error, nullptr)) continue;
        MessageBox(error, kErrorCaption, MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void COrderInitPage::SendImageAndReport(const std::vector<BYTE>& image, int start) {
    CInitSender::Options opt;
    opt.lock = {&m_btnInit};
    // On failure nothing is reported here; only a complete transfer shows the message.
    if (Sender().SendImage(opt, image, start)) ShowDone();
}

void COrderInitPage::ShowDone() { MessageBox(kInitDone); }

void COrderInitPage::ShowSet() { MessageBox(kSetDone); }

int ScaledRange(float value, int decimals) {
    return numcodec::ScaleFloat(value, static_cast<signed char>(decimals));
}

// Differs from ScaledRange in its upper limit: 2.0 with 4 decimals becomes 20000 there but stays 2
// here.
int ScaledRange3(float value, int decimals) {
    return numcodec::ScaleFloat(value, static_cast<signed char>(decimals), 3);
}

// ---- LED order-code fields ----------------------------------------------------------------

void LedCommField(COrderGrammar& g, int& comm, int& print, bool yAlone, std::function<void(char)> onY) {
    // The closures hold comm and print by reference, so both must live until the grammar has been
    // parsed. onY is copied and may be a temporary.
    auto byD12 = [&comm] { comm = 1; };
    auto byY = [&comm, onY](char digit) {
        comm = 0;
        if (onY) onY(digit);
    };
    std::vector<COrderGrammar::Code> codes = {
        {"X", {}},
        {"D1", byD12},
        {"D2", byD12},
        {"D3", [&comm, &print] {
             comm = 0;
             print = 1;
         }},
    };
    // The choice decides which error a wrong code gives. With yAlone, "Y1/" takes "Y" and then
    // fails on the "/" with the format message; otherwise "Y/" matches no code and gives the
    // communication message.
    if (yAlone) {
        codes.push_back({"Y", [byY] { byY('\0'); }});
    } else {
        codes.push_back({"Y1", [byY] { byY('1'); }});
        codes.push_back({"Y2", [byY] { byY('2'); }});
        codes.push_back({"Y3", [byY] { byY('3'); }});
    }
    // Printing is cleared before the code is read, because only "D3" sets it; its effect runs
    // afterwards and turns it on again.
    g.Do([&print] { print = 0; }).OneOf(std::move(codes), kOrderCommError).Text("/", kOrderFormatError);
}
