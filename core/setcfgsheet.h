// The configuration sheet: one object of every configuration page class,
// of which only the selected instrument type's pages are added, in tab
// order. Pages reach the main window through m_pMainDlg and each other
// through the page members (the configuration-file page, the recorder input
// pages' copy and paste).
#pragma once

#include <initializer_list>

#include "platform/propertysheet.h"

#include "cfgfile/jlyv32cfgfile.h"
#include "pages/controller/aicardai.h"
#include "pages/controller/aicardv32ai.h"
#include "pages/controller/bq30aicfgdlg.h"
#include "pages/controller/bq30almcfgdlg.h"
#include "pages/controller/bq30aocfgdlg.h"
#include "pages/controller/bq30ctrlcfgdlg.h"
#include "pages/controller/bq30initdlg.h"
#include "pages/controller/bq30kbcfgdlg.h"
#include "pages/controller/bq30svcfgdlg.h"
#include "pages/controller/bq30syscfgdlg.h"
#include "pages/controller/bq60aicfgdlg.h"
#include "pages/controller/bq60almcfgdlg.h"
#include "pages/controller/bq60aocfgdlg.h"
#include "pages/controller/bq60compdlg.h"
#include "pages/controller/bq60initdlg.h"
#include "pages/controller/bq60kbcfgdlg.h"
#include "pages/controller/bq60syscfgdlg.h"
#include "pages/controller/etherpidctrldlg.h"
#include "pages/controller/etherpidmandlg.h"
#include "pages/controller/pidv16almdlg.h"
#include "pages/controller/pidv16ctrldlg.h"
#include "pages/controller/pidv16svscfg.h"
#include "pages/controller/vh30ctrldlg.h"
#include "pages/controller/vh30svsdlg.h"
#include "pages/flow/dlgcoalgas.h"
#include "pages/flow/dlgfluidgasx.h"
#include "pages/flow/lcdllalmdlg.h"
#include "pages/flow/llv16almdlg.h"
#include "pages/flow/llv16classdlg.h"
#include "pages/flow/llv16coalgas.h"
#include "pages/flow/llv16compdlg.h"
#include "pages/flow/llv16fluiddlg.h"
#include "pages/flow/llv16meterdlg.h"
#include "pages/flow/mf3aidlg.h"
#include "pages/flow/mf3almdlg.h"
#include "pages/flow/mf3aodlg.h"
#include "pages/flow/mf3sysdlg.h"
#include "pages/flow/mfaidlg.h"
#include "pages/flow/mfaodlg.h"
#include "pages/flow/mfcaidlg.h"
#include "pages/flow/mfcalmdlg.h"
#include "pages/flow/mfccompdlg.h"
#include "pages/flow/mfclassdlg.h"
#include "pages/flow/mfcqualitydlg.h"
#include "pages/flow/mfcsysdlg.h"
#include "pages/flow/mfctrdlg.h"
#include "pages/flow/mffluiddlg.h"
#include "pages/flow/mfmeterdlg.h"
#include "pages/flow/mfpaydlg.h"
#include "pages/flow/mfs3aidlg.h"
#include "pages/flow/mfs3aodlg.h"
#include "pages/flow/mfs3compdlg.h"
#include "pages/flow/mfs3sysdlg.h"
#include "pages/flow/mfsysdlg.h"
#include "pages/flow/mftradedlg.h"
#include "pages/lcd/lcdgasaidlg.h"
#include "pages/lcd/lcdgasalmdlg.h"
#include "pages/lcd/lcdgasaodlg.h"
#include "pages/lcd/lcdgascompdlg.h"
#include "pages/lcd/lcdgaskbdlg.h"
#include "pages/lcd/lcdjly3aidlg.h"
#include "pages/lcd/lcdjlyaicfg.h"
#include "pages/lcd/lcdjlyalmcfg.h"
#include "pages/lcd/lcdjlyaocfgdlg.h"
#include "pages/lcd/lcdjlyinitdlg.h"
#include "pages/lcd/lcdjlykbcfgdlg.h"
#include "pages/lcd/lcdjlysyscfgdlg.h"
#include "pages/lcd/lcdllaidlg.h"
#include "pages/lcd/lcdllaodlg.h"
#include "pages/lcd/lcdllcompdlg.h"
#include "pages/lcd/lcdllkbdlg.h"
#include "pages/lcd/lcdllsysdlg.h"
#include "pages/lcd/lcdmanalmdlg.h"
#include "pages/lcd/lcdmanaodlg.h"
#include "pages/lcd/lcdmanmandlg.h"
#include "pages/lcd/lcdmpidalmdlg.h"
#include "pages/lcd/lcdmpidaodlg.h"
#include "pages/lcd/lcdmpidctrldlg.h"
#include "pages/lcd/lcdmpidsvdlg.h"
#include "pages/lcd/lcdmppidctrldlg.h"
#include "pages/lcd/lcdmppidsvdlg.h"
#include "pages/lcd/lcdpidaidlg.h"
#include "pages/lcd/lcdpidalmdlg.h"
#include "pages/lcd/lcdpidaodlg.h"
#include "pages/lcd/lcdpidctrldlg.h"
#include "pages/lcd/lcdpidkbdlg.h"
#include "pages/lcd/lcdpidsvdlg.h"
#include "pages/lcd/lcdpidsysdlg.h"
#include "pages/lcd/lcdrjyalmdlg.h"
#include "pages/lcd/lcdrjyaodlg.h"
#include "pages/lcd/lcdrjycompdlg.h"
#include "pages/lcd/lcdrjysysdlg.h"
#include "pages/lcd/lcdrlalmdlg.h"
#include "pages/lcd/lcdrlcompdlg.h"
#include "pages/lcd/lcdrlsysdlg.h"
#include "pages/lcd/lcdspidaidlg.h"
#include "pages/lcd/lcdspidalmdlg.h"
#include "pages/lcd/lcdspidaodlg.h"
#include "pages/lcd/lcdspidctrldlg.h"
#include "pages/lcd/lcdspidkbdlg.h"
#include "pages/lcd/lcdspidsysdlg.h"
#include "pages/led/ledllcfg1dlg.h"
#include "pages/led/ledllcfg2dlg.h"
#include "pages/led/ledllinitdlg.h"
#include "pages/led/ledmancfg1dlg.h"
#include "pages/led/ledmancfg2dlg.h"
#include "pages/led/ledmaninitdlg.h"
#include "pages/led/ledpid1cfg1dlg.h"
#include "pages/led/ledpid1cfg2dlg.h"
#include "pages/led/ledpidcfg1dlg.h"
#include "pages/led/ledpidcfg2dlg.h"
#include "pages/led/ledpidinitdlg.h"
#include "pages/led/ledppid1cfg1dlg.h"
#include "pages/led/ledppid1cfg2dlg.h"
#include "pages/led/ledppid1initdlg.h"
#include "pages/led/ledppid1svdlg.h"
#include "pages/led/ledppid2cfg1dlg.h"
#include "pages/led/ledppid2cfg2dlg.h"
#include "pages/led/ledppidcfg1dlg.h"
#include "pages/led/ledppidcfg2dlg.h"
#include "pages/led/ledppidinitdlg.h"
#include "pages/led/ledppidsvdlg.h"
#include "pages/led/ledrjycfg1dlg.h"
#include "pages/led/ledrjycfg2dlg.h"
#include "pages/led/ledrjyinitdlg.h"
#include "pages/led/ledrlcfg1dlg.h"
#include "pages/led/ledrlcfg2dlg.h"
#include "pages/led/ledrlinitdlg.h"
#include "pages/led/ledspidcfgdlg.h"
#include "pages/led/ledspidinitdlg.h"
#include "pages/led/ledsppidsvcfgdlg.h"
#include "pages/led/ledx1cfg1dlg.h"
#include "pages/led/ledx1cfg2dlg.h"
#include "pages/led/ledx1init.h"
#include "pages/led/ledx2cfg1dlg.h"
#include "pages/led/ledx2cfg2dlg.h"
#include "pages/led/ledx2initdlg.h"
#include "pages/led/ledxj4aidlg.h"
#include "pages/led/ledxj4almdlg.h"
#include "pages/led/ledxj4aodlg.h"
#include "pages/led/ledxj4initdlg.h"
#include "pages/led/ledxj4sysdlg.h"
#include "pages/led/ledxjai2dlg.h"
#include "pages/led/ledxjaidlg.h"
#include "pages/led/ledxjalmdlg.h"
#include "pages/led/ledxjaodlg.h"
#include "pages/led/ledxjinitdlg.h"
#include "pages/led/ledxjsysdlg.h"
#include "pages/recorder/dlgjlyv16dis.h"
#include "pages/recorder/dlgjlyv16dis2.h"
#include "pages/recorder/dlgjlyv16init.h"
#include "pages/recorder/dlgjlyv16rec.h"
#include "pages/recorder/dlgjlyv16sys.h"
#include "pages/recorder/jlyv16aidlg.h"
#include "pages/recorder/jlyv16aodlg.h"
#include "pages/recorder/jlyv32aidlg.h"
#include "pages/recorder/jlyv32aodlg.h"
#include "pages/recorder/jlyv32comcfgdlg.h"
#include "pages/recorder/jlyv32didlg.h"
#include "pages/recorder/jlyv32disdlg.h"
#include "pages/recorder/jlyv32netcfgdlg.h"
#include "pages/recorder/jlyv32sysdlg.h"
#include "pages/recorder/jlyvh00syscfg.h"
#include "pages/recorder/jlyxb00naidlg.h"
#include "pages/recorder/jlyxb00naodlg.h"
#include "pages/recorder/jlyxb00ncomdlg.h"
#include "pages/recorder/jlyxb00ndisdlg.h"
#include "pages/recorder/jlyxb00ninitdlg.h"
#include "pages/recorder/jlyxb00nnetdlg.h"
#include "pages/recorder/jlyxb00nsysdlg.h"

// A forward declaration is enough, as the sheet holds just a pointer to the main window.
class CMainDlg;
// Used here by reference alone, so the row's layout is not needed.
struct TypeRow;

// AddPage receives the addresses of the members below, so each page lives exactly as long as the
// sheet object. Declaration order sets construction order and has no bearing on tab order, which
// the page recipes decide. A new page needs a member here and an entry in a recipe.
class CSetCfgSheet : public CPropertySheet {
public:
    // parent is the main window; the page set of its type's row and version is added here.
    CSetCfgSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage);
    ~CSetCfgSheet() override;

    // Tab captions of the multi-channel input pages and the counts the pages share.
    BOOL OnInitDialog() override;

    // Null when the parent window is not a CMainDlg; the sheet tests it before each use.
    CMainDlg* m_pMainDlg;  // never owned

    // Constructed in this order and destroyed in reverse, whether added or not.
    CLedx1Cfg1Dlg m_ledx1Cfg1Dlg;
    // Second tab of LedX1, behind m_ledx1Cfg1Dlg.
    CLedx1Cfg2Dlg m_ledx1Cfg2Dlg;
    CLedx1Init m_ledx1Init;
    // This and the next member are the two tabs of LedX2.
    CLedx2Cfg1Dlg m_ledx2Cfg1Dlg;
    CLedx2Cfg2Dlg m_ledx2Cfg2Dlg;
    CLedx2InitDlg m_ledx2InitDlg;
    // The two LedManual tabs start here.
    CLedManCfg1Dlg m_ledManCfg1Dlg;
    CLedManCfg2Dlg m_ledManCfg2Dlg;
    CLedManInitDlg m_ledManInitDlg;
    // Tabs of LedPid; the similarly named m_ledPid1Cfg1Dlg and m_ledPid1Cfg2Dlg belong to LedPid1.
    CLedPidCfg1Dlg m_ledPidCfg1Dlg;
    CLedPidCfg2Dlg m_ledPidCfg2Dlg;
    CLedPidInitDlg m_ledPidInitDlg;
    // LedProgram60 shows this page and the two after it.
    CLedPPidCfg1Dlg m_ledPPidCfg1Dlg;
    CLedPPidCfg2Dlg m_ledPPidCfg2Dlg;
    CLedPPidSvDlg m_ledPPidSvDlg;
    CLedPPidInitDlg m_ledPPidInitDlg;
    // LedFlow has this page and the next.
    CLedLLCfg1Dlg m_ledLLCfg1Dlg;
    CLedLLCfg2Dlg m_ledLLCfg2Dlg;
    CLedLLInitDlg m_ledLLInitDlg;
    // LedHeat has this page and the next.
    CLedRLCfg1Dlg m_ledRLCfg1Dlg;
    CLedRLCfg2Dlg m_ledRLCfg2Dlg;
    CLedRLInitDlg m_ledRLInitDlg;
    // LedVolume has this page and the next.
    CLedRjyCfg1Dlg m_ledRjyCfg1Dlg;
    CLedRjyCfg2Dlg m_ledRjyCfg2Dlg;
    CLedRjyInitDlg m_ledRjyInitDlg;
    // LedPatrol shows this page and the four after it, but with m_ledXjSysDlg as its first tab.
    CLedXjAiDlg m_ledXjAiDlg;
    CLedXjAi2Dlg m_ledXjAi2Dlg;
    CLedXjAoDlg m_ledXjAoDlg;
    CLedXjAlmDlg m_ledXjAlmDlg;
    CLedXjSysDlg m_ledXjSysDlg;
    CLedXjInitDlg m_ledXjInitDlg;
    // Input page of LcdRecorder, LcdMultiProgram and LcdMultiPid; LcdRecorder3 has m_lcdJly3AiDlg
    // in its place.
    CLcdJlyAiCfg m_lcdJlyAiCfg;
    // Shared by LcdRecorder and LcdRecorder3, as is the next page. The multi-loop sets have their
    // own pair, m_lcdMPidAlmDlg and m_lcdMPidAoDlg.
    CLcdJlyAlmCfg m_lcdJlyAlmCfg;
    CLcdJlyAoCfgDlg m_lcdJlyAoCfgDlg;
    // Shared by both LCD recorder sets and both multi-loop sets, so a change to this page or the
    // next reaches all four.
    CLcdJlyKbCfgDlg m_lcdJlyKbCfgDlg;
    CLcdJlySysCfgDlg m_lcdJlySysCfgDlg;
    CLcdJlyInitDlg m_lcdJlyInitDlg;
    // First tab of LcdPid, LcdManual and LcdVolume.
    CLcdPidAiDlg m_lcdPidAiDlg;
    CLcdPidAlmDlg m_lcdPidAlmDlg;
    CLcdPidAoDlg m_lcdPidAoDlg;
    // Used by the same three sets as m_lcdPidAiDlg.
    CLcdPidKbDlg m_lcdPidKbDlg;
    // Closes LcdPid and LcdManual; LcdVolume ends with m_lcdRjySysDlg.
    CLcdPidSysDlg m_lcdPidSysDlg;
    CLcdPidCtrlDlg m_lcdPidCtrlDlg;
    // LcdSimplePid borrows this page from LcdPid and shows it between its own control and system
    // pages.
    CLcdPidSvDlg m_lcdPidSvDlg;
    // This page and the next five belong to LcdSimplePid alone.
    CLcdsPidAiDlg m_lcdsPidAiDlg;
    CLcdsPidAlmDlg m_lcdsPidAlmDlg;
    CLcdsPidAoDlg m_lcdsPidAoDlg;
    CLcdsPidKbDlg m_lcdsPidKbDlg;
    CLcdsPidCtrlDlg m_lcdsPidCtrlDlg;
    CLcdsPidSysDlg m_lcdsPidSysDlg;
    // LcdManual's own three pages; its other three come from LcdPid.
    CLcdManAlmDlg m_lcdManAlmDlg;
    CLcdManAoDlg m_lcdManAoDlg;
    CLcdManManDlg m_lcdManManDlg;
    CLcdLLAiDlg m_lcdLLAiDlg;
    // Alarm page of both LcdTrade and LcdGas.
    CLcdLLAlmDlg m_lcdLLAlmDlg;
    CLcdLLAoDlg m_lcdLLAoDlg;
    CLcdLLKbDlg m_lcdLLKbDlg;
    CLcdLLCompDlg m_lcdLLCompDlg;
    CLcdLLSysDlg m_lcdLLSysDlg;
    CLcdRLAlmDlg m_lcdRLAlmDlg;
    CLcdRLSysDlg m_lcdRLSysDlg;
    CLcdRLCompDlg m_lcdRLCompDlg;
    CLcdGasCompDlg m_lcdGasCompDlg;
    // LcdVolume's own four pages start here; its input and Kb pages are those of LcdPid.
    CLcdRjyAlmDlg m_lcdRjyAlmDlg;
    CLcdRjyAoDlg m_lcdRjyAoDlg;
    CLcdRjyCompDlg m_lcdRjyCompDlg;
    CLcdRjySysDlg m_lcdRjySysDlg;
    CLcdGasAiDlg m_lcdGasAiDlg;
    CLcdGasAlmDlg m_lcdGasAlmDlg;
    CLcdGasAoDlg m_lcdGasAoDlg;
    CLcdGasKbDlg m_lcdGasKbDlg;
    // LcdTrade and LcdGas share this page and the next two.
    CMfAiDlg m_mfAiDlg;
    CMfAoDlg m_mfAoDlg;
    CMfSysDlg m_mfSysDlg;
    // This page and the next two serve LcdFlow3, LcdTrade and LcdGas.
    CMfMeterDlg m_mfMeterDlg;
    CMfFluidDlg m_mfFluidDlg;
    CMfTradeDlg m_mfTradeDlg;
    // Used by LcdFlowSimple, where it stands in front of the class page.
    CMfs3CompDlg m_mfs3CompDlg;
    // The single page of Board; BoardV32 has m_aiCardV32Ai instead.
    CAiCardAi m_aiCardAi;
    // Ten pages of six channels hold at most 60 channels; TypeRow::InputPages must stay within
    // that.
    CJlyV16AiDlg m_jlyV16AiDlg[10];
    // Tab 0 of a recorder whose version counts as older for its row; otherwise m_jlyVH00SysCfg
    // takes that tab. The two are never added together.
    CDlgJlyV16Sys m_dlgJlyV16Sys;
    // Recorder tabs 2, 3 and 4 are this page and the next two; m_dlgJlyV16Rec comes before them at
    // tab 1.
    CDlgJlyV16Dis m_dlgJlyV16Dis;
    CDlgJlyV16Dis2 m_dlgJlyV16Dis2;
    CJlyV16AoDlg m_jlyV16AoDlg;
    CDlgJlyV16Init m_dlgJlyV16Init;
    // Shared by Recorder, Zd00 and Xt00, at tab 1 in each.
    CDlgJlyV16Rec m_dlgJlyV16Rec;
    // LcdMultiPid and LcdMultiProgram share this page and the next.
    CLcdMPidAlmDlg m_lcdMPidAlmDlg;
    CLcdMPidAoDlg m_lcdMPidAoDlg;
    // One element per loop for LcdMultiPid, as in the array below; the first counts.loops elements
    // are added.
    CLcdMPidCtrlDlg m_lcdMPidCtrlDlg[4];
    CLcdMPidSvDlg m_lcdMPidSvDlg[4];
    // In LcdGas this page follows the trade page.
    CDlgFluidGasX m_dlgFluidGasX;
    // Shared by LcdFlow3, LcdFlowSimple, LcdTrade and LcdGas.
    CMfClassDlg m_mfClassDlg;
    // LcdFlow3 and LcdTrade both show this page and the next.
    CDlgCoalGas m_dlgCoalGas;
    CMfPayDlg m_mfPayDlg;
    CMF3AiDlg m_MF3AiDlg;
    CMF3AoDlg m_MF3AoDlg;
    // Unlike the other CMF3 pages, this one also appears in LcdFlowSimple.
    CMF3AlmDlg m_MF3AlmDlg;
    CMF3SysDlg m_MF3SysDlg;
    // Shared across families: LcdFlow3, LcdFlowSimple, LcdTrade and Rail60 all add it.
    CMFCtrDlg m_MFCtrDlg;
    CMfs3AiDlg m_mfs3AiDlg;
    CMFs3AoDlg m_MFs3AoDlg;
    CMFs3SysDlg m_MFs3SysDlg;
    // First tab of LedPatrol4, followed by the Ai, Ao and Alm pages below.
    CLedXJ4SysDlg m_ledXJ4SysDlg;
    CLedXJ4InitDlg m_ledXJ4InitDlg;
    CLedXJ4AiDlg m_ledXJ4AiDlg;
    CLedXJ4AoDlg m_ledXJ4AoDlg;
    CLedXJ4AlmDlg m_ledXJ4AlmDlg;
    // The six recorder flow pages start here. InitFlowPages gives this one the input channel count
    // as well as the flow count.
    CLLV16CompDlg m_LLV16CompDlg;
    CLLV16MeterDlg m_LLV16MeterDlg;
    CLLV16FluidDlg m_LLV16FluidDlg;
    CLLV16COALGAS m_LLV16COALGAS;
    CLLV16AlmDlg m_LLV16AlmDlg;
    CLLV16ClassDlg m_LLV16ClassDlg;
    // For recorder types with loops that are not ultra-thin, which have m_VH30CtrlDlg instead.
    CPidV16CtrlDlg m_pidV16CtrlDlg;
    // Shown for both kinds of loop recorder; it receives the loop count and the loop relay count.
    CPidV16AlmDlg m_pidV16AlmDlg;
    CPidV16SVsCfg m_pidV16SVsCfg;
    CLcdJly3AiDlg m_lcdJly3AiDlg;
    CLedPPid1Cfg1Dlg m_ledPPid1Cfg1Dlg;
    CLedPPid1Cfg2Dlg m_ledPPid1Cfg2Dlg;
    // Third tab of both LedProgram50 and LedProgram50Dual.
    CLedPPid1SvDlg m_ledPPid1SvDlg;
    CLedPPid1InitDlg m_ledPPid1InitDlg;
    CJlyV32SysDlg m_jlyV32SysDlg;
    // Fourteen pages of seven channels make 98. All elements are added, while OnInitDialog loops
    // to a literal 14, so the two sizes must change together.
    CJlyV32AiDlg m_jlyV32AiDlg[14];
    CJlyV32AoDlg m_jlyV32AoDlg;
    CJlyV32DisDlg m_jlyV32DisDlg;
    CJlyV32DiDlg m_jlyV32DiDlg;
    CJlyV32ComCfgDlg m_jlyV32ComCfgDlg;
    CJlyV32NetCfgDlg m_jlyV32NetCfgDlg;
    // Independent of the page set: it becomes the last tab whenever the row's file kind is not
    // NoPage.
    CJlyV32CfgFile m_jlyV32CfgFile;
    CLedPid1Cfg1Dlg m_ledPid1Cfg1Dlg;
    CLedPid1Cfg2Dlg m_ledPid1Cfg2Dlg;
    // LedProgram50Dual combines this page and the next with m_ledPPid1SvDlg.
    CLedPPid2Cfg1Dlg m_ledPPid2Cfg1Dlg;
    CLedPPid2Cfg2Dlg m_ledPPid2Cfg2Dlg;
    CEtherPIDCtrlDlg m_etherPIDCtrlDlg;
    CEtherPIDManDlg m_etherPIDManDlg;
    // Per-loop pages of LcdMultiProgram, counterpart of m_lcdMPidCtrlDlg.
    CLcdMPPidCtrlDlg m_lcdMPPidCtrlDlg[4];
    CLcdMPPidSvDlg m_lcdMPPidSvDlg[4];
    CAiCardV32Ai m_aiCardV32Ai;
    CJlyVH00SysCfg m_jlyVH00SysCfg;
    // The whole of LedSimplePid and the first tab of LedSimplePidProgram, which adds
    // m_ledSPPidSVCfgDlg.
    LedsPidCfgDlg m_ledsPidCfgDlg;
    LedsPidInitDlg m_ledsPidInitDlg;
    LedSPPidSVCfgDlg m_ledSPPidSVCfgDlg;
    // Rail30 has this page and m_BQ30SvCfgDlg in addition to the five it shares with Rail10.
    BQ30CtrlCfgDlg m_BQ30CtrlCfgDlg;
    BQ30AiCfgDlg m_BQ30AiCfgDlg;
    BQ30AoCfgDlg m_BQ30AoCfgDlg;
    BQ30AlmCfgDlg m_BQ30AlmCfgDlg;
    BQ30KbCfgDlg m_BQ30KbCfgDlg;
    BQ30SvCfgDlg m_BQ30SvCfgDlg;
    BQ30SysCfgDlg m_BQ30SysCfgDlg;
    BQ30InitDlg m_BQ30InitDlg;
    // Rail60 shows this page and the next five, with m_MFCtrDlg inserted before the system page.
    BQ60AiCfgDlg m_BQ60AiCfgDlg;
    BQ60AoCfgDlg m_BQ60AoCfgDlg;
    BQ60AlmCfgDlg m_BQ60AlmCfgDlg;
    BQ60KbCfgDlg m_BQ60KbCfgDlg;
    BQ60SysCfgDlg m_BQ60SysCfgDlg;
    BQ60CompDlg m_BQ60CompDlg;
    BQ60InitDlg m_BQ60InitDlg;
    // Third from the first in neither name nor order: LcdBatch opens with m_mfcQualityDlg and
    // places this page fourth, before the system page.
    MfcCompDlg m_mfcCompDlg;
    MfcQualityDlg m_mfcQualityDlg;
    MfcAiDlg m_mfcAiDlg;
    MfcAlmDlg m_mfcAlmDlg;
    MfcSysDlg m_mfcSysDlg;
    // With m_VH30SVsDlg, the loop pages of ultra-thin recorders; both get the loop count, this one
    // the input channel count too.
    VH30CtrlDlg m_VH30CtrlDlg;
    VH30SVsDlg m_VH30SVsDlg;
    // First tab of Xt00, which places m_jlyXB00NComDlg before the Net page although it is declared
    // after it.
    CJlyXB00NSysDlg m_jlyXB00NSysDlg;
    CJlyXB00NDisDlg m_jlyXB00NDisDlg;
    CJlyXB00NNetDlg m_jlyXB00NNetDlg;
    CJlyXB00NComDlg m_jlyXB00NComDlg;
    CJlyXB00NAoDlg m_jlyXB00NAoDlg;
    // Three objects of one class, told apart by the m_nKind that OnInitDialog assigns: 0 here,
    // then 1 and 2.
    CJlyXB00NAiDlg m_jlyXB00NAiDlgAnalog;
    CJlyXB00NAiDlg m_jlyXB00NAiDlgDigital;
    CJlyXB00NAiDlg m_jlyXB00NAiDlgCustom;
    CJlyXB00NInitDlg m_jlyXB00NInitDlg;

    // Element of m_jlyV16AiDlg whose values the next paste on such a page copies.
    int m_nCopySource;
    // Element of m_jlyV32AiDlg whose channels the next paste on such a page copies; none before
    // the first copy. The sheet owns the page, so it lasts as long as the sheet.
    const CJlyV32AiDlg* m_pZd00CopySource = nullptr;

    // Routes the close message to OnClose.
    DECLARE_MESSAGE_MAP()

protected:
    // Close box: closes the instrument link and shows the main window again.
    void OnClose();

private:
    // The row's page recipe, in tab order, and the file page where the type has one.
    void AddPageSet(const TypeRow& type, const CString& strVersion);
    // Takes base class pointers so that one list can mix page classes; an array of pages needs a
    // loop instead.
    void AddPages(std::initializer_list<CPropertyPage*> pages);
    // The version matters for the choice of system page and nothing else.
    void AddRecorderPages(const TypeRow& type, const CString& strVersion);
    void AddRecorderGroup();
    void AddFlowGroup();
    // InitV16Inputs must later run with the same page count, or captions and pages no longer
    // match.
    void AddV16Inputs(int nCount);
    // Needs the tab control, so it is of use from OnInitDialog on, not in the constructor.
    void SetTabText(int nTab, const CString& strText);
    void InitV16Inputs(const TypeRow& type);
    // This and InitLoopPages write to page members even if the page was not added, which changes
    // nothing on screen.
    void InitFlowPages(const TypeRow& type);
    void InitLoopPages(const TypeRow& type);
};
