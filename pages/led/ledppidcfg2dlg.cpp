#include "pages/led/ledppidcfg2dlg.h"

#include "resources/pagetemplates.h"

CLedPPidCfg2Dlg::CLedPPidCfg2Dlg() : CRegPage(IDD) { EnsurePageTemplate(IDD, &LedPPidCfg2DlgTemplate); }

CLedPPidCfg2Dlg::~CLedPPidCfg2Dlg() = default;

void CLedPPidCfg2Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(62, 31);
    b.List(62, m_signal1, "signal1", "信号类型", 1079);
    b.List(63, m_point1, "point1", "小数点", 1080);
    b.List(64, m_almtype1, "almtype1", "第一报警类型", 1090);
    b.List(65, m_almtype2, "almtype2", "第二报警类型", 1091);
    b.List(66, m_almtype3, "almtype3", "第三报警类型", 1094);
    b.List(67, m_almtype4, "almtype4", "第四报警类型", 1096);
    b.List(68, m_alg1, "alg1", "闪烁报警", 1098);
    b.Byte(69, m_filter1, "filter1", "滤波系数", 1104);
    b.ByteWord(70, m_addr, "addr", "设备号", 1106);
    b.List(71, m_baud, "baud", "波特率", 1099);
    b.List(72, m_prtalm, "prtalm", "报警打印", 1100);
    b.Word(73, m_prttime, "prttime", "定时打印", 1107);
    b.List(74, m_unit, "unit", "单位", 1109);
    b.List(75, m_post, "post", "上电方式", 1143);
    b.List(76, m_functype, "functype", "作用方式", 1139);
    b.List(77, m_outmode, "outmode", "输出方式", 1140);
    b.List(78, m_piddis, "piddis", "SV显示内容", 1141);
    b.List(79, m_pidtype, "pidtype", "算式类型", 1142);
    b.List(80, m_ctrltype, "ctrltype", "控制方式", 1135);
    b.Float(81, m_outlow, "outlow", "控制输出下限", 1092);
    b.Float(83, m_outrange, "outrange", "控制输出上限", 1093);
    b.Float(85, m_pb1, "pb1", "输入迁移零点", 1083);
    b.Float(87, m_pk1, "pk1", "输入迁移比例", 1084);
    b.Float(89, m_cb1, "cb1", "冷端迁移零点", 1085);
    b.Float(91, m_ck1, "ck1", "冷端迁移比例", 1086);

    CRegBlock& c = plan.Block(93, 22);
    c.Float(93, m_out2b, "out2b", "变送输出迁移零点", 1120);
    c.Float(95, m_out2k, "out2k", "变送输出迁移比例", 1121);
    c.Float(97, m_out1b, "out1b", "控制输出迁移零点", 1088);
    c.Float(99, m_out1k, "out1k", "控制输出迁移比例", 1089);
    c.Float(101, m_outlow2, "outlow2", "变送下限", 1122);
    c.Float(103, m_outrange2, "outrange2", "变送上限", 1123);
    c.Float(105, m_galow1, "galow1", "闪烁报警下限", 1095);
    c.Float(107, m_gahigh1, "gahigh1", "闪烁报警上限", 1101);
    c.Float(109, m_low1, "low1", "测量量程下限", 1081);
    c.Float(111, m_range1, "range1", "测量量程上限", 1082);
    c.Float(113, m_cutoff1, "cutoff1", "小信号切除", 1108);
}
