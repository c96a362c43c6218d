// The live-data window: measured and set values, flows and totals or channel
// values as text, up to sixteen alarm lamps and the counts of good and failed
// polls. Its caption, labels and the placement of its texts follow the live-data
// recipe of the main window's type; the main window's timer fills it (it never
// talks to the instrument itself).
#pragma once

#include <cstdint>

#include "platform/afx.h"

class CMainDlg;
enum class LiveRecipe : uint8_t;

class CRealDataDlg : public CDialog {
public:
    enum { IDD = 281 };
    static constexpr int kSlots = 16;

    // Control ids of value, label and lamp slot 0 to 15.
    static const int kValueIds[kSlots];
    static const int kLabelIds[kSlots];
    static const int kLampIds[kSlots];
    static constexpr int kAlarmLabelId = 1368;
    static constexpr int kOkCountId = 1254;
    static constexpr int kFailCountId = 1255;

    explicit CRealDataDlg(CMainDlg* pParent);
    ~CRealDataDlg() override;

    // Label text of a slot in a recipe's layout ("" where the layout has none).
    static CString LayoutLabel(LiveRecipe recipe, int nSlot);

    BOOL OnInitDialog() override;

    int m_nFailCount;                 // polls that failed
    int m_nOkCount;                   // polls that succeeded
    CString m_strValue[kSlots];       // formatted values
    CString m_strLabel[kSlots];       // row labels
    CString m_strLamp[kSlots];        // "●" on, "○" off
    CString m_strAlarmLabel;          // the lamp row's label

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter and Esc leave the window open; only the close box ends it.
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose();

private:
    CMainDlg* m_pMainDlg;
    CFont m_fontLabel;  // alive as long as the window
    CFont m_fontValue;
};
