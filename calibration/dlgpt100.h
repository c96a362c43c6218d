// The Pt100 resistance-thermometer page (tab "Pt100，Ba2").
#pragma once

#include "calibration/rtdpage.h"
#include "resources/calibtemplates.h"

class CDlgpt100 : public CRtdPage {
public:
    enum { IDD = IDD_DLGPT100 };
    CDlgpt100();
    ~CDlgpt100() override;

    static const RefPairTraits kTraits;

    // Overridden to set one control's text by instrument type once the base has done its own
    // setup.
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()
};
