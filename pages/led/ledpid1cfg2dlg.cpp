#include "pages/led/ledpid1cfg2dlg.h"

#include "core/maindlg.h"
#include "resources/pagetemplates.h"

CLedPid1Cfg2Dlg::CLedPid1Cfg2Dlg() : CRegPage(IDD) {
    EnsurePageTemplate(IDD, &LedPid1Cfg2DlgTemplate);
}

CLedPid1Cfg2Dlg::~CLedPid1Cfg2Dlg() = default;

bool CLedPid1Cfg2Dlg::HasHysteresis() const {
    const CMainDlg* pMain = GetMainDlg();
    return pMain && pMain->m_strVersion == "V5.00";
}

void CLedPid1Cfg2Dlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& sv = plan.Block(2, 2);
    sv.Float(2, m_SV, "SV", "给定值", 1124);

    CRegBlock& b = plan.Block(70, 29);
    b.List(70, m_signal1, "signal1", "测量信号信号类型", 1079);
    b.List(71, m_point1, "point1", "测量信号小数点", 1080);
    b.List(72, m_almtype1, "almtype1", "第一报警类型", 1090);
    b.List(73, m_almtype2, "almtype2", "第二报警类型", 1091);
    b.List(74, m_almtype3, "almtype3", "第三报警类型", 1094);
    b.List(75, m_almtype4, "almtype4", "第四报警类型", 1096);
    b.List(76, m_alg1, "alg1", "闪烁报警", 1098);
    b.Byte(77, m_filter1, "filter1", "测量信号滤波系数", 1104);
    b.ByteWord(78, m_addr, "addr", "设备号", 1106);
    b.List(79, m_baud, "baud", "波特率", 1099);
    b.List(80, m_prtalm, "prtalm", "报警打印", 1100);
    b.Word(81, m_prttime, "prttime", "定时打印", 1107);
    b.List(82, m_unit, "unit", "单位", 1109);
    b.List(83, m_functype, "functype", "作用方式", 1139);
    b.List(84, m_hcmode, "hcmode", "加热制冷模式", 1147);
    b.List(85, m_outmode, "outmode", "输出方式", 1140);
    b.List(86, m_outmode2, "outmode2", "输出方式2", 1146);
    b.List(87, m_piddis, "piddis", "SV光柱/SV数字显示", 1141);
    b.List(88, m_pgain, "pgain", "算式类型", 1726);
    b.List(89, m_ctrltype, "ctrltype", "控制方式", 1135);
    b.Byte(90, m_faalltime, "faalltime", "阀位行程时间", 1143);
    b.List(91, m_zfzmode, "zfzmode", "正反转手动方式", 1144);
    b.Float(92, m_manoh, "manoh", "阀门输出回差", 1145);
    b.List(94, m_potype, "potype", "上电手自动状态", 1137);
    b.Float(95, m_outlow, "outlow", "控制输出下限", 1092);
    b.Float(97, m_outrange, "outrange", "控制输出上限", 1093);

    CRegBlock& c = plan.Block(99, 28);
    c.Float(99, m_pb1, "pb1", "测量信号输入迁移零点", 1083);
    c.Float(101, m_pk1, "pk1", "测量信号输入迁移比例", 1084);
    c.Float(103, m_cb1, "cb1", "冷端迁移零点", 1085);
    c.Float(105, m_ck1, "ck1", "冷端迁移比例", 1086);
    c.Float(107, m_out1b, "out1b", "输出1迁移零点", 1088);
    c.Float(109, m_out1k, "out1k", "输出1迁移比例", 1089);
    c.Float(111, m_out2b, "out2b", "输出2迁移零点", 1120);
    c.Float(113, m_out2k, "out2k", "输出2迁移比例", 1121);
    c.Float(115, m_outlow2, "outlow2", "变送下限", 1122);
    c.Float(117, m_outrange2, "outrange2", "变送上限", 1123);
    c.Float(119, m_galow1, "galow1", "闪烁报警下限", 1095);
    c.Float(121, m_gahigh1, "gahigh1", "闪烁报警上限", 1101);
    c.Float(123, m_gzlow1, "gzlow1", "PV光柱下限", 1102);
    c.Float(125, m_gzhigh1, "gzhigh1", "PV光柱上限", 1103);

    const bool hysteresis = HasHysteresis();
    CRegBlock& d = plan.Block(127, hysteresis ? 23 : 21);
    d.Float(127, m_low1, "low1", "测量信号测量量程下限", 1081);
    d.Float(129, m_range1, "range1", "测量信号测量量程上限", 1082);
    d.Float(131, m_cutoff1, "cutoff1", "小信号切除", 1108);
    d.List(133, m_signal2, "signal2", "外给定/阀位反馈信号类型", 1110);
    d.List(134, m_point2, "point2", "外给定/阀位反馈小数点", 1111);
    d.Byte(135, m_filter2, "filter2", "外给定/阀位反馈滤波系数", 1113);
    d.Float(136, m_pb2, "pb2", "外给定/阀位反馈输入迁移零点", 1117);
    d.Float(138, m_pk2, "pk2", "外给定/阀位反馈输入迁移比例", 1118);
    d.Float(140, m_gzlow2, "gzlow2", "SV光柱下限", 1126);
    d.Float(142, m_gzhigh2, "gzhigh2", "SV光柱上限", 1127);
    d.Float(144, m_low2, "low2", "外给定/阀位反馈测量量程下限", 1128);
    d.Float(146, m_range2, "range2", "外给定/阀位反馈测量量程上限", 1129);
    // The edit box and the file keep the hysteresis whatever the version; only "V5.00" sends it.
    CRegBlock& hyst = hysteresis ? d : plan.Unsent();
    hyst.Float(148, m_mandband, "mandband", "控制回差", 1097);
}
