// An initialisation page: the instrument's functions come from its order code
// (radio 1694 "根据仪表选型初始化", the code typed in the order-code edit) or
// from the function lists (radio 1695 "根据功能设定初始化"); the range edits
// and decimal-point lists are set by hand in both modes. "初始化" (1089)
// takes the controls into the members, parses the order code by the page's
// grammar when that mode is on, shows what the code set, checks every value
// against the field that carries it, and sends (CInitSender).
//
// A page is its members, its template, its grammar (DescribeGrammar), its
// lists and edits (DescribeValues) and its transfer (Send).
#pragma once

#include <vector>

#include "pages/common/pagetemplate.h"
#include "pages/common/regblock.h"
#include "pages/init/initsender.h"
#include "pages/init/ordercode.h"
#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/edit.h"
#include "platform/propertypage.h"

class CMainDlg;
struct TypeRow;

// The lists and edits of an initialisation page, for data exchange and the checks before sending.
class CInitValues {
public:
    // A list of the "功能设定：" group: enabled only with "根据功能设定初始化".
    CRegField& FunctionList(int& member, CComboBox& control, const char* label, int ctrl);
    // A list that stays enabled (a decimal-point count).
    CRegField& List(int& member, CItemLabel label, int ctrl);
    // A range edit: the float times 10 to the power decimals goes out as the integer raw
    // (kSWord: 16 bits, kLongBE: 32 bits) and must fit it.
    CRegField& Range(float& member, const int& decimals, RegEnc raw, CItemLabel label, int ctrl);
    // A text edit the page puts into its frames itself: at most bytes bytes (more is refused on
    // taking), or as typed when bytes is 0.
    CRegField& Text(CString& member, int bytes, const char* label, int ctrl);

    const CRegFieldList& Fields() const { return m_block.Fields(); }
    const std::vector<CComboBox*>& FunctionControls() const { return m_functionControls; }
    const std::vector<int>& FunctionIds() const { return m_functionIds; }

private:
    CRegBlock m_block{0, 0x10000};  // a store of fields: no request carries it
    std::vector<CComboBox*> m_functionControls;
    std::vector<int> m_functionIds;
};

// The function lists every recorder's initialisation page begins with.
struct CRecorderInitLists {
    enum { kCommList = 1098, kRecordList = 1099, kSdList = 1100, kUsbList = 1101, kPrintList = 1102 };
};

class COrderInitPage : public CPropertyPage {
public:
    enum { kInitButton = 1089, kByOrderCode = 1694, kByFunction = 1695 };

    COrderInitPage(UINT idTemplate, int orderCodeEdit);

    // The main window: the configuration sheet's m_pMainDlg when the page is on one, else the
    // window given to SetMainDlg.
    CMainDlg* GetMainDlg() const;
    void SetMainDlg(CMainDlg* pMainDlg) { m_pMainDlg = pMainDlg; }
    // The row of the type chosen in the main window; the empty row without one.
    const TypeRow& Type() const;

    void OnByOrderCode();
    void OnByFunction();
    void OnInit();

    // Parses the order-code edit's text; the first error shows its field's message and
    // gives false.
    bool ParseOrderCode();

    CButton m_btnInit;
    CButton m_rbOrderCode;
    CButton m_rbFunction;
    CEdit m_editOrderCode;

    DECLARE_MESSAGE_MAP()

protected:
    virtual void DescribeGrammar(COrderGrammar& g) = 0;
    virtual void DescribeValues(CInitValues& v) = 0;
    // The transfer, after the order code and the checks passed.
    virtual void Send() = 0;
    // Whether "根据功能设定初始化" enables the function list ctrl (every one unless the page
    // says otherwise, by model or by another choice).
    virtual bool FunctionListEnabled(int ctrl) const {
        (void)ctrl;
        return true;
    }

    // Registers the page's dialog template unless one of its id is registered: maker makes it
    // from the lists and edits of DescribeValues (a constructor calls this once its members are set).
    void UseTemplate(PageTemplateMaker maker);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The version text "V4.00" or "V5.00" of the main window picks SendInitV4 or SendInitV5;
    // any other sends nothing.
    void SendByVersion();
    virtual void SendInitV4() {}
    virtual void SendInitV5() {}

    // The controls into the members again (false when an edit holds no number) and the checks.
    bool TakeValues();
    // False with the message shown when a value cannot go out as it stands (only the function
    // lists' unless withRanges).
    bool CheckValues(bool withRanges = true);
    CInitSender Sender() const { return CInitSender(GetMainDlg()); }
    // The image in chunks from start with "初始化" disabled meanwhile; "初始化成功" when every
    // chunk went through.
    void SendImageAndReport(const std::vector<BYTE>& image, int start);
    void ShowDone();   // "初始化成功"
    void ShowSet();    // "设置成功"

private:
    void ShowMode(bool byOrderCode);

    int m_nOrderCodeEdit;
    CMainDlg* m_pMainDlg = nullptr;
};

// A range as it goes out: value x 10^decimals to the nearest integer (numcodec::ScaleFloat,
// decimals 1 to 6; ScaledRange3: 1 to 3; other counts leave it unscaled).
int ScaledRange(float value, int decimals);
int ScaledRange3(float value, int decimals);

// The communication field of the LED order codes and the "/" behind it: "X" leaves
// communication as it is, "D1" and "D2" give communication, "D3" printing, "Y" (with one of
// "1" to "3" behind it unless yAlone) neither; printing is off unless "D3". onY gets the digit
// behind "Y" ('\0' when yAlone).
void LedCommField(COrderGrammar& g, int& comm, int& print, bool yAlone, std::function<void(char)> onY = {});

// Messages of the LED order codes.
extern const char kOrderTypeError[];       // "仪表类型输入有误"
extern const char kOrderSizeError[];       // "规格尺寸输入有误"
extern const char kOrderFormatError[];     // "仪表选型格式有误"
extern const char kOrderSignalError[];     // "信号类型参数有误"
extern const char kOrderOutputError[];     // "控制输出方式有误"
extern const char kOrderTransmit1Error[];  // "变送输出1参数有误"
extern const char kOrderTransmit2Error[];  // "变送输出2参数有误"
extern const char kOrderAlarmError[];      // "报警参数有误"
extern const char kOrderCommError[];       // "通讯参数有误"
