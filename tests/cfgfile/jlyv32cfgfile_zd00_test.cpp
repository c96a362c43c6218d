// The configuration-file page on the ZD00 sheet: the golden file loaded into
// a fresh sheet and saved back byte for byte, the members it reaches (fixed
// fields, table texts, dotted addresses, output blocks, the V16 pages the
// sheet keeps for the type), saves refused before anything is written, and
// damaged files that change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "platform/headless.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"
#include "tests/support/sourcepath.h"
#include "tests/support/tempworkdir.h"

namespace {

using filetest::Slurp;
using filetest::Spit;

const std::string kGolden =
    (filetest::SourcePath(__FILE__).parent_path() / "golden" / "zd00" / "zd00.kvf").string();

class ZD00FileTest : public filetest::FamilyFileTest {
protected:
    ZD00FileTest() : FamilyFileTest("cfgfile_zd00") {}
    void SetUp() override {
        FamilyFileTest::SetUp();
        golden = Slurp(kGolden);
        ASSERT_FALSE(golden.empty());
    }
    static void Load(CSetCfgSheet& s, const std::string& bytes) {
        Spit("in.kvf", bytes);
        headless::ClearMessageBoxes();
        FileSheets::Load(s, "in.kvf");
    }
    std::string Save(CSetCfgSheet& s) {
        const std::string path = "out" + std::to_string(++m_saves) + ".kvf";
        headless::ClearMessageBoxes();
        FileSheets::Save(s, path.c_str());
        return std::filesystem::exists(path) ? Slurp(path) : std::string();
    }
    std::string Edited(const std::string& from, const std::string& to) const {
        std::string file = golden;
        const size_t at = file.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) file.replace(at, from.size(), to);
        return file;
    }

    std::string golden;
    int m_saves = 0;
};

TEST_F(ZD00FileTest, GoldenFileLoadsIntoAFreshSheetAndSavesByteForByte) {
    CSetCfgSheet& s = Open(TypeId::ZD00);
    Load(s, golden);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(Save(s), golden);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());

    EXPECT_EQ(s.m_jlyV32SysDlg.m_MachineName, "ZD00-炉温A");
    EXPECT_FLOAT_EQ(s.m_jlyV32SysDlg.m_ColdAdj, -1.5f);
    EXPECT_EQ(s.m_jlyV32ComCfgDlg.m_Baudrate, 7);
    EXPECT_EQ(s.m_jlyV32ComCfgDlg.m_Parity, 2);
    EXPECT_EQ(s.m_jlyV32ComCfgDlg.m_Stop_bits, 1);
    EXPECT_EQ(s.m_jlyV32ComCfgDlg.m_Data_order, 1);
    const CJlyV32NetCfgDlg& net = s.m_jlyV32NetCfgDlg;
    EXPECT_EQ(net.m_IP, 0xC0A80164u);
    EXPECT_EQ(net.m_DNS2, 0x72727272u);
    EXPECT_EQ(net.m_ToMail[1], std::string(31, 'a').c_str());
    EXPECT_EQ(net.m_ToMail[2], "值班室@example.cn");
    EXPECT_EQ(net.m_User, "记录仪user");
    const CJlyV32AoDlg& ao = s.m_jlyV32AoDlg;
    EXPECT_EQ(ao.m_Channel[13], 96);
    EXPECT_EQ(ao.m_Range[13], 24.0f);
    EXPECT_EQ(ao.m_b[0], 12.5f);
    const CJlyV16AiDlg& last = s.m_jlyV16AiDlg[7];
    EXPECT_EQ(last.m_ChanName[5], "AI-48-温度");
    EXPECT_FLOAT_EQ(last.m_AlmValue[5][3], 4837.0f);  // 48 % 4 = 0 decimals
    EXPECT_EQ(s.m_jlyV16AiDlg[0].m_ChanName[0], "ABCDEFGHIJKLM");
    EXPECT_EQ(s.m_jlyV16AiDlg[0].m_UnitName[0], "Nm3/h温");
}

// Saving cuts what its field cannot hold at a whole character, and the file loads back.
TEST_F(ZD00FileTest, LongTextsAreCutToTheirFieldsAtAWholeCharacter) {
    CSetCfgSheet& s = Open(TypeId::ZD00);
    Load(s, golden);
    s.m_jlyV32SysDlg.m_MachineName = "ABCDEFGHIJKL温度";  // 16 bytes: the character across 13 stays out
    s.m_jlyV32NetCfgDlg.m_ToMail[0] = CString(std::string(40, 'x').c_str());
    s.m_jlyV16AiDlg[1].m_UnitName[3] = "KPa/温度";
    const std::string saved = Save(s);
    EXPECT_NE(saved.find(std::string("MachineName=ABCDEFGHIJKL\0\0\n", 27)), std::string::npos);
    EXPECT_NE(saved.find("ToMail1=" + std::string(31, 'x') + std::string(1, '\0') + "\n"), std::string::npos);
    EXPECT_NE(saved.find(std::string("UnitName[8]=KPa/温\0\0\n", 21)), std::string::npos);
    CSetCfgSheet& t = Open(TypeId::ZD00);
    Load(t, saved);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(t.m_jlyV32SysDlg.m_MachineName, "ABCDEFGHIJKL");
    EXPECT_EQ(t.m_jlyV16AiDlg[1].m_UnitName[3], "KPa/温");
    EXPECT_EQ(Save(t), saved);
}

// What the reader would refuse is refused by the save first, naming the field; nothing is written.
TEST_F(ZD00FileTest, SavesRefuseWhatTheFileCouldNotCarry) {
    // A serial list with nothing chosen goes out as an empty field, which loads back as nothing
    // chosen: such a file saves again as it was.
    CSetCfgSheet& fresh = Open(TypeId::ZD00);
    const std::string unchosen = Save(fresh);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_NE(unchosen.find(std::string("\nBaudrate=\0\0\0\0\0\0\0\nData_bits=\0\0\nParity=", 38)), std::string::npos);
    CSetCfgSheet& unchosenAgain = Open(TypeId::ZD00);
    Load(unchosenAgain, golden);
    Load(unchosenAgain, unchosen);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(unchosenAgain.m_jlyV32ComCfgDlg.m_Baudrate, -1);
    EXPECT_EQ(Save(unchosenAgain), unchosen);

    // A serial code no table holds, as a read leaves it, goes out as an empty field and loads
    // back as that code where a member holds it, as nothing chosen where none does (and saves
    // again as it was); one that no register holds is refused.
    CSetCfgSheet& com = Open(TypeId::ZD00);
    Load(com, golden);
    com.m_jlyV32ComCfgDlg.m_Baudrate = 9;
    com.m_jlyV32ComCfgDlg.m_Data_bits = 4;
    const std::string kept = Save(com);
    EXPECT_EQ(kept, Edited(std::string("Baudrate=115200\0\nData_bits=8\0", 29),
                           std::string("Baudrate=\0\0\0\0\0\0\0\nData_bits=\0\0", 29)));
    Load(com, kept);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(com.m_jlyV32ComCfgDlg.m_Baudrate, 9);
    EXPECT_EQ(com.m_jlyV32ComCfgDlg.m_Data_bits, 4);
    CSetCfgSheet& other = Open(TypeId::ZD00);
    Load(other, golden);
    Load(other, kept);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(other.m_jlyV32ComCfgDlg.m_Baudrate, -1);
    EXPECT_EQ(other.m_jlyV32ComCfgDlg.m_Data_bits, -1);
    EXPECT_EQ(other.m_jlyV32ComCfgDlg.m_Parity, 2);
    EXPECT_EQ(Save(other), kept);
    com.m_jlyV32ComCfgDlg.m_Stop_bits = 256;
    EXPECT_EQ(Save(com), "");
    ASSERT_EQ(headless::MessageBoxTexts().size(), 1u);
    EXPECT_NE(headless::MessageBoxTexts()[0].Find("停止位超出范围(0～255)"), -1)
        << headless::MessageBoxTexts()[0].GetString();

    // A decimals code no list holds, as a read leaves it, is carried (its values unscaled); a
    // range that is no number cannot be.
    CSetCfgSheet& s = Open(TypeId::ZD00);
    Load(s, golden);
    s.m_jlyV16AiDlg[2].m_point[1] = 7;
    const std::string seven = Save(s);
    EXPECT_NE(seven.find("\nRange_point=7\n"), std::string::npos);
    CSetCfgSheet& back = Open(TypeId::ZD00);
    Load(back, seven);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(back.m_jlyV16AiDlg[2].m_point[1], 7);
    EXPECT_FLOAT_EQ(back.m_jlyV16AiDlg[2].m_Range[1], std::round(s.m_jlyV16AiDlg[2].m_Range[1]));
    s.m_jlyV16AiDlg[2].m_Range[1] = std::nanf("");
    EXPECT_EQ(Save(s), "");
    EXPECT_EQ(headless::MessageBoxTexts().size(), 1u);
}

TEST_F(ZD00FileTest, DamagedFilesChangeNothing) {
    std::vector<std::pair<std::string, std::string>> bad = {
        {"cut inside the outputs", golden.substr(0, golden.find("[Ao 16]"))},
        {"cut in the last channel", golden.substr(0, golden.find("\nk=", golden.find("[Channel 48]")) + 1)},
        {"header", Edited("[QTVZD00 Config]", "[QTVXD00 Config]")},
        {"IP octet", Edited("IP=192.168.1.100", "IP=192.168.1.256")},
        {"DNS octet", Edited("DNS1=8.8.8.8", "DNS1=8.-1.8.8")},
        {"neutral output block", Edited("[Ao 17]\nChannel=-1", "[Ao 17]\nChannel=300")},
        {"output count", Edited("[Ao 18]\nChannel=-1\nType=-1\nRange_point=1", "[Ao 18]\nChannel=-1\nType=-1\nRange_point=9")},
        {"fixed field short", Edited(std::string("Data_bits=8\0\n", 13), "Data_bits=\n")},
        {"filter", Edited("FilterK=6\n", "FilterK=256\n")},
    };
    CSetCfgSheet& s = Open(TypeId::ZD00);
    Load(s, golden);
    const std::string before = Save(s);
    ASSERT_EQ(before, golden);
    for (const auto& [what, bytes] : bad) {
        SCOPED_TRACE(what);
        Load(s, bytes);
        EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"文件格式有误！"});
        EXPECT_EQ(Save(s), before);
    }
    // A table text padded with blanks is the entry it names; one no entry holds selects nothing
    // (-1), never another code.
    Load(s, Edited(std::string("Baudrate=115200\0", 16), "Baudrate=9600   "));
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(s.m_jlyV32ComCfgDlg.m_Baudrate, 3);
    Load(s, Edited(std::string("Parity=EVEN\0", 12), "Parity=MARK "));
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(s.m_jlyV32ComCfgDlg.m_Parity, -1);
    // A field one byte short takes the line feed as its last byte: no entry.
    Load(s, Edited(std::string("Data_bits=8\0\n", 13), "Data_bits=8\n"));
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(s.m_jlyV32ComCfgDlg.m_Data_bits, -1);
    EXPECT_EQ(s.m_jlyV32ComCfgDlg.m_Parity, 2);
}

}  // namespace
