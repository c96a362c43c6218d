// System pages "系统参数" of the patrol meters: the model in register 29,
// and the members every one of them has in registers 30 to 41 (Loc, bus
// address, baud rate, printing, alarm mode and the cold-junction shifts),
// with the runs of fields they describe alike.
#pragma once

#include <initializer_list>

#include "pages/common/regpage.h"

class CLedPatrolSysPage : public CRegPage {
public:
    explicit CLedPatrolSysPage(UINT idTemplate);
    ~CLedPatrolSysPage() override;

    int m_loc = 0;
    int m_addr = 0;
    int m_baud = -1;
    int m_prtalm = -1;
    int m_prttime = 0;
    int m_almmode = -1;
    float m_coldb = 0.0f;
    float m_coldk = 0.0f;

protected:
    // The template: the fields shown on rows, one a row, then "读取" and "写入".
    static DlgTemplate SysTemplate(const CPageFields& f, int controlWidth, std::initializer_list<int> rows);
    // "Loc", "设备号", "波特率", "报警打印", "定时打印": registers 30 to 34.
    void DescribeLink(CRegBlock& b);
    // The cold junction's shift: registers 38 to 41.
    void DescribeColdJunction(CRegBlock& b);
};
