/*
 * Shows the instrument's set-up choices in drop-down lists and sends them as one frame when the
 * button is clicked. DescribeValues is the single description of the lists: UseTemplate makes the
 * dialog from it and DoDataExchange binds the members with it, so both follow a change made there.
 * OnInit first takes the controls into the members, then sends eight bytes.
 */
#include "pages/controller/bqinitpage.h"

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "pages/common/pagefields.h"
#include "pages/init/orderinitpage.h"
#include "platform/ddx.h"

BEGIN_MESSAGE_MAP(CBqInitPage, CPropertyPage)
    ON_BN_CLICKED(CBqInitPage::kInitButton, &CBqInitPage::OnInit)
END_MESSAGE_MAP()

CBqInitPage::CBqInitPage(UINT idTemplate, const Defaults& d, const Tops& tops)
    : CPropertyPage(idTemplate),
      m_rec(d.rec),
      m_usb(d.usb),
      m_commfunc(d.comm),
      m_eth(d.eth),
      m_aicount(d.ai),
      m_aocount(d.ao),
      m_almcount(d.alm),
      m_loopcount(d.loop),
      m_aiCounts(CListTable::Counts(tops.ai, true)),
      m_aoCounts(CListTable::Counts(tops.ao, true)),
      m_almCounts(CListTable::Counts(tops.alm, true)),
      m_loopCounts(CListTable::Counts(tops.loop, true)),
      m_bHasLoopCount(tops.loop > 0) {}

void CBqInitPage::UseTemplate(PageTemplateMaker maker) {
    UsePageTemplate(GetTemplateId(), maker, [this] {
        CInitValues v;
        DescribeValues(v);
        return CPageFields(v.Fields());
    });
}

CMainDlg* CBqInitPage::GetMainDlg() const {
    // A page inside a CSetCfgSheet uses the sheet's main dialog; the pointer given to SetMainDlg
    // counts only elsewhere.
    if (auto* sheet = dynamic_cast<CSetCfgSheet*>(GetSheet())) return sheet->m_pMainDlg;
    return m_pMainDlg;
}

void CBqInitPage::DescribeValues(CInitValues& v) {
    v.List(m_rec, "记录功能", kRecordList).Entries(kYesNoList);
    v.List(m_usb, "USB转存功能", kUsbList).Entries(kYesNoList);
    v.List(m_commfunc, "通讯功能", kCommList).Entries(kYesNoList);
    v.List(m_eth, "以太网功能", kEthernetList).Entries(kYesNoList);
    v.List(m_aicount, "模拟输入通道数", kAiCountList).Entries(m_aiCounts);
    v.List(m_aocount, "模拟输出通道数", kAoCountList).Entries(m_aoCounts);
    v.List(m_almcount, "报警通道数", kAlarmCountList).Entries(m_almCounts);
    // Without a loop list the field is left out, so neither the template nor the data exchange
    // looks for control 2005.
    if (m_bHasLoopCount) v.List(m_loopcount, "控制回路数", kLoopCount).Entries(m_loopCounts);
}

void CBqInitPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    CInitValues v;
    DescribeValues(v);
    // The page reads nothing: no snapshot.
    for (const CRegField& f : v.Fields()) f.Exchange(pDX, nullptr);
    DDX_Control(pDX, kInitButton, m_btnInit);
    if (m_bHasLoopCount) DDX_Control(pDX, kLoopCount, m_cbLoopCount);
}

void CBqInitPage::OnInit() {
    // If the controls cannot be taken over, nothing is sent.
    if (!UpdateData(TRUE)) return;
    CInitSender::Options opt;
    opt.raisedTimeoutMs = kInitTimeoutMs;
    opt.lock = {&m_btnInit};
    // The byte order belongs to the frame, counts first and the four yes/no choices after them,
    // and differs from that of DescribeValues. The loop count goes out even when the page has no
    // list for it.
    const std::vector<BYTE> data = {static_cast<BYTE>(m_aicount),   static_cast<BYTE>(m_aocount),
                                    static_cast<BYTE>(m_almcount),  static_cast<BYTE>(m_loopcount),
                                    static_cast<BYTE>(m_rec),       static_cast<BYTE>(m_usb),
                                    static_cast<BYTE>(m_commfunc),  static_cast<BYTE>(m_eth)};
    if (CInitSender(GetMainDlg()).SendFrame(opt, CInitSender::kInitData, data)) MessageBox("初始化成功");
}
