// The Cu100 resistance-thermometer page (tab "Cu100，Ba1").
#pragma once

#include "calibration/rtdpage.h"
#include "resources/calibtemplates.h"

class CDlgcu100 : public CRtdPage {
public:
    enum { IDD = IDD_DLGCU100 };
    CDlgcu100();
    ~CDlgcu100() override;

    static const RefPairTraits kTraits;

    DECLARE_MESSAGE_MAP()
};
