// Initialisation page "初始化" (dialog 213) of the LED patrol meters LJ00,
// LJ02 and GL02: their communication and printing functions, acquisition
// board and output function, from the order code "DUZ-LJ10…" or "DUZ-LJ20…"
// or the function lists, sent as one frame (sub-code 0xFE) whatever the
// version, with the read time-out raised to 12 s.
#pragma once

#include <cstdint>

#include "pages/init/orderinitpage.h"

enum class PatrolKind : uint8_t;

class CLedXjInitDlg : public COrderInitPage {
public:
    enum { IDD = 213 };
    enum { kOrderCodeEdit = 1691, kCommList = 1098, kPrintList = 1102, kBoardList = 1104, kOutputFunctionList = 1103 };
    CLedXjInitDlg();
    ~CLedXjInitDlg() override;

    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_nComm = 1;
    int m_nPrint = 0;
    int m_nBoard = 0;
    int m_nOutputFunction = 0;  // 0 sixteen alarm outputs, 1 eight analogue outputs
    CComboBox m_cbComm, m_cbPrint, m_cbBoard, m_cbOutputFunction;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    void Send() override;

private:
    // The type's patrol pages (TypeRow::patrol).
    PatrolKind Kind() const;
    // The output-function list has no entries (the types with an output type per output): the
    // frame carries what an order code set, or 0xFF (none) when the lists decide.
    bool NoOutputFunction() const;
};
