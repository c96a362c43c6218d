/*
 * Adds each channel's two alarms to the input grid and adapts the controls to the type when the
 * page opens. The inherited DescribeExchange calls DescribeChannelAlarms after each channel's main
 * window, so the alarm block follows the same channel select. OnInitDialog swaps signal names
 * without changing their indexes, then redraws from the members.
 */
#include "pages/led/xjai8page.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"

int CXjAi8Page::AlarmWindowStart(const TypeRow& type) {
    return type.patrol.kind == PatrolKind::WithOutputFunction ? 86 : 87;
}

CXjAi8Page::CXjAi8Page(UINT idd, int firstChannel) : CXjAiPage<8>(idd, firstChannel, kXjSignalList) {
    // -1 means no choice yet, as index 0 is already "无报警".
    for (int k = 0; k < 8; ++k) {
        m_alm1type[k] = -1;
        m_alm2type[k] = -1;
    }
}

void CXjAi8Page::DescribeChannelAlarms(CPagePlan& item, int k, int c) {
    // Two list registers and four floats of two registers each fill the ten. From 87, the types
    // are 87 and 88, the values 89 and 91, and the hystereses 93 and 95, ending at 96.
    const int w = AlarmWindowStart(Type());
    auto label = [c](const char* row) { return ItemLabel("通道%d", c + 1, row); };
    // The file carries both alarm values under "alm2value", told apart by their order.
    CRegBlock& a = item.Block(w, kAlarmWindow);
    a.List(w, m_alm1type[k], "alm1type", label("第1报警类型"), Alm1TypeCtrl(k)).Entries(kXjAlarmTypeList);
    a.List(w + 1, m_alm2type[k], "alm2type", label("第2报警类型"), Alm2TypeCtrl(k)).Entries(kXjAlarmTypeList);
    a.Float(w + 2, m_alm1value[k], "alm2value", label("第1报警值"), Alm1ValueCtrl(k));
    a.Float(w + 4, m_alm2value[k], "alm2value", label("第2报警值"), Alm2ValueCtrl(k));
    a.Float(w + 6, m_alm1dband[k], "alm1dband", label("第1报警回差"), Alm1DbandCtrl(k));
    a.Float(w + 8, m_alm2dband[k], "alm2dband", label("第2报警回差"), Alm2DbandCtrl(k));
}

BOOL CXjAi8Page::OnInitDialog() {
    CRegPage::OnInitDialog();
    const PatrolForm& patrol = Type().patrol;
    if (patrol.kind != PatrolKind::None) {
        // Both columns keep the same index for a signal, so the stored code needs no conversion;
        // only the wording differs.
        const int column = patrol.kind == PatrolKind::WithOutputFunction ? 0 : 1;
        for (CComboBox& cb : m_cbSignal) {
            cb.ResetContent();
            for (int i = 0; i < kXjSignalCount; ++i) cb.AddString(kXjSignalNames[i][column]);
        }
    }
    if (patrol.fixedAlarms) {
        for (int k = 0; k < 8; ++k) {
            // No one can choose a flashing alarm here: one never chosen goes out as "无" rather
            // than stopping every write.
            if (m_alg[k] == -1) m_alg[k] = 0;
            m_cbAlg[k].EnableWindow(FALSE);
            m_edGalow[k].EnableWindow(FALSE);
            m_edGahigh[k].EnableWindow(FALSE);
        }
    }
    // Refilling a list drops its selection, and m_alg may have changed above, so the members are
    // put back into the controls last.
    UpdateData(FALSE);
    return TRUE;
}

void CXjAi8Page::DoDataExchange(CDataExchange* pDX) {
    CXjAiPage<8>::DoDataExchange(pDX);
    for (int k = 0; k < 8; ++k) {
        // Bound here are the controls that OnInitDialog refills or disables.
        DDX_Control(pDX, SignalCtrl(k), m_cbSignal[k]);
        DDX_Control(pDX, AlgCtrl(k), m_cbAlg[k]);
        DDX_Control(pDX, GalowCtrl(k), m_edGalow[k]);
        DDX_Control(pDX, GahighCtrl(k), m_edGahigh[k]);
    }
}
