/*
 * Fits one property sheet to the selected instrument type in two passes. The constructor adds the
 * pages of the type's page set, and OnInitDialog, once the tab control exists, gives pages their
 * channel, loop and relay counts and renames tabs. Both passes switch on the same page set, and
 * the second addresses tabs by fixed position, so a page added, removed or moved in the first
 * shifts the numbers the second relies on. Closing the sheet ends the instrument connection and
 * brings the main window back.
 */
#include "core/setcfgsheet.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"

namespace {

// Indexed by the zero-based loop number, so a type may have at most four loops, the size of the
// per-loop page arrays too.
const char* const kLoopTitles[4] = {"第一控制回路", "第二控制回路", "第三控制回路", "第四控制回路"};

// Takes the number as displayed, counted from 1; callers add 1 to their zero-based index.
CString ChannelLabel(int nChannel) { return CString::Formatted("通道%d", nChannel); }

// Both ends are inclusive and counted from 1: 7 and 12 give "通道7-12".
CString ChannelRange(int nFirst, int nLast) { return CString::Formatted("通道%d-%d", nFirst, nLast); }

}  // namespace

BEGIN_MESSAGE_MAP(CSetCfgSheet, CPropertySheet)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CSetCfgSheet::CSetCfgSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage),
      m_pMainDlg(dynamic_cast<CMainDlg*>(pParentWnd)),
      m_nCopySource(0) {
    // All page members are constructed by the time this body runs, so their addresses can be
    // added. If the parent is not a CMainDlg the sheet stays without pages.
    if (m_pMainDlg) AddPageSet(m_pMainDlg->Type(), m_pMainDlg->m_strVersion);
}

// Members are destroyed after this body but before the base class destructor, so leaving the
// window to the base class would be too late.
CSetCfgSheet::~CSetCfgSheet() {
    // The window goes first, while every page object it shows still exists.
    if (m_hWnd) DestroyWindow();
}

// Four pages, which with the system page before them fill tabs 0 to 4. InitV16Inputs counts on
// this when it starts at tab 5.
void CSetCfgSheet::AddRecorderGroup() {
    AddPage(&m_dlgJlyV16Rec);
    AddPage(&m_dlgJlyV16Dis);
    AddPage(&m_dlgJlyV16Dis2);
    AddPage(&m_jlyV16AoDlg);
}

void CSetCfgSheet::AddFlowGroup() {
    AddPage(&m_LLV16CompDlg);
    AddPage(&m_LLV16MeterDlg);
    AddPage(&m_LLV16FluidDlg);
    AddPage(&m_LLV16COALGAS);
    AddPage(&m_LLV16AlmDlg);
    AddPage(&m_LLV16ClassDlg);
}

// nCount must not exceed the ten elements of m_jlyV16AiDlg.
void CSetCfgSheet::AddV16Inputs(int nCount) {
    for (int k = 0; k < nCount; ++k) AddPage(&m_jlyV16AiDlg[k]);
}

// The order of the list becomes the order of the tabs.
void CSetCfgSheet::AddPages(std::initializer_list<CPropertyPage*> pages) {
    for (CPropertyPage* page : pages) AddPage(page);
}

void CSetCfgSheet::AddRecorderPages(const TypeRow& type, const CString& strVersion) {
    // A system page, the recorder group and the input pages, then the flow or loop pages.
    if (type.sheetSystem.UsesOlder(strVersion))
        AddPage(&m_dlgJlyV16Sys);
    else
        AddPage(&m_jlyVH00SysCfg);
    // The recorder group has to precede the input pages, and both have to precede the optional
    // pages, or the input captions land on the wrong tabs.
    AddRecorderGroup();
    AddV16Inputs(type.InputPages());
    // Flow pages win over loop pages: a type with both counts above zero gets the flow group
    // alone.
    if (type.counts.flows > 0) {
        AddFlowGroup();
    } else if (type.counts.loops > 0 && type.Is(TypeFamily::UltraThin)) {
        // Ultra-thin types have their own first and last loop page but share the middle one,
        // m_pidV16AlmDlg, with the other loop types.
        AddPages({&m_VH30CtrlDlg, &m_pidV16AlmDlg, &m_VH30SVsDlg});
    } else if (type.counts.loops > 0) {
        AddPages({&m_pidV16CtrlDlg, &m_pidV16AlmDlg, &m_pidV16SVsCfg});
    }
}

// Many page objects serve several sets, but each case lists an object once, and one case runs per
// sheet. The configuration-file page is added after the switch, independently of the set.
void CSetCfgSheet::AddPageSet(const TypeRow& type, const CString& strVersion) {
    switch (type.pages) {
    case PageSet::None: break;
    case PageSet::LedSimplePid: AddPages({&m_ledsPidCfgDlg}); break;
    case PageSet::LedSimplePidProgram: AddPages({&m_ledsPidCfgDlg, &m_ledSPPidSVCfgDlg}); break;
    case PageSet::LedX1: AddPages({&m_ledx1Cfg1Dlg, &m_ledx1Cfg2Dlg}); break;
    case PageSet::LedX2: AddPages({&m_ledx2Cfg1Dlg, &m_ledx2Cfg2Dlg}); break;
    case PageSet::LedPid1: AddPages({&m_ledPid1Cfg1Dlg, &m_ledPid1Cfg2Dlg}); break;
    case PageSet::LedPid: AddPages({&m_ledPidCfg1Dlg, &m_ledPidCfg2Dlg}); break;
    case PageSet::LedProgram60: AddPages({&m_ledPPidCfg1Dlg, &m_ledPPidCfg2Dlg, &m_ledPPidSvDlg}); break;
    // The third page is the same object that LedProgram50 uses.
    case PageSet::LedProgram50Dual: AddPages({&m_ledPPid2Cfg1Dlg, &m_ledPPid2Cfg2Dlg, &m_ledPPid1SvDlg}); break;
    case PageSet::LedProgram50: AddPages({&m_ledPPid1Cfg1Dlg, &m_ledPPid1Cfg2Dlg, &m_ledPPid1SvDlg}); break;
    case PageSet::LedManual: AddPages({&m_ledManCfg1Dlg, &m_ledManCfg2Dlg}); break;
    case PageSet::LedFlow: AddPages({&m_ledLLCfg1Dlg, &m_ledLLCfg2Dlg}); break;
    case PageSet::LedHeat: AddPages({&m_ledRLCfg1Dlg, &m_ledRLCfg2Dlg}); break;
    case PageSet::LedVolume: AddPages({&m_ledRjyCfg1Dlg, &m_ledRjyCfg2Dlg}); break;
    case PageSet::LedPatrol:
        AddPages({&m_ledXjSysDlg, &m_ledXjAiDlg, &m_ledXjAi2Dlg, &m_ledXjAoDlg, &m_ledXjAlmDlg});
        break;
    case PageSet::LedPatrol4: AddPages({&m_ledXJ4SysDlg, &m_ledXJ4AiDlg, &m_ledXJ4AoDlg, &m_ledXJ4AlmDlg}); break;
    case PageSet::LcdRecorder3:
        AddPages({&m_lcdJly3AiDlg, &m_lcdJlyAlmCfg, &m_lcdJlyAoCfgDlg, &m_lcdJlyKbCfgDlg, &m_lcdJlySysCfgDlg});
        break;
    case PageSet::LcdSimplePid:
        AddPages({&m_lcdsPidAiDlg, &m_lcdsPidAlmDlg, &m_lcdsPidAoDlg, &m_lcdsPidKbDlg, &m_lcdsPidCtrlDlg,
                  &m_lcdPidSvDlg, &m_lcdsPidSysDlg});
        break;
    case PageSet::LcdFlow3:
        AddPages({&m_MF3AiDlg, &m_MF3AlmDlg, &m_MF3AoDlg, &m_mfMeterDlg, &m_mfFluidDlg, &m_dlgCoalGas, &m_mfTradeDlg,
                  &m_mfClassDlg, &m_mfPayDlg, &m_MFCtrDlg, &m_MF3SysDlg});
        break;
    case PageSet::LcdFlowSimple:
        AddPages({&m_mfs3AiDlg, &m_MF3AlmDlg, &m_MFs3AoDlg, &m_mfs3CompDlg, &m_mfClassDlg, &m_MFCtrDlg,
                  &m_MFs3SysDlg});
        break;
    case PageSet::LcdBatch: AddPages({&m_mfcQualityDlg, &m_mfcAiDlg, &m_mfcAlmDlg, &m_mfcCompDlg, &m_mfcSysDlg}); break;
    case PageSet::LcdRecorder:
        AddPages({&m_lcdJlyAiCfg, &m_lcdJlyAlmCfg, &m_lcdJlyAoCfgDlg, &m_lcdJlyKbCfgDlg, &m_lcdJlySysCfgDlg});
        break;
    case PageSet::LcdMultiProgram:
        AddPages({&m_lcdJlyAiCfg, &m_lcdMPidAlmDlg, &m_lcdMPidAoDlg, &m_lcdJlyKbCfgDlg});
        // All control pages come before all Sv pages, not in pairs per loop. With two loops, tabs
        // 4 and 5 are the control pages, 6 and 7 the Sv pages, and the system page is tab 8.
        for (int k = 0; k < type.counts.loops; ++k) AddPage(&m_lcdMPPidCtrlDlg[k]);
        for (int k = 0; k < type.counts.loops; ++k) AddPage(&m_lcdMPPidSvDlg[k]);
        AddPage(&m_lcdJlySysCfgDlg);
        break;
    case PageSet::LcdPid:
        AddPages({&m_lcdPidAiDlg, &m_lcdPidAlmDlg, &m_lcdPidAoDlg, &m_lcdPidKbDlg, &m_lcdPidCtrlDlg, &m_lcdPidSvDlg,
                  &m_lcdPidSysDlg});
        break;
    case PageSet::LcdMultiPid:
        AddPages({&m_lcdJlyAiCfg, &m_lcdMPidAlmDlg, &m_lcdMPidAoDlg, &m_lcdJlyKbCfgDlg});
        // Same arrangement as LcdMultiProgram, with its own two page arrays.
        for (int k = 0; k < type.counts.loops; ++k) AddPage(&m_lcdMPidCtrlDlg[k]);
        for (int k = 0; k < type.counts.loops; ++k) AddPage(&m_lcdMPidSvDlg[k]);
        AddPage(&m_lcdJlySysCfgDlg);
        break;
    case PageSet::LcdManual:
        AddPages({&m_lcdPidAiDlg, &m_lcdManAlmDlg, &m_lcdManAoDlg, &m_lcdPidKbDlg, &m_lcdManManDlg, &m_lcdPidSysDlg});
        break;
    case PageSet::LcdTrade:
        AddPages({&m_mfAiDlg, &m_lcdLLAlmDlg, &m_mfAoDlg, &m_mfMeterDlg, &m_mfFluidDlg, &m_dlgCoalGas, &m_mfTradeDlg,
                  &m_mfClassDlg, &m_mfPayDlg, &m_MFCtrDlg, &m_mfSysDlg});
        break;
    case PageSet::LcdVolume:
        AddPages({&m_lcdPidAiDlg, &m_lcdRjyAlmDlg, &m_lcdRjyAoDlg, &m_lcdPidKbDlg, &m_lcdRjyCompDlg, &m_lcdRjySysDlg});
        break;
    case PageSet::LcdGas:
        AddPages({&m_mfAiDlg, &m_lcdLLAlmDlg, &m_mfAoDlg, &m_mfMeterDlg, &m_mfFluidDlg, &m_mfTradeDlg,
                  &m_dlgFluidGasX, &m_mfClassDlg, &m_mfSysDlg});
        break;
    case PageSet::Board: AddPage(&m_aiCardAi); break;
    case PageSet::BoardV32: AddPage(&m_aiCardV32Ai); break;
    case PageSet::Recorder: AddRecorderPages(type, strVersion); break;
    case PageSet::Zd00:
        // Exactly seven pages must stand here, since the fourteen input pages that follow are
        // captioned from tab 7 on.
        AddPages({&m_jlyV32SysDlg, &m_dlgJlyV16Rec, &m_jlyV32DisDlg, &m_jlyV32ComCfgDlg, &m_jlyV32NetCfgDlg,
                  &m_jlyV32AoDlg, &m_jlyV32DiDlg});
        for (CJlyV32AiDlg& page : m_jlyV32AiDlg) AddPage(&page);
        break;
    case PageSet::EtherPid: AddPages({&m_etherPIDCtrlDlg, &m_etherPIDManDlg}); break;
    case PageSet::Rail10:
        AddPages({&m_BQ30AiCfgDlg, &m_BQ30AoCfgDlg, &m_BQ30AlmCfgDlg, &m_BQ30KbCfgDlg, &m_BQ30SysCfgDlg});
        break;
    case PageSet::Rail30:
        AddPages({&m_BQ30AiCfgDlg, &m_BQ30AoCfgDlg, &m_BQ30AlmCfgDlg, &m_BQ30KbCfgDlg, &m_BQ30CtrlCfgDlg,
                  &m_BQ30SvCfgDlg, &m_BQ30SysCfgDlg});
        break;
    case PageSet::Rail60:
        AddPages({&m_BQ60AiCfgDlg, &m_BQ60AoCfgDlg, &m_BQ60AlmCfgDlg, &m_BQ60KbCfgDlg, &m_BQ60CompDlg, &m_MFCtrDlg,
                  &m_BQ60SysCfgDlg});
        break;
    case PageSet::Xt00:
        // The three input pages at the end are tabs 6, 7 and 8, the positions OnInitDialog
        // renames.
        AddPages({&m_jlyXB00NSysDlg, &m_dlgJlyV16Rec, &m_jlyXB00NDisDlg, &m_jlyXB00NComDlg, &m_jlyXB00NNetDlg,
                  &m_jlyXB00NAoDlg, &m_jlyXB00NAiDlgAnalog, &m_jlyXB00NAiDlgDigital, &m_jlyXB00NAiDlgCustom});
        break;
    }
    // Coming last, this page leaves the tab numbers of the pages before it unchanged whether or
    // not the type has it.
    if (type.file.kind != FileKind::NoPage) AddPage(&m_jlyV32CfgFile);
}

// Tabs are counted from 0. Without a tab control the call does nothing.
void CSetCfgSheet::SetTabText(int nTab, const CString& strText) {
    CTabCtrl* tab = GetTabControl();
    if (!tab) return;
    TCITEM item;
    // With this mask SetItem looks at the text alone, so the other fields of the structure can
    // stay unset.
    item.mask = TCIF_TEXT;
    // TCITEM declares a writable pointer because it also serves for reading text back; setting an
    // item does not write through it.
    item.pszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(strText));
    tab->SetItem(nTab, &item);
}

BOOL CSetCfgSheet::OnInitDialog() {
    // The base class goes first because the tab control must exist before SetTabText can reach it.
    BOOL bResult = CPropertySheet::OnInitDialog();
    if (!m_pMainDlg) return bResult;
    // The row is fetched again here, so the fixed tab numbers fit only while the main window still
    // has the type it had at construction.
    const TypeRow& type = m_pMainDlg->Type();

    switch (type.pages) {
    case PageSet::Recorder:
        // All three helpers run for each recorder; those for flows and loops return at once when
        // their count is zero.
        InitV16Inputs(type);
        InitFlowPages(type);
        InitLoopPages(type);
        break;
    case PageSet::Zd00:
        // Behind the seven pages before them.
        for (int k = 0; k < 14; ++k) {
            CJlyV32AiDlg& page = m_jlyV32AiDlg[k];
            // Seven channels per page: k = 2 gives first channel 14, labels 通道15 to 通道21 and the
            // caption "通道15-21" on tab 9. The last page ends at channel 98.
            page.m_nFirstChan = 7 * k;
            for (int j = 0; j < 7; ++j) page.m_strChanLabel[j] = ChannelLabel(7 * k + j + 1);
            SetTabText(7 + k, ChannelRange(7 * k + 1, 7 * k + 7));
        }
        break;
    case PageSet::Xt00:
        // One page class serves three kinds of input; m_nKind 0, 1 or 2 tells the objects apart,
        // each with its own channel count from the row.
        m_jlyXB00NAiDlgAnalog.m_nKind = 0;
        m_jlyXB00NAiDlgAnalog.m_nChanCount = type.counts.channels;
        m_jlyXB00NAiDlgDigital.m_nKind = 1;
        m_jlyXB00NAiDlgDigital.m_nChanCount = type.counts.digitalInputs;
        m_jlyXB00NAiDlgCustom.m_nKind = 2;
        m_jlyXB00NAiDlgCustom.m_nChanCount = type.counts.customInputs;
        SetTabText(6, "模拟输入");
        SetTabText(7, "数字输入");
        SetTabText(8, "自定义输入");
        break;
    case PageSet::LcdMultiProgram:
        for (int k = 0; k < type.counts.loops; ++k) {
            // Each page gets its loop's zero-based number and the matching title, so that the four
            // objects of one class differ.
            m_lcdMPPidCtrlDlg[k].m_nLoop = k;
            m_lcdMPPidCtrlDlg[k].m_strLoopName = kLoopTitles[k];
            m_lcdMPPidSvDlg[k].m_nLoop = k;
            m_lcdMPPidSvDlg[k].m_strLoopName = kLoopTitles[k];
        }
        break;
    case PageSet::LcdMultiPid:
        for (int k = 0; k < type.counts.loops; ++k) {
            m_lcdMPidCtrlDlg[k].m_nLoop = k;
            m_lcdMPidCtrlDlg[k].m_strLoopName = kLoopTitles[k];
            m_lcdMPidSvDlg[k].m_nLoop = k;
            m_lcdMPidSvDlg[k].m_strLoopName = kLoopTitles[k];
        }
        break;
    default:
        break;
    }
    return bResult;
}

void CSetCfgSheet::InitV16Inputs(const TypeRow& type) {
    const int pages = type.InputPages();
    for (int k = 0; k < pages; ++k) {
        CJlyV16AiDlg& page = m_jlyV16AiDlg[k];
        // Zero-based, while labels count from 1. With three pages and four channels on the last, k
        // = 2 gives first channel 12 and the caption "通道13-16" on tab 7.
        page.m_nFirstChan = 6 * k;
        page.m_nDoCount = type.counts.inputRelays;
        // Only the last page may be partly filled; the others keep the count they already hold.
        // This must precede the caption, which reads m_nChanCount.
        if (k == pages - 1) page.m_nChanCount = type.LastPageChannels();
        // All six labels are set, even on a last page with fewer channels.
        for (int j = 0; j < 6; ++j) page.m_strChanLabel[j] = ChannelLabel(6 * k + j + 1);
        // Behind the system page and the recorder group.
        SetTabText(5 + k, ChannelRange(6 * k + 1, 6 * k + page.m_nChanCount));
    }
}

// Passes the row's counts to the pages of AddFlowGroup, except the class page, which takes none.
void CSetCfgSheet::InitFlowPages(const TypeRow& type) {
    const int flows = type.counts.flows;
    if (flows == 0) return;
    m_LLV16CompDlg.m_nChannelCount = type.counts.inputChannels;
    m_LLV16CompDlg.m_nFlowCount = flows;
    m_LLV16MeterDlg.m_nFlowCount = flows;
    m_LLV16FluidDlg.m_nFlowCount = flows;
    m_LLV16COALGAS.m_nFlowCount = flows;
    m_LLV16AlmDlg.m_nFlowCount = flows;
    m_LLV16AlmDlg.m_nDoCount = type.counts.flowRelays;
}

// Makes the same ultra-thin distinction as AddRecorderPages, so the counts reach the pages that
// were added.
void CSetCfgSheet::InitLoopPages(const TypeRow& type) {
    const int loops = type.counts.loops;
    if (loops == 0) return;
    if (type.Is(TypeFamily::UltraThin)) {
        m_VH30CtrlDlg.m_nChannelCount = type.counts.inputChannels;
        m_VH30CtrlDlg.m_nLoopCount = loops;
        m_VH30SVsDlg.m_nLoopCount = loops;
    } else {
        m_pidV16CtrlDlg.m_nChannelCount = type.counts.inputChannels;
        m_pidV16CtrlDlg.m_nLoopCount = loops;
        m_pidV16SVsCfg.m_nLoopCount = loops;
    }
    // Outside the branch because both loop variants show this alarm page.
    m_pidV16AlmDlg.m_nLoopCount = loops;
    m_pidV16AlmDlg.m_nDoCount = type.counts.loopRelays;
}

// The link to close depends on the communication type: 0 means the first serial port object, any
// other value the TCP connection.
void CSetCfgSheet::OnClose() {
    if (m_pMainDlg) {
        if (m_pMainDlg->m_nCommType == 0)
            m_pMainDlg->m_comm[0].Close();
        else
            m_pMainDlg->m_tcp.Close();
        m_pMainDlg->ShowWindow(SW_SHOW);
    }
    // The base class closes the sheet last, after the link is down and the main window is visible.
    CPropertySheet::OnClose();
}
