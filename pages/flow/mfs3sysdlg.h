// Page "系统参数" (dialog 393) of the NW60 simple flow meter (model index
// 21): the flow meters' system block, registers 78-98 (93 reserved: read and
// ignored, written as 0; 95 and 96 the screen lines as nibble sets). The
// page shows part of the block; the cold-junction trims, printing, start
// time and record interval have no controls and go back as last read (before
// any read as their defaults, an enumeration as 0xFF).
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"

class CMFs3SysDlg : public CFlowPage {
public:
    enum { IDD = 393 };

    CMFs3SysDlg();
    ~CMFs3SysDlg() override;

    void DescribeExchange(CPagePlan& plan) override;

    static const CListTable& BaudList();
    static const CListTable& ChannelNameList(int ch);  // ch 0-based
    static const CListTable& OffOnList();               // "关", "开"
    static const CListTable& ScreenLineList();         // 9 entries, "空行" .. "热累"
    static const int kScreen1Ctrl[4];
    static const int kScreen2Ctrl[4];

    float m_coldb = 0.0f;
    float m_coldk = 0.0f;
    int m_addr = 0;
    int m_baud = -1;
    int m_printer = -1;
    int m_printint = 0;
    int m_starthour = -1;
    int m_startminute = -1;
    int m_almprint = -1;
    int m_recint = -1;
    int m_channame1 = -1;
    int m_channame2 = -1;
    int m_channame3 = -1;
    int m_autopage = -1;
    int m_fp1line1 = -1, m_fp1line2 = -1, m_fp1line3 = -1, m_fp1line4 = -1;
    int m_fp2line1 = -1, m_fp2line2 = -1, m_fp2line3 = -1, m_fp2line4 = -1;
    int m_popage = -1;
    int m_copy = -1;
};
