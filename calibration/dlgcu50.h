// The Cu50 resistance-thermometer page (tab "Cu50").
#pragma once

#include "calibration/rtdpage.h"
#include "resources/calibtemplates.h"

class CDlgcu50 : public CRtdPage {
public:
    enum { IDD = IDD_DLGCU50 };
    CDlgcu50();
    ~CDlgcu50() override;

    static const RefPairTraits kTraits;

    DECLARE_MESSAGE_MAP()
};
