// Initialisation page "初始化" (dialog 227) of the LCD instruments: the
// communication, recording, channel count, SD memory, USB transfer and printer
// functions, from the order code of the model's family ("DUZ-GA…", "DUZ-NS…",
// "DUZ-NW…", "DUZ-GE…", "DUZ-GF…", "DUZ-GH…", "DUZ-GK…") or from the lists,
// sent in one frame under the long read time-out the type needs. The type's
// row (TypeRow::lcdInit) gives the grammar, the time-out, the channels and
// the functions the lists leave fixed. An order code that names more channels
// than the type has is refused.
#pragma once

#include "pages/init/orderinitpage.h"

struct LcdInitForm;

class CLcdJlyInitDlg : public COrderInitPage {
public:
    enum { IDD = 227 };
    enum { kOrderCodeEdit = 1691, kChannelsList = 1104 };

    CLcdJlyInitDlg();
    ~CLcdJlyInitDlg() override;

    // The dialog template, its lists' entries taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_nComm = 1;
    int m_nRecord = 1;
    int m_nChannels = 0;  // channel count minus 1
    int m_nSD = 1;
    int m_nUSB = 1;
    int m_nPrint = 0;
    CComboBox m_cbComm, m_cbRecord, m_cbSD, m_cbUSB, m_cbPrint, m_cbChannels;

protected:
    BOOL OnInitDialog() override;
    void DescribeGrammar(COrderGrammar& g) override;
    void DescribeValues(CInitValues& v) override;
    bool FunctionListEnabled(int ctrl) const override;
    void Send() override;

private:
    const LcdInitForm& Form() const;
};
