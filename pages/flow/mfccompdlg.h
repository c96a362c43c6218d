// Page "补偿参数" (dialog 417) of the NW70 batch controller:
// the measuring device, the medium and its compensation constants, one block
// of registers 90-106.
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"

class MfcCompDlg : public CFlowPage {
public:
    enum { IDD = 417 };
    enum {
        kDeviceId = 1367,
        kSqrttypeId = 1372,
        kAtmpressId = 1373,
        kMeterkId = 1374,
        kMediumId = 1375,
        kStddensId = 1376,
        kWorkdensId = 1377,
        kA1Id = 1378,
        kA2Id = 1379,
        kInstrangeId = 1380,
    };

    MfcCompDlg();
    ~MfcCompDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    static const CListTable& DeviceList();
    static const CListTable& MediumList();

    int m_device = -1;
    int m_medium = -1;
    float m_meterk = 0.0f;
    float m_atmpress = 0.0f;
    float m_workdens = 0.0f;
    float m_stddens = 0.0f;
    float m_a1 = 0.0f;
    float m_a2 = 0.0f;
    float m_instrange = 0.0f;
    int m_sqrttype = -1;
};
