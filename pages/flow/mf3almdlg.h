// Alarm page "报警参数" (dialog 329) of the NW00 three-channel and NW60
// simple flow meters (model indices 20 and 21): two contacts. The type lists
// are filled when the window is made: the clearing alarms (codes 5 and 6)
// only on model index 20.
#pragma once

#include "pages/flow/flowalmpage.h"
#include "platform/combobox.h"

class CMF3AlmDlg : public CFlowAlmPage<2> {
public:
    enum { IDD = 329 };

    CMF3AlmDlg();
    ~CMF3AlmDlg() override;

    // The alarm types the lists hold on model index model.
    static std::vector<CString> TypeItems(int model);

    CComboBox m_cbAlmType[kContacts];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
