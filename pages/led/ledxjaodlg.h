// Output page "输出通道" (dialog 207) of the LJ00, LJ02 and GL02 patrol
// meters: 8 outputs. The LJ02 and GL02 (by their rows) also set
// each output's electrical signal (输出类型), which no configuration file
// carries; the LJ00 has none, and its page hides that row.
#pragma once

#include "pages/led/xjaopage.h"
#include "platform/combobox.h"
#include "platform/static.h"

class CLedXjAoDlg : public CXjAoPage<8> {
public:
    enum { IDD = 207, kOutTypeLabel = 1720 };

    static int OutTypeCtrl(int i) { return 1261 + i; }
    // The output signal's label (after the output's "输出1"): the types without the signal
    // describe no field of it, yet their template holds its row.
    static constexpr const char* kOutTypeName = "输出类型";

    CLedXjAoDlg();
    ~CLedXjAoDlg() override;

    // The dialog template, its lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_nOutType[8];

    CComboBox m_cbOutType[8];
    CStatic m_stOutType;

protected:
    bool HasOutType() const override;
    void DescribeOutType(CRegBlock& window, int reg, int i) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
