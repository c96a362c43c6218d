// An address line of a file loaded over what a page read: the page's next write sends the
// file's address, and the page holds nothing of its read for the address any more.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/sheetfilesim.h"

namespace {

const std::string kGoldenDir = filetest::GoldenDir(__FILE__, "recorder");

struct AddressCase {
    const char* name;
    TypeId model;
    const char* version;
    const char* golden;  // a file of the type, its address line replaced
    uint16_t reg;        // the address's two registers, first octet in the high byte of the first
    CRegPage* (*page)(CSetCfgSheet&);
    std::vector<const int*> (*members)(CSetCfgSheet&);  // what carries the address on the page
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

const AddressCase kCases[] = {
    {"ZD00_network", TypeId::ZD00, "V5.00", "../zd00/zd00.kvf", 131,
     [](CSetCfgSheet& s) -> CRegPage* { return &s.m_jlyV32NetCfgDlg; },
     [](CSetCfgSheet& s) { return std::vector<const int*>{reinterpret_cast<const int*>(&s.m_jlyV32NetCfgDlg.m_IP)}; }},
    {"XD00_system", TypeId::XD00, "V2.17", "xd00_v217.kvf", 7,
     [](CSetCfgSheet& s) -> CRegPage* { return &s.m_dlgJlyV16Sys; },
     [](CSetCfgSheet& s) {
         const int* o = s.m_dlgJlyV16Sys.m_IPAddr;
         return std::vector<const int*>{o, o + 1, o + 2, o + 3};
     }},
};

class AddressLoad : public SheetFileSimTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(AddressLoad, LoadedAddressIsSentAndNoLongerTheRead) {
    const AddressCase& c = GetParam();
    UseType(c.model, c.version);
    sim.SetRegs(c.reg, {0xC0A8, 0x0114});
    CSetCfgSheet& sheet = Open();
    CRegPage* page = c.page(sheet);
    for (const auto& [p, boxes] : ReadEveryPage({page})) EXPECT_TRUE(boxes.empty()) << boxes[0].str();

    std::string file = filetest::Slurp(kGoldenDir + c.golden);
    const size_t at = file.find("\nIP=");
    ASSERT_NE(at, std::string::npos);
    file.replace(at, file.find('\n', at + 1) - at, "\nIP=10.1.2.254");
    LoadFile(file);
    ASSERT_TRUE(Boxes().empty()) << Boxes()[0].str();
    for (const int* m : c.members(sheet)) {
        long long raw = 0;
        EXPECT_FALSE(page->Snapshot().AsRead(*m, raw));
    }

    for (const auto& [p, boxes] : WriteEveryPage({page})) EXPECT_EQ(boxes, std::vector<CString>{"写入成功"});
    EXPECT_EQ(sim.GetReg(c.reg), 0x0A01);
    EXPECT_EQ(sim.GetReg(c.reg + 1), 0x02FE);
}

INSTANTIATE_TEST_SUITE_P(Pages, AddressLoad, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
