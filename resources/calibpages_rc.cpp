/*
 * Builds the calibration page templates from hand-placed coordinates and registers them. Two
 * parameterised builders cover the sampling pages, and separate builders cover the automatic run,
 * the cold junction and the analog output. The pages reuse control ids such as 1022 for writing
 * and 1087 for reading, while the dialog ids keep the templates apart. EnsureCalibTemplates runs
 * the builders and hands their results to the registry.
 */
#include <mutex>

#include "resources/calibtemplates.h"

namespace {

// Gives the builders below an empty frame with a common font size; each of them then appends its
// own controls.
DlgTemplate Blank(UINT id, const char* caption, int cx, int cy) {
    DlgTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = cx;
    t.cy = cy;
    t.fontPoints = 10;
    return t;
}

}  // namespace

// One loop draws the low, high and check groups from parallel arrays, so an index means the same
// group in each: index 2 is x 202, input 1045, sample button 1030 and readings 1043 and 1044.
// BoardPt100Template searches the result by label text and by ids 1046 and 1047, so changes to
// those controls reach it too.
DlgTemplate RangePageTemplate(UINT id, const char* caption, int cx, int cy, const char* low,
                              const char* high, const char* check) {
    DlgTemplate t = Blank(id, caption, cx, cy);
    auto& c = t.controls;
    c.push_back(PushButton(1073, "开始").At(11, 4, 34, 15));
    // Status texts carry ids where plain captions have none: 1068 beside 开始, 1070 under the error
    // edit and 1069 beside 写入.
    c.push_back(Label("成功", 1068).At(55, 8, 17, 8));
    const char* groups[3] = {low, high, check};
    // The groups are 88 wide and 96 apart, which leaves gaps of 8. The third ends at 202 + 88 =
    // 290, so cx must be larger than that.
    const int groupX[3] = {10, 106, 202};
    const int inputId[3] = {1039, 1042, 1045};
    const int sampleId[3] = {1001, 1024, 1030};
    // The reading ids follow no fixed step from group to group, so they are tabled and not
    // computed.
    const int raw1Id[3] = {1036, 1038, 1043};
    const int raw2Id[3] = {1037, 1041, 1044};
    for (int g = 0; g < 3; ++g) {
        // The offsets below count from the group's left edge; the second group's sample button is
        // at 106 + 24 = 130.
        const int x = groupX[g];
        c.push_back(GroupBox(groups[g]).At(x, 29, 88, 112));
        c.push_back(Label("输入值：").At(x + 7, 43, 33, 8));
        c.push_back(EditBox(inputId[g]).At(x + 24, 54, 34, 12));
        c.push_back(PushButton(sampleId[g], "采样").At(x + 24, 72, 33, 14));
        c.push_back(Label("测量值：").At(x + 9, 91, 33, 8));
        c.push_back(EditBox(raw1Id[g]).At(x + 24, 106, 34, 12));
        c.push_back(EditBox(raw2Id[g]).At(x + 24, 122, 34, 12));
    }
    c.push_back(PushButton(1031, "标定").At(10, 158, 38, 18));
    c.push_back(Label("Range：").At(55, 154, 30, 8));
    c.push_back(EditBox(1046).At(85, 152, 34, 12));
    c.push_back(Label("Low：").At(55, 167, 22, 8));
    c.push_back(EditBox(1047).At(85, 166, 34, 12));
    // The error field holds the longest figure the page shows ("-0.000123457").
    c.push_back(Label("精度：").At(127, 162, 23, 8));
    c.push_back(EditBox(1021).At(150, 161, 50, 12));
    c.push_back(Label("%").At(203, 163, 8, 8));
    c.push_back(Label("成功", 1070).At(150, 176, 17, 8));
    c.push_back(PushButton(1022, "写入").At(217, 145, 38, 18));
    c.push_back(Label("成功", 1069).At(264, 150, 17, 8));
    c.push_back(PushButton(1087, "读取").At(217, 167, 38, 18));
    return t;
}

// The resistance pages with a reference pair: 开始, the reference group (复制, Range, Low), three
// sampling groups, 标定 with VCC and the second constant, the error, 写入 and 读取.
DlgTemplate RefPairPageTemplate(UINT id, const char* caption, int cx, int cy, const RefPairTemplateText& text) {
    // The lowest control is 读取, which ends at 186 + 18 = 204, so cy must be larger than that.
    DlgTemplate t = Blank(id, caption, cx, cy);
    auto& c = t.controls;
    c.push_back(PushButton(1073, "开始").At(14, 11, 34, 15));
    c.push_back(Label("成功", 1068).At(54, 15, 17, 8));
    // The Pt100 page passes 1252, which lets its title be addressed by id; the other callers pass
    // IDC_STATIC.
    c.push_back(GroupBox(text.refGroup, text.refGroupId).At(87, 4, 108, 40));
    c.push_back(PushButton(1033, "复制").At(94, 19, 33, 14));
    c.push_back(Label("Range").At(132, 14, 21, 8));
    // The reference pair has its own edits, 1048 and 1049, apart from the page's own constants in
    // 1046 and 1047.
    c.push_back(EditBox(1048).At(155, 13, 34, 12));
    c.push_back(Label("Low").At(136, 30, 14, 8));
    c.push_back(EditBox(1049).At(155, 29, 34, 12));
    const char* groups[3] = {text.low, text.high, text.check};
    // The first two positions are fixed; the check group is placed by the caller, at 201 or 202.
    const int groupX[3] = {10, 106, text.checkX};
    const int inputId[3] = {1039, 1042, 1045};
    const int sampleId[3] = {1001, 1024, 1030};
    const int raw1Id[3] = {1036, 1038, 1043};
    const int raw2Id[3] = {1037, 1041, 1044};
    // The ids per group are those of RangePageTemplate. The contents sit 19 units lower to make
    // room for the reference group: the input edit is at 73 instead of 54.
    for (int g = 0; g < 3; ++g) {
        const int x = groupX[g];
        c.push_back(GroupBox(groups[g]).At(x, g == 2 ? 47 : 48, 88, 112));
        c.push_back(Label("输入值：").At(x + 7, 62, 33, 8));
        c.push_back(EditBox(inputId[g]).At(x + 24, 73, 34, 12));
        c.push_back(PushButton(sampleId[g], "采样").At(x + 24, 91, 33, 14));
        c.push_back(Label("测量值：").At(x + 9, 110, 33, 8));
        c.push_back(EditBox(raw1Id[g]).At(x + 24, 125, 34, 12));
        // A disabled second reading keeps its place and id, so the layout is the same whether or
        // not the page uses it.
        c.push_back(EditBox(raw2Id[g], text.secondReadingDisabled ? WS_DISABLED : 0).At(x + 24, 141, 34, 12));
    }
    c.push_back(PushButton(1031, "标定").At(10, 177, 38, 18));
    c.push_back(Label("VCC：").At(55, 173, 22, 8));
    // 1046 and 1047 are Range and Low in RangePageTemplate, but here they hold VCC and the
    // constant named by text.second, R0 or Kmax. Code that works by id must know which page it is
    // on.
    c.push_back(EditBox(1046).At(85, 171, 34, 12));
    c.push_back(Label(text.second).At(55, 186, 26, 8));
    c.push_back(EditBox(1047).At(85, 185, 34, 12));
    c.push_back(Label("精度：").At(127, 181, 23, 8));
    c.push_back(EditBox(1021).At(150, 180, 50, 12));
    c.push_back(Label("%").At(203, 181, 8, 8));
    // When the flag is false the page has no control 1070, so code addressing it must allow for
    // its absence.
    if (text.wiringStatic) c.push_back(Label("成功", 1070).At(150, 194, 17, 8));
    c.push_back(PushButton(1022, "写入").At(217, 164, 38, 18));
    c.push_back(Label("成功", 1069).At(264, 169, 17, 8));
    c.push_back(PushButton(1087, "读取").At(217, 186, 38, 18));
    return t;
}

// The board Pt100 pages: the input-range layout with their own coefficient labels.
static DlgTemplate BoardPt100Template(UINT id, const char* check, const char* first, const char* second,
                                      int editWidth) {
    // The finished range page is adjusted afterwards, so the strings compared below must match its
    // labels exactly, full-width colon included; a label that differs would keep its old text.
    DlgTemplate t = RangePageTemplate(id, "Pt100", 298, 192, "下限 100Ω", "上限 400Ω", check);
    for (DlgControl& ctl : t.controls) {
        // The two tests run one after the other on the same text, so first must not be "Low：", or
        // second would replace it at once.
        if (ctl.text == "Range：") ctl.text = first;
        if (ctl.text == "Low：") ctl.text = second;
        // The kind test limits the new width to edits. They start at x = 85 and the error caption
        // at 127, so a width above 42 would overlap it; 40 ends at 125.
        if (ctl.kind == WndKind::Edit && (ctl.id == 1046 || ctl.id == 1047)) ctl.cx = editWidth;
    }
    return t;
}

// Ten result rows of eight columns (four channels of two instruments), the two
// automatic runs, the restore button and the ambient temperature.
DlgTemplate AutoDlgTemplate() {
    // The frame is sized to the layout below: the percent signs end at 388 + 10 = 398 of 402, and
    // the buttons at 188 + 16 = 204 of 210.
    DlgTemplate t = Blank(IDD_AUTODLG, "全自动标定", 402, 210);
    auto& c = t.controls;
    // Row r here and row r of kIds describe the same measurement, so the two tables must be
    // reordered together.
    static const char* const kRows[10] = {"0-5V：",  "0-20mA：", "0-10mA：", "0-20mV：", "0-40mV：",
                                          "0-100mV：", "Pt100：", "Cu50：",   "Cu100：",  "线性电阻："};
    // Columns 0 to 3 are the first instrument's channels and 4 to 7 the second's. The ids jump
    // within a row, as from 1122 to 1162, so they are listed and not computed.
    static const int kIds[10][8] = {
        {1100, 1101, 1102, 1114, 1118, 1122, 1162, 1172},  // 0-5V
        {1103, 1104, 1105, 1115, 1119, 1123, 1163, 1173},  // 0-20mA
        {1106, 1107, 1108, 1116, 1120, 1154, 1164, 1174},  // 0-10mA
        {1109, 1112, 1113, 1117, 1121, 1155, 1165, 1175},  // 0-20mV
        {1124, 1125, 1126, 1142, 1148, 1156, 1166, 1176},  // 0-40mV
        {1127, 1128, 1129, 1143, 1149, 1157, 1167, 1177},  // 0-100mV
        {1130, 1131, 1132, 1144, 1150, 1158, 1168, 1178},  // Pt100
        {1133, 1134, 1135, 1145, 1151, 1159, 1169, 1179},  // Cu50
        {1136, 1137, 1138, 1146, 1152, 1160, 1170, 1180},  // Cu100
        {1139, 1140, 1141, 1147, 1153, 1161, 1171, 1181},  // 线性电阻
    };
    // Each field holds a "%f" figure with a sign and two digits before the point ("-10.047498").
    constexpr int kField = 40, kPitch = 41, kGroupW = 4 * kPitch + 6;
    // A group is 4 * 41 + 6 = 170 wide, so the second one starts at 42 + 170 + 2 = 214.
    const int groupX[2] = {42, 42 + kGroupW + 2};
    c.push_back(GroupBox("仪表一").At(groupX[0], 4, kGroupW, 176));
    c.push_back(GroupBox("仪表二").At(groupX[1], 4, kGroupW, 176));
    // Maps columns 0 to 7 across both groups: k = 5 is the second instrument's second channel, at
    // 214 + 4 + 41 = 259.
    auto columnX = [&](int k) { return groupX[k / 4] + 4 + kPitch * (k % 4); };
    // The captions start again at 通道1 for k = 4, while the ids run on from 1683 to 1690.
    for (int k = 0; k < 8; ++k)
        c.push_back(Label(CString::Formatted("通道%d", k % 4 + 1), 1683 + k).At(columnX(k), 16, kField, 8));
    const int unitX = groupX[1] + kGroupW + 4;
    for (int r = 0; r < 10; ++r) {
        // The tenth row starts at 28 + 15 * 9 = 163 and its edits end at 175, inside the group
        // frames that end at 180. A further row would not fit.
        const int y = 28 + 15 * r;
        c.push_back(Label(kRows[r]).At(4, y + 2, 38, 8));
        // The edits are disabled because they show results and take no typing.
        for (int k = 0; k < 8; ++k) c.push_back(EditBox(kIds[r][k], WS_DISABLED).At(columnX(k), y, kField, 12));
        c.push_back(Label("％").At(unitX, y + 2, 10, 8));
    }
    c.push_back(PushButton(1110, "非电流信号自动标定").At(4, 188, 76, 16));
    c.push_back(PushButton(1182, "电流信号自动标定").At(84, 188, 70, 16));
    c.push_back(PushButton(1096, "恢复原始设置").At(158, 188, 56, 16));
    c.push_back(Label("环境温度").At(222, 192, 34, 8));
    c.push_back(EditBox(1111).At(258, 190, 40, 12));
    c.push_back(Label("℃").At(300, 192, 10, 8));
    return t;
}

// Raw reading with 采样, the ambient temperature, 写入 with its status and 读取.
static DlgTemplate ColdPageTemplate() {
    // The ids are those of the first sampling group in RangePageTemplate: 1036 is again a raw
    // reading, but 1039 holds the ambient temperature instead of an input value.
    DlgTemplate t = Blank(IDD_DLGCOLD, "冷端", 297, 181);
    auto& c = t.controls;
    c.push_back(PushButton(1001, "采样").At(106, 35, 33, 14));
    c.push_back(EditBox(1036).At(151, 37, 34, 12));
    c.push_back(Label("环境温度").At(106, 57, 33, 8));
    c.push_back(EditBox(1039).At(151, 55, 34, 12));
    c.push_back(PushButton(1022, "写入").At(131, 82, 38, 18));
    c.push_back(Label("成功", 1069).At(178, 87, 17, 8));
    c.push_back(PushButton(1087, "读取").At(131, 104, 38, 18));
    return t;
}

// The output channel, two test points (test current, 输出, measured current), 标定 with
// the pair, 读取 and 写入.
static DlgTemplate AoPageTemplate() {
    // The two points use the input and button ids of the low and high sampling groups, 1039 with
    // 1001 and 1042 with 1024. The measured currents are in 1036 and 1037, which on the sampling
    // pages are both readings of the low group.
    DlgTemplate t = Blank(IDD_DLGAO5V, "AO输出", 295, 193);
    auto& c = t.controls;
    c.push_back(Label("输出通道").At(113, 8, 33, 8));
    // No items are passed, so the channels have to be added before one can be chosen.
    c.push_back(DropList(1246).At(150, 6, 46, 181));
    c.push_back(GroupBox("输出值1").At(88, 24, 51, 101));
    c.push_back(Label("输出电流：").At(94, 40, 41, 8));
    c.push_back(EditBox(1039).At(96, 51, 34, 12));
    c.push_back(PushButton(1001, "输出").At(96, 69, 33, 14));
    c.push_back(Label("测量电流：").At(96, 88, 41, 8));
    c.push_back(EditBox(1036).At(96, 103, 34, 12));
    c.push_back(GroupBox("输出值2").At(162, 24, 50, 101));
    c.push_back(Label("输出电流：").At(169, 40, 41, 8));
    c.push_back(EditBox(1042).At(169, 51, 34, 12));
    c.push_back(PushButton(1024, "输出").At(169, 69, 33, 14));
    c.push_back(Label("测量电流：").At(169, 88, 41, 8));
    c.push_back(EditBox(1037).At(169, 103, 34, 12));
    c.push_back(PushButton(1031, "标定").At(88, 139, 38, 18));
    c.push_back(Label("Range：").At(133, 135, 29, 8));
    c.push_back(EditBox(1046).At(164, 133, 34, 12));
    c.push_back(Label("Low：").At(134, 147, 22, 8));
    c.push_back(EditBox(1047).At(164, 147, 34, 12));
    c.push_back(PushButton(1087, "读取").At(105, 165, 38, 18));
    c.push_back(PushButton(1022, "写入").At(150, 165, 38, 18));
    return t;
}

// May be called repeatedly. The body runs once, and threads calling at the same time wait until it
// has finished. If it throws, the flag stays unset and the next call starts again, where add
// passes over the templates registered before the failure.
void EnsureCalibTemplates() {
    static std::once_flag once;
    std::call_once(once, [] {
        // A template registered earlier under the same id wins. The argument is built before the
        // test, so a duplicate is made and then dropped.
        auto add = [](DlgTemplate t) {
            if (!FindDlgTemplate(t.id)) RegisterDlgTemplate(std::move(t));
        };
        // IDD_DLG20MV carries the 0-20mA page and IDD_DLG20MA the one with limits in mV, so go by
        // the texts passed here and not by the id names.
        add(RangePageTemplate(IDD_DLG20MV, "0-20mA", 297, 193, "下限 0mA", "上限 20mA", "检测 0～20mA"));
        add(RangePageTemplate(IDD_DLG20MA, "BST热电偶", 295, 192, "下限 0mV", "上限 20mV", "检测 0～20mV"));
        add(RangePageTemplate(IDD_DLG100MV, "KEJ，f2热电偶", 294, 195, "下限 0mV", "上限 100mV", "检测 0～100mV"));
        add(RangePageTemplate(IDD_DLG40MV, "W热电偶", 297, 190, "下限 0mV", "上限 40mV", "检测 0～40mV"));
        add(RangePageTemplate(IDD_DLG5V, "0-5V", 298, 192, "下限 0V", "上限 5V", "检测 0～5V"));
        add(RangePageTemplate(IDD_DLG10MA, "0-10mA", 297, 193, "下限 0mA", "上限 10mA", "检测 0～10mA"));
        add(AutoDlgTemplate());
        // The braces fill RefPairTemplateText by position: 202 is checkX, true is wiringStatic and
        // false is secondReadingDisabled. Changing the order of the struct's fields means changing
        // these calls.
        add(RefPairPageTemplate(IDD_DLGPT100, "Pt100，Ba2", 294, 209,
                                {"电压", 1252, "下限 100", "上限 400", "检测 200", 202, "R0：", true, false}));
        add(RefPairPageTemplate(IDD_DLGCU50, "Cu50", 293, 214,
                                {"BST热电偶", IDC_STATIC, "下限 70ohm", "上限 80ohm", "检测 20～80ohm", 202, "R0：",
                                 true, false}));
        add(RefPairPageTemplate(IDD_DLGCU100, "Cu100，Ba1", 298, 211,
                                {"W热偶", IDC_STATIC, "下限 80ohm", "上限 165ohm", "检测 80～170ohm", 202, "R0：",
                                 true, false}));
        add(ColdPageTemplate());
        add(AoPageTemplate());
        // Unlike the other reference pair pages, this one has no wiring status and disables the
        // second readings.
        add(RefPairPageTemplate(IDD_LINERR, "线性电阻", 294, 209,
                                {"电压", IDC_STATIC, "线性电阻阻值1", "线性电阻上限阻值", "检测", 201, "Kmax：", false,
                                 true}));
        // The longer edits go with renamed constants here; the next page passes the range page's
        // own labels and width and changes just the caption and texts of the groups.
        add(BoardPt100Template(IDD_PT100ZORN, "检测 100～400Ω", "bd1：", "bd2：", 40));
        add(BoardPt100Template(IDD_DLGPT100L, "检测100~400Ω", "Range：", "Low：", 34));
    });
}
