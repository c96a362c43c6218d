// Alarm page "报警参数" (dialog 329) of the NW00 three-channel and NW60
// simple flow meters: two contacts. The type lists are filled when the
// window is made: the clearing alarms (codes 5 and 6) only where the type
// has them (the NW00).
#pragma once

#include "pages/flow/flowalmpage.h"
#include "pages/flow/flowlists.h"
#include "platform/combobox.h"

class CMF3AlmDlg : public CFlowAlmPage<2> {
public:
    enum { IDD = 329 };

    CMF3AlmDlg();
    ~CMF3AlmDlg() override;

    // The alarm types the lists hold, with or without the clearing ones.
    static const CListTable& TypeList(bool clearing);
    static std::vector<CString> TypeItems(bool clearing) { return TypeList(clearing).Items(); }
    const CListTable& InputEntries() const override { return kFlowInput3List; }
    // As the template holds them; the window's lists are filled again by model.
    const CListTable& TypeEntries() const override { return TypeList(true); }

    CComboBox m_cbAlmType[kContacts];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
