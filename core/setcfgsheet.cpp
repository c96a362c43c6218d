#include "core/setcfgsheet.h"

#include "core/maindlg.h"

namespace {

// Recorder types whose first page depends on the firmware version: the older
// system page for the version named here, the newer one for any other text.
struct VersionedSystemPage {
    int nModelIndex;
    const char* pszOldVersion;
};
constexpr VersionedSystemPage kVersionedSystemPages[] = {
    {32, "V2.17"}, {33, "V4.13"}, {35, "V3.10"}, {36, "V1.00"}, {37, "V1.05"}, {38, "V2.00"}, {39, "V1.05"},
};

// Recorder input pages per type: how many, relay outputs offered, channels on the last page.
struct V16InputSet {
    int nModelIndex;
    int nPages;
    int nDoCount;
    int nLastPageChans;  // rows in use on the last page; the others keep 6
};
constexpr V16InputSet kV16InputSets[] = {
    {32, 10, 18, 6}, {33, 4, 18, 6}, {34, 4, 18, 6}, {35, 4, 18, 6}, {36, 6, 12, 2}, {37, 4, 12, 6},
    {38, 4, 12, 6},  {39, 2, 12, 6}, {44, 1, 2, 4},  {45, 1, 3, 3},  {46, 1, 1, 2},  {47, 2, 4, 2},
    {48, 1, 3, 6},   {49, 1, 2, 4},  {50, 2, 4, 4},  {51, 2, 5, 2},  {52, 1, 2, 4},  {56, 2, 4, 2},
};

struct FlowSet {
    int nModelIndex;
    int nChannelCount;  // input channels offered as flow sources
    int nFlowCount;
    int nDoCount;       // relay outputs of the flow alarms
};
constexpr FlowSet kFlowSets[] = {
    {33, 24, 8, 18}, {37, 24, 8, 12}, {45, 3, 1, 3}, {48, 6, 2, 5}, {51, 8, 2, 5},
};

struct LoopSet {
    int nModelIndex;
    int nChannelCount;
    int nLoopCount;
    int nDoCount;
};
constexpr LoopSet kLoopSets[] = {
    {35, 24, 8, 18}, {38, 24, 8, 12}, {46, 2, 1, 1}, {49, 4, 2, 2}, {52, 4, 2, 2},
};

const char* const kLoopTitles[4] = {"第一控制回路", "第二控制回路", "第三控制回路", "第四控制回路"};

template <class T, size_t N>
const T* FindByModel(const T (&table)[N], int nModelIndex) {
    for (const T& row : table)
        if (row.nModelIndex == nModelIndex) return &row;
    return nullptr;
}

CString ChannelLabel(int nChannel) { return CString::Formatted("通道%d", nChannel); }

CString ChannelRange(int nFirst, int nLast) { return CString::Formatted("通道%d-%d", nFirst, nLast); }

}  // namespace

BEGIN_MESSAGE_MAP(CSetCfgSheet, CPropertySheet)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CSetCfgSheet::CSetCfgSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage),
      m_pMainDlg(dynamic_cast<CMainDlg*>(pParentWnd)),
      m_nCopySource(0) {
    if (m_pMainDlg) AddPageSet(m_pMainDlg->m_nModelIndex, m_pMainDlg->m_strVersion);
}

CSetCfgSheet::~CSetCfgSheet() {
    // The window goes first, while every page object it shows still exists.
    if (m_hWnd) DestroyWindow();
}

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

void CSetCfgSheet::AddV16Inputs(int nCount) {
    for (int k = 0; k < nCount; ++k) AddPage(&m_jlyV16AiDlg[k]);
}

void CSetCfgSheet::AddPageSet(int nModelIndex, const CString& strVersion) {
    // The V16 recorder family: a system page, the recorder group and the input pages, then per type.
    if (const V16InputSet* inputs = FindByModel(kV16InputSets, nModelIndex)) {
        const VersionedSystemPage* versioned = FindByModel(kVersionedSystemPages, nModelIndex);
        if (versioned && strVersion == versioned->pszOldVersion)
            AddPage(&m_dlgJlyV16Sys);
        else
            AddPage(&m_jlyVH00SysCfg);
        AddRecorderGroup();
        AddV16Inputs(inputs->nPages);
        switch (nModelIndex) {
        case 33: case 37: case 45: case 48: case 51:
            AddFlowGroup();
            break;
        case 35: case 38:
            AddPage(&m_pidV16CtrlDlg);
            AddPage(&m_pidV16AlmDlg);
            AddPage(&m_pidV16SVsCfg);
            break;
        case 46: case 49: case 52:
            AddPage(&m_VH30CtrlDlg);
            AddPage(&m_pidV16AlmDlg);
            AddPage(&m_VH30SVsDlg);
            break;
        default:
            break;
        }
        if (nModelIndex != 34) AddPage(&m_jlyV32CfgFile);
        return;
    }

    switch (nModelIndex) {
    case 0:
        AddPage(&m_ledsPidCfgDlg);
        return;
    case 1:
        AddPage(&m_ledsPidCfgDlg);
        AddPage(&m_ledSPPidSVCfgDlg);
        return;
    case 2:
        AddPage(&m_ledx1Cfg1Dlg);
        AddPage(&m_ledx1Cfg2Dlg);
        break;
    case 3:
        AddPage(&m_ledx2Cfg1Dlg);
        AddPage(&m_ledx2Cfg2Dlg);
        break;
    case 4:
        AddPage(&m_ledPid1Cfg1Dlg);
        AddPage(&m_ledPid1Cfg2Dlg);
        break;
    case 5:
        AddPage(&m_ledPidCfg1Dlg);
        AddPage(&m_ledPidCfg2Dlg);
        break;
    case 6:
        AddPage(&m_ledPPidCfg1Dlg);
        AddPage(&m_ledPPidCfg2Dlg);
        AddPage(&m_ledPPidSvDlg);
        break;
    case 7:
        AddPage(&m_ledPPid2Cfg1Dlg);
        AddPage(&m_ledPPid2Cfg2Dlg);
        AddPage(&m_ledPPid1SvDlg);
        break;
    case 8:
        AddPage(&m_ledPPid1Cfg1Dlg);
        AddPage(&m_ledPPid1Cfg2Dlg);
        AddPage(&m_ledPPid1SvDlg);
        break;
    case 9:
        AddPage(&m_ledManCfg1Dlg);
        AddPage(&m_ledManCfg2Dlg);
        break;
    case 10:
        AddPage(&m_ledLLCfg1Dlg);
        AddPage(&m_ledLLCfg2Dlg);
        break;
    case 11:
        AddPage(&m_ledRLCfg1Dlg);
        AddPage(&m_ledRLCfg2Dlg);
        break;
    case 12:
        AddPage(&m_ledRjyCfg1Dlg);
        AddPage(&m_ledRjyCfg2Dlg);
        break;
    case 13: case 15: case 16:
        AddPage(&m_ledXjSysDlg);
        AddPage(&m_ledXjAiDlg);
        AddPage(&m_ledXjAi2Dlg);
        AddPage(&m_ledXjAoDlg);
        AddPage(&m_ledXjAlmDlg);
        break;
    case 14:
        AddPage(&m_ledXJ4SysDlg);
        AddPage(&m_ledXJ4AiDlg);
        AddPage(&m_ledXJ4AoDlg);
        AddPage(&m_ledXJ4AlmDlg);
        break;
    case 18:
        AddPage(&m_lcdJly3AiDlg);
        AddPage(&m_lcdJlyAlmCfg);
        AddPage(&m_lcdJlyAoCfgDlg);
        AddPage(&m_lcdJlyKbCfgDlg);
        AddPage(&m_lcdJlySysCfgDlg);
        break;
    case 19:
        AddPage(&m_lcdsPidAiDlg);
        AddPage(&m_lcdsPidAlmDlg);
        AddPage(&m_lcdsPidAoDlg);
        AddPage(&m_lcdsPidKbDlg);
        AddPage(&m_lcdsPidCtrlDlg);
        AddPage(&m_lcdPidSvDlg);
        AddPage(&m_lcdsPidSysDlg);
        break;
    case 20:
        AddPage(&m_MF3AiDlg);
        AddPage(&m_MF3AlmDlg);
        AddPage(&m_MF3AoDlg);
        AddPage(&m_mfMeterDlg);
        AddPage(&m_mfFluidDlg);
        AddPage(&m_dlgCoalGas);
        AddPage(&m_mfTradeDlg);
        AddPage(&m_mfClassDlg);
        AddPage(&m_mfPayDlg);
        AddPage(&m_MFCtrDlg);
        AddPage(&m_MF3SysDlg);
        break;
    case 21:
        AddPage(&m_mfs3AiDlg);
        AddPage(&m_MF3AlmDlg);
        AddPage(&m_MFs3AoDlg);
        AddPage(&m_mfs3CompDlg);
        AddPage(&m_mfClassDlg);
        AddPage(&m_MFCtrDlg);
        AddPage(&m_MFs3SysDlg);
        break;
    case 22:
        AddPage(&m_mfcQualityDlg);
        AddPage(&m_mfcAiDlg);
        AddPage(&m_mfcAlmDlg);
        AddPage(&m_mfcCompDlg);
        AddPage(&m_mfcSysDlg);
        break;
    case 23:
        AddPage(&m_lcdJlyAiCfg);
        AddPage(&m_lcdJlyAlmCfg);
        AddPage(&m_lcdJlyAoCfgDlg);
        AddPage(&m_lcdJlyKbCfgDlg);
        AddPage(&m_lcdJlySysCfgDlg);
        break;
    case 24:
        AddPage(&m_lcdJlyAiCfg);
        AddPage(&m_lcdMPidAlmDlg);
        AddPage(&m_lcdMPidAoDlg);
        AddPage(&m_lcdJlyKbCfgDlg);
        for (CLcdMPPidCtrlDlg& page : m_lcdMPPidCtrlDlg) AddPage(&page);
        for (CLcdMPPidSvDlg& page : m_lcdMPPidSvDlg) AddPage(&page);
        AddPage(&m_lcdJlySysCfgDlg);
        break;
    case 25:
        AddPage(&m_lcdPidAiDlg);
        AddPage(&m_lcdPidAlmDlg);
        AddPage(&m_lcdPidAoDlg);
        AddPage(&m_lcdPidKbDlg);
        AddPage(&m_lcdPidCtrlDlg);
        AddPage(&m_lcdPidSvDlg);
        AddPage(&m_lcdPidSysDlg);
        break;
    case 26:
        AddPage(&m_lcdJlyAiCfg);
        AddPage(&m_lcdMPidAlmDlg);
        AddPage(&m_lcdMPidAoDlg);
        AddPage(&m_lcdJlyKbCfgDlg);
        for (CLcdMPidCtrlDlg& page : m_lcdMPidCtrlDlg) AddPage(&page);
        for (CLcdMPidSvDlg& page : m_lcdMPidSvDlg) AddPage(&page);
        AddPage(&m_lcdJlySysCfgDlg);
        break;
    case 27:
        AddPage(&m_lcdPidAiDlg);
        AddPage(&m_lcdManAlmDlg);
        AddPage(&m_lcdManAoDlg);
        AddPage(&m_lcdPidKbDlg);
        AddPage(&m_lcdManManDlg);
        AddPage(&m_lcdPidSysDlg);
        break;
    case 28:
        AddPage(&m_mfAiDlg);
        AddPage(&m_lcdLLAlmDlg);
        AddPage(&m_mfAoDlg);
        AddPage(&m_mfMeterDlg);
        AddPage(&m_mfFluidDlg);
        AddPage(&m_dlgCoalGas);
        AddPage(&m_mfTradeDlg);
        AddPage(&m_mfClassDlg);
        AddPage(&m_mfPayDlg);
        AddPage(&m_MFCtrDlg);
        AddPage(&m_mfSysDlg);
        break;
    case 29:
        AddPage(&m_lcdPidAiDlg);
        AddPage(&m_lcdRjyAlmDlg);
        AddPage(&m_lcdRjyAoDlg);
        AddPage(&m_lcdPidKbDlg);
        AddPage(&m_lcdRjyCompDlg);
        AddPage(&m_lcdRjySysDlg);
        break;
    case 30:
        AddPage(&m_mfAiDlg);
        AddPage(&m_lcdLLAlmDlg);
        AddPage(&m_mfAoDlg);
        AddPage(&m_mfMeterDlg);
        AddPage(&m_mfFluidDlg);
        AddPage(&m_mfTradeDlg);
        AddPage(&m_dlgFluidGasX);
        AddPage(&m_mfClassDlg);
        AddPage(&m_mfSysDlg);
        break;
    case 31: case 57:
        AddPage(&m_aiCardAi);
        return;
    case 40:
        AddPage(&m_aiCardV32Ai);
        return;
    case 42:
        AddPage(&m_jlyV32SysDlg);
        AddPage(&m_dlgJlyV16Rec);
        AddPage(&m_jlyV32DisDlg);
        AddPage(&m_jlyV32ComCfgDlg);
        AddPage(&m_jlyV32NetCfgDlg);
        AddPage(&m_jlyV32AoDlg);
        AddPage(&m_jlyV32DiDlg);
        for (CJlyV32AiDlg& page : m_jlyV32AiDlg) AddPage(&page);
        break;
    case 43:
        AddPage(&m_etherPIDCtrlDlg);
        AddPage(&m_etherPIDManDlg);
        return;
    case 53:
        AddPage(&m_BQ30AiCfgDlg);
        AddPage(&m_BQ30AoCfgDlg);
        AddPage(&m_BQ30AlmCfgDlg);
        AddPage(&m_BQ30KbCfgDlg);
        AddPage(&m_BQ30SysCfgDlg);
        return;
    case 54:
        AddPage(&m_BQ30AiCfgDlg);
        AddPage(&m_BQ30AoCfgDlg);
        AddPage(&m_BQ30AlmCfgDlg);
        AddPage(&m_BQ30KbCfgDlg);
        AddPage(&m_BQ30CtrlCfgDlg);
        AddPage(&m_BQ30SvCfgDlg);
        AddPage(&m_BQ30SysCfgDlg);
        return;
    case 55:
        AddPage(&m_BQ60AiCfgDlg);
        AddPage(&m_BQ60AoCfgDlg);
        AddPage(&m_BQ60AlmCfgDlg);
        AddPage(&m_BQ60KbCfgDlg);
        AddPage(&m_BQ60CompDlg);
        AddPage(&m_MFCtrDlg);
        AddPage(&m_BQ60SysCfgDlg);
        return;
    case 58:
        AddPage(&m_jlyXB00NSysDlg);
        AddPage(&m_dlgJlyV16Rec);
        AddPage(&m_jlyXB00NDisDlg);
        AddPage(&m_jlyXB00NComDlg);
        AddPage(&m_jlyXB00NNetDlg);
        AddPage(&m_jlyXB00NAoDlg);
        AddPage(&m_jlyXB00NAiDlgAnalog);
        AddPage(&m_jlyXB00NAiDlgDigital);
        AddPage(&m_jlyXB00NAiDlgCustom);
        break;
    default:
        // 17 and 41 have no pages, nor has an index outside the type list.
        return;
    }
    AddPage(&m_jlyV32CfgFile);
}

void CSetCfgSheet::SetTabText(int nTab, const CString& strText) {
    CTabCtrl* tab = GetTabControl();
    if (!tab) return;
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(strText));
    tab->SetItem(nTab, &item);
}

BOOL CSetCfgSheet::OnInitDialog() {
    BOOL bResult = CPropertySheet::OnInitDialog();
    if (!m_pMainDlg) return bResult;
    int nModelIndex = m_pMainDlg->m_nModelIndex;

    InitV16Inputs(nModelIndex);
    InitFlowPages(nModelIndex);
    InitLoopPages(nModelIndex);

    if (nModelIndex == 42) {
        // Behind the seven pages before them.
        for (int k = 0; k < 14; ++k) {
            CJlyV32AiDlg& page = m_jlyV32AiDlg[k];
            page.m_nFirstChan = 7 * k;
            for (int j = 0; j < 7; ++j) page.m_strChanLabel[j] = ChannelLabel(7 * k + j + 1);
            SetTabText(7 + k, ChannelRange(7 * k + 1, 7 * k + 7));
        }
    } else if (nModelIndex == 58) {
        m_jlyXB00NAiDlgAnalog.m_nKind = 0;
        m_jlyXB00NAiDlgAnalog.m_nChanCount = 32;
        m_jlyXB00NAiDlgDigital.m_nKind = 1;
        m_jlyXB00NAiDlgDigital.m_nChanCount = 12;
        m_jlyXB00NAiDlgCustom.m_nKind = 2;
        m_jlyXB00NAiDlgCustom.m_nChanCount = 100;
        SetTabText(6, "模拟输入");
        SetTabText(7, "数字输入");
        SetTabText(8, "自定义输入");
    } else if (nModelIndex == 24) {
        for (int k = 0; k < 4; ++k) {
            m_lcdMPPidCtrlDlg[k].m_nLoop = k;
            m_lcdMPPidCtrlDlg[k].m_strLoopName = kLoopTitles[k];
            m_lcdMPPidSvDlg[k].m_nLoop = k;
            m_lcdMPPidSvDlg[k].m_strLoopName = kLoopTitles[k];
        }
    } else if (nModelIndex == 26) {
        for (int k = 0; k < 4; ++k) {
            m_lcdMPidCtrlDlg[k].m_nLoop = k;
            m_lcdMPidCtrlDlg[k].m_strLoopName = kLoopTitles[k];
            m_lcdMPidSvDlg[k].m_nLoop = k;
            m_lcdMPidSvDlg[k].m_strLoopName = kLoopTitles[k];
        }
    }
    return bResult;
}

void CSetCfgSheet::InitV16Inputs(int nModelIndex) {
    const V16InputSet* set = FindByModel(kV16InputSets, nModelIndex);
    if (!set) return;
    for (int k = 0; k < set->nPages; ++k) {
        CJlyV16AiDlg& page = m_jlyV16AiDlg[k];
        page.m_nFirstChan = 6 * k;
        page.m_nDoCount = set->nDoCount;
        if (k == set->nPages - 1) page.m_nChanCount = set->nLastPageChans;
        for (int j = 0; j < 6; ++j) page.m_strChanLabel[j] = ChannelLabel(6 * k + j + 1);
        // Behind the system page and the recorder group.
        SetTabText(5 + k, ChannelRange(6 * k + 1, 6 * k + page.m_nChanCount));
    }
}

void CSetCfgSheet::InitFlowPages(int nModelIndex) {
    const FlowSet* set = FindByModel(kFlowSets, nModelIndex);
    if (!set) return;
    m_LLV16CompDlg.m_nChannelCount = set->nChannelCount;
    m_LLV16CompDlg.m_nFlowCount = set->nFlowCount;
    m_LLV16MeterDlg.m_nFlowCount = set->nFlowCount;
    m_LLV16FluidDlg.m_nFlowCount = set->nFlowCount;
    m_LLV16COALGAS.m_nFlowCount = set->nFlowCount;
    m_LLV16AlmDlg.m_nFlowCount = set->nFlowCount;
    m_LLV16AlmDlg.m_nDoCount = set->nDoCount;
}

void CSetCfgSheet::InitLoopPages(int nModelIndex) {
    const LoopSet* set = FindByModel(kLoopSets, nModelIndex);
    if (!set) return;
    if (nModelIndex == 35 || nModelIndex == 38) {
        m_pidV16CtrlDlg.m_nChannelCount = set->nChannelCount;
        m_pidV16CtrlDlg.m_nLoopCount = set->nLoopCount;
        m_pidV16SVsCfg.m_nLoopCount = set->nLoopCount;
    } else {
        m_VH30CtrlDlg.m_nChannelCount = set->nChannelCount;
        m_VH30CtrlDlg.m_nLoopCount = set->nLoopCount;
        m_VH30SVsDlg.m_nLoopCount = set->nLoopCount;
    }
    m_pidV16AlmDlg.m_nLoopCount = set->nLoopCount;
    m_pidV16AlmDlg.m_nDoCount = set->nDoCount;
}

void CSetCfgSheet::OnClose() {
    if (m_pMainDlg) {
        if (m_pMainDlg->m_nCommType == 0)
            m_pMainDlg->m_comm[0].Close();
        else
            m_pMainDlg->m_tcp.Close();
        m_pMainDlg->ShowWindow(SW_SHOW);
    }
    CPropertySheet::OnClose();
}
