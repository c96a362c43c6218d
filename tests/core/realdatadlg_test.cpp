// The live-data window's layouts per type, and its life with the command:
// timer 1 runs exactly while the window is open, Enter and Esc leave it open,
// and everything it held is gone once it closes.
#include <atomic>
#include <ostream>
#include <string>

#include "core/types/typeid.h"
#include "tests/core/livefixture.h"

namespace {

using R = CRealDataDlg;

// A control that is missing or has no window gives an empty rectangle, so the comparison fails
// instead of the test crashing.
CRect RectOf(CWnd& dlg, int id) {
    CWnd* w = dlg.GetDlgItem(id);
    return w && w->m_hWnd ? w->m_hWnd->rect : CRect();
}
FontSpec FontOf(CWnd& dlg, int id) {
    CWnd* w = dlg.GetDlgItem(id);
    return w ? w->GetFontSpec() : FontSpec();
}
std::string Caption(CWnd& dlg) {
    CString t;
    dlg.GetWindowText(t);
    return t.str();
}

// ---- layouts ---------------------------------------------------------------------------

struct LayoutCase {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    TypeId model;
    const char* caption;
    // May be shorter than the number of slots. The slots after its end must show no text.
    std::vector<const char*> labels;  // label slots from 0
    CRect value0, label0;
    CRect lastLamp;                   // the lamp with the highest slot it uses
    int lastLampSlot;                 // -1: no lamps and no lamp-row label
    CRect alarmLabel;
    // Picks one of two font sets: labels 25 x 10 with values 73 x 31, or labels 20 x 8 with values
    // 43 x 20.
    bool bLarge;
};

const LayoutCase kLayouts[] = {
    {"Single", TypeId::RB00, "单路表", {"测量值："}, {200, 200, 500, 280}, {100, 230, 200, 260}, {350, 305, 380, 335}, 3,
     {100, 300, 200, 330}, true},
    {"Dual", TypeId::RC00, "双路表", {"通道1：", "通道2："}, {200, 200, 500, 280}, {100, 230, 200, 260}, {350, 405, 380, 435}, 3,
     {100, 400, 200, 430}, true},
    {"Manual", TypeId::RH00, "手操器", {"给定值：", "阀位值："}, {200, 200, 500, 280}, {100, 230, 200, 260}, {350, 405, 380, 435},
     3, {100, 400, 200, 430}, true},
    {"SixtySegment", TypeId::RF01, "60段调节器", {"测量值：", "设定值："}, {200, 200, 500, 280}, {100, 230, 200, 260},
     {350, 405, 380, 435}, 3, {100, 400, 200, 430}, true},
    {"Regulator", TypeId::RD00, "DUZ调节器", {"测量值：", "设定值：", "阀位值："}, {200, 150, 500, 230}, {100, 180, 200, 210},
     {350, 455, 380, 485}, 3, {100, 450, 200, 480}, true},
    {"Volume", TypeId::LG20, "DUZ数字容积仪", {"液位：", "容积：", "质量："}, {200, 150, 500, 230}, {100, 180, 200, 210},
     {350, 455, 380, 485}, 3, {100, 450, 200, 480}, true},
    {"Flow", TypeId::LG00, "DUZ流量仪", {"温度：", "压力：", "流量：", "瞬时：", "瞬热：", "累积流量：", "累积热量：", "本次累积："},
     {200, 110, 500, 160}, {100, 125, 200, 145}, {250, 530, 280, 560}, 1, {100, 525, 200, 545}, false},
    {"Heat", TypeId::LG10, "DUZ热量仪", {"入温：", "出温：", "流量：", "瞬时：", "瞬热：", "累积流量：", "累积热量：", "本次累积："},
     {200, 110, 500, 160}, {100, 125, 200, 145}, {250, 530, 280, 560}, 1, {100, 525, 200, 545}, false},
    {"ThreeChannelFlow", TypeId::NW00, "三通道流量仪", {"流量：", "温度：", "压力：", "瞬时：", "瞬热：", "累积流量：", "累积热量："},
     {200, 110, 500, 160}, {100, 125, 200, 145}, {450, 530, 480, 560}, 5, {100, 525, 200, 545}, false},
    {"SimpleFlow", TypeId::NW60, "简易流量仪", {"流量：", "温度：", "压力：", "瞬时：", "瞬热：", "累积流量：", "累积热量："},
     {200, 110, 500, 160}, {100, 125, 200, 145}, {450, 530, 480, 560}, 5, {100, 525, 200, 545}, false},
    {"Trade", TypeId::GK00, "贸易结算仪", {"流量：", "温度：", "压力：", "瞬时：", "瞬热：", "累积流量：", "累积热量："},
     {200, 110, 500, 160}, {100, 125, 200, 145}, {450, 530, 480, 560}, 5, {100, 525, 200, 545}, false},
    {"Patrol", TypeId::LJ00, "DUZ巡检仪",
     {"通道1", "通道2：", "通道3：", "通道4：", "通道5：", "通道6：", "通道7：", "通道8：", "通道9", "通道10：", "通道11：",
      "通道12：", "通道13：", "通道14：", "通道15：", "通道16："},
     {200, 110, 350, 160}, {100, 125, 200, 145}, {410, 540, 440, 570}, 15, {100, 525, 200, 545}, false},
    {"Board", TypeId::XB00, "采集板卡",
     {"通道1：", "通道2：", "通道3：", "通道4：", "通道5：", "通道6：", "通道7：", "通道8：", "通道9：", "通道10：", "通道11：",
      "通道12："},
     {170, 110, 340, 160}, {100, 125, 170, 145}, {}, -1, {}, false},
    {"V32Board", TypeId::ZC00Acq, "V32采集板卡",
     {"通道1：", "通道2：", "通道3：", "通道4：", "通道5：", "通道6：", "通道7：", "通道8：", "通道9：", "通道10：", "通道11：",
      "通道12：", "通道13：", "通道14："},
     {170, 110, 340, 160}, {100, 125, 170, 145}, {}, -1, {}, false},
};

// GoogleTest calls this to print the parameter. Without it a failure would show the raw bytes of
// the struct. It must stay in the namespace of LayoutCase to be found.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutTable : public LiveDataTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTable, CaptionFontsAndPlacesFollowTheTypeAndLabelsWaitForTheFirstRefresh) {
    const LayoutCase& c = GetParam();
    // The type has to be set before Create, because the window picks its layout from the main
    // window's model index as it opens.
    main.m_nModelIndex = IndexOf(c.model);
    R dlg(&main);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(Caption(dlg), c.caption);
    EXPECT_EQ(RectOf(dlg, R::kValueIds[0]), c.value0);
    EXPECT_EQ(RectOf(dlg, R::kLabelIds[0]), c.label0);
    // The two board layouts have no lamps. Their slot is -1, which must not be used as an index.
    if (c.lastLampSlot >= 0) {
        EXPECT_EQ(RectOf(dlg, R::kLampIds[c.lastLampSlot]), c.lastLamp);
        EXPECT_EQ(RectOf(dlg, R::kAlarmLabelId), c.alarmLabel);
    }
    // Nothing shows before the poll refreshes the window.
    for (int k = 0; k < R::kSlots; ++k) EXPECT_EQ(Shows(dlg, R::kLabelIds[k]).str(), "");

    const FontSpec label = FontOf(dlg, R::kLabelIds[0]);
    const FontSpec value = FontOf(dlg, R::kValueIds[0]);
    EXPECT_EQ(label.face.str(), "Arial");
    EXPECT_EQ(value.face.str(), "Arial");
    EXPECT_EQ(label.height, c.bLarge ? 25 : 20);
    EXPECT_EQ(label.width, c.bLarge ? 10 : 8);
    EXPECT_EQ(label.weight, FW_NORMAL);
    EXPECT_EQ(value.height, c.bLarge ? 73 : 43);
    EXPECT_EQ(value.width, c.bLarge ? 31 : 20);
    // Values are bold and labels normal, in the same face.
    EXPECT_EQ(value.weight, FW_BOLD);
    // The lamps keep the template's font.
    EXPECT_EQ(FontOf(dlg, R::kLampIds[0]), FontOf(dlg, R::kOkCountId));

    // This copies the members to the controls, as a refresh would. The label texts were already
    // held by the dialog but not yet shown, which is why the loop above found them empty.
    dlg.UpdateData(FALSE);
    // For the dual meter, slots 0 and 1 show the two channel names and the slots from 2 on stay
    // empty.
    for (int k = 0; k < R::kSlots; ++k) {
        const std::string want = k < static_cast<int>(c.labels.size()) ? c.labels[static_cast<size_t>(k)] : "";
        EXPECT_EQ(Shows(dlg, R::kLabelIds[k]).str(), want) << "label slot " << k;
    }
    EXPECT_EQ(Shows(dlg, R::kAlarmLabelId).str(), c.lastLampSlot >= 0 ? "报警状态：" : "");
    dlg.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Types, LayoutTable, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LiveDataTest, SecondColumnsAndTheUnlabelledEighthFlowRowSitWhereTheirTypesPutThem) {
    struct Place {
        TypeId model;
        int id;
        CRect rect;
    };
    // Rows are 50 pixels apart. LJ00 and XB00 start their second column at slot 8 and ZC00Acq at
    // slot 7, level with slot 0. So value 13 of ZC00Acq is in the seventh row, at 110 + 6 * 50 =
    // 410. NW00 has a place for value 7 although only seven labels exist.
    const Place places[] = {
        {TypeId::LJ00, R::kLabelIds[8], {350, 125, 450, 145}}, {TypeId::LJ00, R::kValueIds[15], {450, 460, 600, 510}},
        {TypeId::LJ00, R::kLampIds[14], {410, 520, 440, 550}}, {TypeId::XB00, R::kLabelIds[11], {350, 275, 420, 295}},
        {TypeId::XB00, R::kValueIds[8], {420, 110, 590, 160}}, {TypeId::ZC00Acq, R::kLabelIds[7], {350, 125, 420, 145}},
        {TypeId::ZC00Acq, R::kValueIds[13], {420, 410, 590, 460}},
        {TypeId::NW00, R::kValueIds[7], {200, 460, 500, 510}},
        {TypeId::LG00, R::kValueIds[7], {200, 460, 500, 510}}, {TypeId::LG00, R::kLabelIds[7], {100, 475, 200, 495}},
    };
    for (const Place& p : places) {
        main.m_nModelIndex = IndexOf(p.model);
        R dlg(&main);
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(RectOf(dlg, p.id), p.rect) << "model " << IndexOf(p.model) << " control " << p.id;
        dlg.DestroyWindow();
    }
}

// Controls a layout leaves at their template places are empty, but they still paint: none may
// lie over a control the layout moved.
TEST_F(LiveDataTest, NoControlLeftInPlaceCoversOneTheLayoutMoved) {
    const R probe(&main);  // the window's template is registered with its first object
    const DlgTemplate* t = FindDlgTemplate(R::IDD);
    ASSERT_NE(t, nullptr);
    // All layouts are tried, since each moves a different set of controls and leaves a different
    // rest behind.
    for (const LayoutCase& c : kLayouts) {
        main.m_nModelIndex = IndexOf(c.model);
        R dlg(&main);
        ASSERT_TRUE(dlg.Create());
        std::vector<CRect> moved, kept;
        for (const DlgControl& ctl : t->controls) {
            if (ctl.id == IDC_STATIC) continue;  // the counter captions stay where they are
            const CRect now = RectOf(dlg, ctl.id);
            // The template's place in pixels, at two per unit. A control counts as kept when its
            // current rectangle equals this one, and as moved otherwise.
            const CRect was(ctl.x * 2, ctl.y * 2, (ctl.x + ctl.cx) * 2, (ctl.y + ctl.cy) * 2);
            (now == was ? kept : moved).push_back(now);
        }
        for (const CRect& a : moved)
            for (const CRect& b : kept) {
                // Two rectangles are apart when one ends where the other starts or before it.
                // Shared edges are allowed: in the Single layout the label ends at x = 200 and the
                // value starts there.
                const bool bApart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
                EXPECT_TRUE(bApart) << c.name << ": (" << a.left << "," << a.top << ") and (" << b.left << "," << b.top
                                    << ")";
            }
        dlg.DestroyWindow();
    }
}

// ---- types without a layout ------------------------------------------------------------

TEST_F(LiveDataTest, TypesWithoutALayoutShowTheBareTemplateAndTheirTicksSendNothing) {
    for (TypeId model : {TypeId::KM00, TypeId::RD01, TypeId::ZD00}) {
        SCOPED_TRACE(IndexOf(model));
        Select(model);
        ClearRequests();
        RunLive([&](CRealDataDlg& dlg) {
            EXPECT_EQ(Caption(dlg), "Dialog");
            EXPECT_EQ(Shows(dlg, R::kOkCountId).str(), "0");
            // Template places: the first value slot beside the first label.
            const DlgTemplate* t = FindDlgTemplate(R::IDD);
            ASSERT_NE(t, nullptr);
            for (const DlgControl& ctl : t->controls) {
                // Only the first value slot is checked, to show that nothing moved it from its
                // template place.
                if (ctl.id != R::kValueIds[0]) continue;
                EXPECT_EQ(RectOf(dlg, ctl.id), CRect(ctl.x * 2, ctl.y * 2, (ctl.x + ctl.cx) * 2, (ctl.y + ctl.cy) * 2));
            }
            // Requests recorded up to this point are dropped, so the check below covers the four
            // ticks alone.
            ClearRequests();
            for (int i = 0; i < 4; ++i) Tick();
            EXPECT_TRUE(Pdus().empty());
            EXPECT_EQ(Shows(dlg, R::kOkCountId).str(), "0");
            EXPECT_EQ(Shows(dlg, R::kFailCountId).str(), "0");
            for (int k = 0; k < R::kSlots; ++k) {
                EXPECT_EQ(Shows(dlg, R::kValueIds[k]).str(), "");
                EXPECT_EQ(Shows(dlg, R::kLampIds[k]).str(), "");
            }
        });
        // The checks sit inside the callback. If it never ran they would all be skipped and the
        // test would pass, so this confirms that it did.
        EXPECT_TRUE(m_bRan);
    }
}

// ---- life with the command ---------------------------------------------------------------

TEST_F(LiveDataTest, TimerOnePollsEveryHalfSecondOnlyWhileTheWindowIsOpen) {
    Select(TypeId::RB00);
    ClearRequests();
    // Six polling periods long, so a timer that was already running would have left requests.
    headless::Advance(3000);
    EXPECT_TRUE(Pdus().empty());  // nothing polls before the command

    RunLive([&](CRealDataDlg& dlg) {
        EXPECT_FALSE(main.IsWindowVisible());
        // A handle of 0 or more means port 0 is open. After the window closes it must be negative
        // again.
        EXPECT_GE(main.m_comm[0].m_hComm, 0);
        // One millisecond short of the period, so nothing has been counted yet. The next
        // millisecond completes 500 and gives the first poll, and 1500 more give three further
        // ones, 4 in all.
        headless::Advance(499);
        EXPECT_EQ(Shows(dlg, R::kOkCountId).str(), "0");
        headless::Advance(1);
        EXPECT_EQ(Shows(dlg, R::kOkCountId).str(), "1");
        headless::Advance(1500);
        EXPECT_EQ(Shows(dlg, R::kOkCountId).str(), "4");
        // Enter and Esc leave the window open.
        EXPECT_TRUE(headless::PressEnter(dlg));
        EXPECT_TRUE(headless::PressEsc(dlg));
        EXPECT_TRUE(dlg.IsWindowVisible());
        // The window must still be the modal one, not merely visible, after both keys.
        EXPECT_EQ(headless::Modal(), &dlg);
    });
    EXPECT_TRUE(m_bRan);
    EXPECT_EQ(headless::ForcedEnds(), 0);  // the close box ended it

    // Closed: the window is freed, the main window is back, port 0 is closed and the timer stopped.
    EXPECT_EQ(main.m_pRealDataDlg, nullptr);
    EXPECT_TRUE(main.IsWindowVisible());
    EXPECT_LT(main.m_comm[0].m_hComm, 0);
    // The requests of the run are cleared first. Ten periods then pass, and a timer left running
    // would show up in the list.
    ClearRequests();
    headless::Advance(5000);
    EXPECT_TRUE(Pdus().empty());

    // A second run starts with fresh counters.
    RunLive([&](CRealDataDlg& dlg) {
        EXPECT_EQ(Shows(dlg, R::kOkCountId).str(), "0");
        Tick();
        EXPECT_EQ(Shows(dlg, R::kOkCountId).str(), "1");
    });
    EXPECT_TRUE(m_bRan);
}

TEST_F(LiveDataTest, AStrayTickWithoutAWindowSendsNothing) {
    Select(TypeId::RB00);
    ClearRequests();
    // The handler is called directly, as if a timer message arrived while m_pRealDataDlg is null.
    // It must return without polling.
    main.OnTimer(1);
    EXPECT_TRUE(Pdus().empty());
}

// Timer 3, which nothing starts, sends the keep-alive and stops itself once it fails.
TEST_F(LiveDataTest, KeepAliveTimerStopsAtItsFirstFailure) {
    // No command has run in this test, so the port has to be opened by hand before the keep-alive
    // can go out.
    ASSERT_TRUE(main.m_comm[0].Open("COM1", 9600, 0, 0));
    std::atomic<int> answered{2};
    sim.SetHook(0x41, [&](const Pdu& pdu) -> std::optional<Pdu> {
        // The count is read before it is lowered, so the calls see 2, 1 and 0: two are echoed and
        // the third is refused.
        if (answered-- > 0) return pdu;  // the instrument echoes it
        return std::nullopt;             // exception 1
    });
    ClearRequests();
    main.SetTimer(3, 1000);
    // Six periods pass but only three requests are expected, two answered and one refused. More
    // would mean that the timer kept running or that the failed request was repeated.
    headless::Advance(6000);
    const Pdu keepAlive = {0x41, 0xFD, 0x00};
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{keepAlive, keepAlive, keepAlive}));
    // The hook refers to the local variable answered, so it is removed before that variable goes
    // out of scope.
    sim.SetHook(0x41, {});
}

}  // namespace
