/*
 * Picks the sheet's own initialisation page for a type by switching on the row's page recipe, so
 * several recipes can share one page object. The result points at a member of the sheet: the sheet
 * keeps ownership, and the pointer is good only while the sheet lives. Callers must expect null,
 * which stands for a recipe without such a page.
 */
#include "core/setcfgsheet.h"

#include "core/types/typerow.h"

CPropertyPage* CSetCfgSheet::InitPageOf(const TypeRow& type) {
    switch (type.pages) {
    case PageSet::None: return nullptr;
    case PageSet::LedSimplePid:
    case PageSet::LedSimplePidProgram: return &m_ledsPidInitDlg;
    case PageSet::LedX1: return &m_ledx1Init;
    case PageSet::LedX2: return &m_ledx2InitDlg;
    case PageSet::LedPid1:
    case PageSet::LedPid: return &m_ledPidInitDlg;
    case PageSet::LedProgram60: return &m_ledPPidInitDlg;
    case PageSet::LedProgram50Dual:
    case PageSet::LedProgram50: return &m_ledPPid1InitDlg;
    case PageSet::LedManual: return &m_ledManInitDlg;
    case PageSet::LedFlow: return &m_ledLLInitDlg;
    case PageSet::LedHeat: return &m_ledRLInitDlg;
    case PageSet::LedVolume: return &m_ledRjyInitDlg;
    case PageSet::LedPatrol: return &m_ledXjInitDlg;
    case PageSet::LedPatrol4: return &m_ledXJ4InitDlg;
    case PageSet::LcdRecorder3:
    case PageSet::LcdSimplePid:
    case PageSet::LcdFlow3:
    case PageSet::LcdFlowSimple:
    case PageSet::LcdBatch:
    case PageSet::LcdRecorder:
    case PageSet::LcdMultiProgram:
    case PageSet::LcdPid:
    case PageSet::LcdMultiPid:
    case PageSet::LcdManual:
    case PageSet::LcdTrade:
    case PageSet::LcdVolume:
    case PageSet::LcdGas: return &m_lcdJlyInitDlg;
    // Both board recipes give null, just as a sheet without pages does.
    case PageSet::Board:
    case PageSet::BoardV32: return nullptr;
    // The V16 page: recorders, flow recorders and regulators, ZD00, Ethernet PID board.
    case PageSet::Recorder:
    case PageSet::Zd00:
    case PageSet::EtherPid: return &m_dlgJlyV16Init;
    case PageSet::Rail10:
    case PageSet::Rail30: return &m_BQ30InitDlg;
    case PageSet::Rail60: return &m_BQ60InitDlg;
    case PageSet::Xt00: return &m_jlyXB00NInitDlg;
    }
    // Reached only by a value that matches no enumerator. Without a default label, the compiler
    // can warn when a new PageSet has no case.
    return nullptr;
}
