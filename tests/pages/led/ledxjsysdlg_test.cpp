// The patrol meters' system pages against the simulator: registers 30 to
// 41 on every type, and on the LJ40 registers 86 and 87 in a second block.
// The requests of a read and a write, values through registers and
// controls, a failure of either block, the checks that stop a write, the
// model check, and the GL02's fixed alarm memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/led/ledxj4sysdlg.h"
#include "pages/led/ledxjsysdlg.h"
#include "tests/pages/led/patrolfixture.h"

namespace {

using namespace patrol;

// Registers 30..41: Loc, address, baud, alarm printing, timed printing, display time, alarm
// mode, alarm memory, and the two cold-junction floats.
Regs SysImage(uint16_t loc, uint16_t addr, uint16_t baud, uint16_t prtalm, uint16_t prttime, uint16_t chantime,
              uint16_t almmode, uint16_t almrec, const Regs& coldb, const Regs& coldk) {
    return {loc, addr, baud, prtalm, prttime, chantime, almmode, almrec, coldb[0], coldb[1], coldk[0], coldk[1]};
}

const Regs kImage = SysImage(1234, 300, 3, 1, 600, 5, 2, 1, F(-1.25f), F(0.998f));
// Codes no list holds, 16-bit numbers at their top, float bit patterns of every kind.
const Regs kOdd = SysImage(65535, 256, 7, 200, 65535, 255, 9, 3, {0x0001, 0x7FC0}, {0xCCCD, 0x3DCC});

class PatrolSysPage : public PatrolPageTest {
protected:
    void Use(TypeId model, CRegPage& page) {
        UseModel(model);
        Show(page);
        ClearAll();
    }
    // The LJ40's registers 30..41 as its page writes them: 35 and 37 are 0.
    static Regs Xj4Written(Regs r) {
        r[5] = 0;
        r[7] = 0;
        return r;
    }

    CLedXjSysDlg sys;
    CLedXJ4SysDlg sys4;
};

TEST_F(PatrolSysPage, ReadShowsTheBlockAndWriteSendsItBack) {
    for (TypeId model : {TypeId::LJ00, TypeId::LJ02}) {
        SCOPED_TRACE(IndexOf(model));
        if (model == TypeId::LJ02) {
            // The page keeps its window; only the type differs.
            UseModel(model);
            ClearAll();
        } else {
            Use(model, sys);
        }
        sim.SetRegs(30, kImage);
        Read(sys);
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29), ReadPdu(30, 12)}));
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(Text(sys, 1211), "1234");
        EXPECT_EQ(Text(sys, 1208), "300");
        EXPECT_EQ(Selection(sys, 1207), 3);
        EXPECT_EQ(Selection(sys, 1206), 1);
        EXPECT_EQ(Text(sys, 1205), "600");
        EXPECT_EQ(Text(sys, 1108), "5");
        EXPECT_EQ(Selection(sys, 1209), 2);
        EXPECT_EQ(Selection(sys, 1210), 1);
        EXPECT_EQ(Text(sys, 1109), "-1.25");
        EXPECT_EQ(Text(sys, 1110), "0.998");

        sim.SetRegs(30, Regs(12, 0));
        ClearAll();
        Write(sys);
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29), WritePdu(30, kImage)}));
        EXPECT_EQ(Boxes(), Texts({"写入成功"}));
    }
}

TEST_F(PatrolSysPage, Lj40ReadsItsComputationUnitAndWritesDisplayTimeAndMemoryAsZero) {
    Use(TypeId::LJ40, sys4);
    sim.SetRegs(30, kImage);
    sim.SetRegs(86, {4, 2});
    Read(sys4);
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29), ReadPdu(30, 12), ReadPdu(86, 2)}));
    EXPECT_EQ(Text(sys4, 1211), "1234");
    EXPECT_EQ(Selection(sys4, 1209), -1);  // the LJ40 has two alarm modes: code 2 chooses none
    EXPECT_EQ(Selection(sys4, 1210), 4);
    EXPECT_EQ(Selection(sys4, 1568), 2);
    EXPECT_EQ(sys4.m_almmode, 2);

    sim.SetRegs(30, Regs(12, 0));
    sim.SetRegs(86, {0, 0});
    ClearAll();
    Write(sys4);
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29), WritePdu(30, Xj4Written(kImage)), WritePdu(86, {4, 2})}));
    EXPECT_EQ(Boxes(), Texts({"写入成功"}));
}

TEST_F(PatrolSysPage, ReadThenWriteLeavesTheInstrumentUnchanged) {
    Use(TypeId::LJ00, sys);
    sim.SetRegs(30, kOdd);
    Read(sys);
    EXPECT_EQ(Selection(sys, 1207), -1);
    sim.SetRegs(30, Regs(12, 0));
    Write(sys);
    EXPECT_EQ(Boxes(), Texts({"写入成功"}));
    EXPECT_EQ(sim.GetRegs(30, 12), kOdd);
}

TEST_F(PatrolSysPage, Lj40ReadThenWriteLeavesTheInstrumentUnchangedButItsTwoUnusedRegisters) {
    Use(TypeId::LJ40, sys4);
    sim.SetRegs(30, kOdd);
    sim.SetRegs(86, {6, 200});
    Read(sys4);
    sim.SetRegs(30, Regs(12, 0));
    sim.SetRegs(86, {0, 0});
    Write(sys4);
    EXPECT_EQ(Boxes(), Texts({"写入成功"}));
    EXPECT_EQ(sim.GetRegs(30, 12), Xj4Written(kOdd));
    EXPECT_EQ(sim.GetRegs(86, 2), (Regs{6, 200}));
}

// A failed second block ends the read without showing anything; the first block's members
// keep what came.
TEST_F(PatrolSysPage, Lj40FailureOfEitherBlockEndsTheHandler) {
    Use(TypeId::LJ40, sys4);
    sim.SetRegs(30, kImage);
    sim.InjectFault({sim::Fault::kWrongAddress, 0, 50, 3, 2});
    Read(sys4);
    EXPECT_EQ(Boxes(), Texts({"接收数据错误"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29), ReadPdu(30, 12), ReadPdu(86, 2)}));
    EXPECT_EQ(sys4.m_loc, 1234);
    EXPECT_EQ(Text(sys4, 1211), "0");

    // A failed first block: the second is not read.
    ClearAll();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1});
    Read(sys4);
    EXPECT_EQ(Boxes(), Texts({"CRC校验错"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29), ReadPdu(30, 12)}));

    // Writing: a failed first block sends nothing more and shows no success.
    sys4.m_baud = 1;
    sys4.m_prtalm = sys4.m_almmode = sys4.m_caltype = sys4.m_calpoint = 0;
    sys4.UpdateData(FALSE);
    ClearAll();
    sim.InjectFault({sim::Fault::kException, 2, 50, 0x10, 0});
    Write(sys4);
    EXPECT_EQ(Boxes(), Texts({"仪表返回异常码2"}));
    ASSERT_EQ(Pdus().size(), 2u);

    // A failed second block: no success.
    ClearAll();
    sim.InjectFault({sim::Fault::kWrongFunction, 0, 50, 0x10, 1});
    Write(sys4);
    EXPECT_EQ(Boxes(), Texts({"接收数据错误"}));
    EXPECT_EQ(Pdus().size(), 3u);
}

TEST_F(PatrolSysPage, FailedReadLeavesTheControlsAsTheyWere) {
    Use(TypeId::GL02, sys);
    sim.SetRegs(30, kImage);
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1});
    Read(sys);
    EXPECT_EQ(Boxes(), Texts({"CRC校验错"}));
    EXPECT_EQ(Text(sys, 1211), "0");
    EXPECT_EQ(Selection(sys, 1207), -1);
}

TEST_F(PatrolSysPage, WriteRefusesWhatTheRegistersCannotHold) {
    Use(TypeId::LJ00, sys);
    struct Case {
        int ctrl;
        const char* text;
        const char* message;
    };
    // Before any read the first unchosen list stops the write.
    Write(sys);
    EXPECT_EQ(Boxes(), Texts({"请选择波特率"}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29)}));

    sim.SetRegs(30, kImage);
    Read(sys);
    const std::vector<Case> cases = {
        {1211, "65536", "Loc超出范围(0～65535)"},         {1208, "-1", "设备号超出范围(0～65535)"},
        {1205, "70000", "定时打印超出范围(0～65535)"},    {1108, "256", "通道显示时间超出范围(0～255)"},
        {1109, "1,5", "请输入一个数字。"},                {1211, "x", "请输入一个整数。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sys.UpdateData(FALSE);
        ASSERT_TRUE(headless::Type(sys, c.ctrl, c.text));
        ClearAll();
        Write(sys);
        EXPECT_EQ(Boxes(), Texts({c.message}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29)}));
        // The member was left or is refused again: back to the read values.
        sys.m_loc = 1234;
        sys.m_addr = 300;
        sys.m_prttime = 600;
        sys.m_chantime = 5;
        sys.m_coldb = -1.25f;
    }
}

TEST_F(PatrolSysPage, OtherInstrumentTypeGetsItsMismatchTextAndNothingElse) {
    Use(TypeId::LJ40, sys4);
    sim.SetRegs(30, kImage);
    sim.SetReg(29, 0);
    Read(sys4);
    Write(sys4);
    const CString text = TypeRowOf(TypeId::LJ40).mismatch;
    EXPECT_EQ(Boxes(), (std::vector<CString>{text, text}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29), ModelCheckPdu(29)}));
    EXPECT_EQ(Text(sys4, 1211), "0");
}

// The GL02 keeps its alarm memory on: the list is disabled and shows "打开" from the start,
// the member takes it at the next write, and a read shows the instrument's value there.
TEST_F(PatrolSysPage, Gl02AlarmMemoryIsFixedOn) {
    Use(TypeId::GL02, sys);
    EXPECT_FALSE(sys.GetDlgItem(1210)->IsWindowEnabled());
    EXPECT_EQ(Selection(sys, 1210), 1);
    EXPECT_EQ(sys.m_almrec, -1);
}

TEST_F(PatrolSysPage, Gl02WriteAfterOpeningSendsAlarmMemoryOn) {
    Use(TypeId::GL02, sys);
    headless::Pick(sys, 1207, 3);
    headless::Pick(sys, 1206, 0);
    headless::Pick(sys, 1209, 2);
    Write(sys);
    EXPECT_EQ(Boxes(), Texts({"写入成功"}));
    EXPECT_EQ(sim.GetReg(37), 1);
    EXPECT_EQ(sys.m_almrec, 1);
    sim.SetReg(37, 0);
    Read(sys);
    EXPECT_EQ(Selection(sys, 1210), 0);
    EXPECT_FALSE(sys.GetDlgItem(1210)->IsWindowEnabled());
}

TEST_F(PatrolSysPage, OtherTypesLeaveAlarmMemoryFree) {
    Use(TypeId::LJ02, sys);
    EXPECT_TRUE(sys.GetDlgItem(1210)->IsWindowEnabled());
    EXPECT_EQ(Selection(sys, 1210), -1);
}

}  // namespace
