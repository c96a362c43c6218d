#include "core/setcfgsheet.h"

CPropertyPage* CSetCfgSheet::InitPageOf(InitPage page) {
    switch (page) {
    case InitPage::None: return nullptr;
    case InitPage::LedSimplePid: return &m_ledsPidInitDlg;
    case InitPage::LedX1: return &m_ledx1Init;
    case InitPage::LedX2: return &m_ledx2InitDlg;
    case InitPage::LedPid: return &m_ledPidInitDlg;
    case InitPage::LedProgram60: return &m_ledPPidInitDlg;
    case InitPage::LedProgram50: return &m_ledPPid1InitDlg;
    case InitPage::LedManual: return &m_ledManInitDlg;
    case InitPage::LedFlow: return &m_ledLLInitDlg;
    case InitPage::LedHeat: return &m_ledRLInitDlg;
    case InitPage::LedVolume: return &m_ledRjyInitDlg;
    case InitPage::LedPatrol: return &m_ledXjInitDlg;
    case InitPage::LedPatrol4: return &m_ledXJ4InitDlg;
    case InitPage::Lcd: return &m_lcdJlyInitDlg;
    case InitPage::Recorder: return &m_dlgJlyV16Init;
    case InitPage::Rail30: return &m_BQ30InitDlg;
    case InitPage::Rail60: return &m_BQ60InitDlg;
    case InitPage::Xt00: return &m_jlyXB00NInitDlg;
    }
    return nullptr;
}
