// The simulator checked with raw bytes: framing, the register functions, exceptions, hooks and
// every fault, on the pseudo-terminal and on TCP, on the virtual clock of the headless backend
// and on threads in real time.
#include "tests/sim/instrumentsim.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>

#include <cstring>
#include <filesystem>

#include "platform/headless.h"
#include "tests/sim/simclient.h"

using sim::Fault;
using sim::InstrumentSim;
using simtest::Bytes;
using simtest::Mbap;
using simtest::RawPort;
using simtest::RawTcp;

namespace {

// Takes a frame from the address byte up to the last data byte and returns it with its CRC
// appended. The RTU tests build both their requests and their expected replies with it, so the CRC
// itself has to be pinned by literal bytes, as SimCrc does.
Bytes Rtu(Bytes b) { return InstrumentSim::WithCrc(std::move(b)); }

// The expected values are written out rather than computed, so an error in the algorithm cannot
// hide behind a matching error in the test. Empty input gives 0xFFFF, the start value with nothing
// folded in.
TEST(SimCrc, KnownFrames) {
    struct Case { Bytes data; uint16_t crc; };
    const Case cases[] = {
        {{'1', '2', '3', '4', '5', '6', '7', '8', '9'}, 0x4B37},   // CRC-16/MODBUS check value
        {{0x01, 0x03, 0x00, 0x00, 0x00, 0x01}, 0x0A84},           // wire: 84 0A
        {{0x01, 0x03, 0x00, 0x00, 0x00, 0x0A}, 0xCDC5},           // wire: C5 CD
        {{0x11, 0x03, 0x00, 0x6B, 0x00, 0x03}, 0x8776},           // wire: 76 87
        {{}, 0xFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InstrumentSim::Crc16(c.data.data(), c.data.size()), c.crc);
    }
    // Fixes the byte order on the wire: the CRC 0x0A84 goes out as 84 0A, low byte first. If
    // WithCrc swapped the two, the later tests would swap their expected replies along with it.
    EXPECT_EQ(Rtu({0x01, 0x03, 0x00, 0x00, 0x00, 0x01}), (Bytes{0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x84, 0x0A}));
}

// Building a simulator for a model is enough to fill its id registers; no set call comes before
// the read. Where a model has two id registers, as 31 and 45 do, both must hold the same value.
TEST(SimModel, IdRegistersHoldTheTypesId) {
    struct Case { int model; uint16_t reg; uint16_t value; };
    const Case cases[] = {
        {4, 29, 0x002E},    // LED regulator, low byte carries the id
        {13, 29, 0x0041},
        {0, 0, 0x001D},     // simple regulator
        {24, 39, 0x0051},   // LCD
        {31, 50, 0x0060},   // acquisition board: its pages' register
        {31, 29, 0x0060},   // and the live-data register
        {32, 0, 0x0062},    // recorder
        {45, 0, InstrumentSim::ModelIdValue(45)},   // flow recorder: its recorder pages' register
        {45, 39, InstrumentSim::ModelIdValue(45)},  // and its flow pages'
        {53, 39, 0x02B5},   // rail-mount: the whole register
        {54, 39, 0x02C9},
        {55, 39, 0x02E7},
    };
    for (const auto& c : cases) {
        InstrumentSim s(c.model);
        EXPECT_EQ(s.GetReg(c.reg), c.value) << "model " << c.model << " register " << c.reg;
    }
    // The second byte of the pair is the one found in the id register above: model 13 gives 40 41
    // here and 0x0041 in register 29.
    EXPECT_EQ(InstrumentSim::ModelIdBytes(13), (std::pair<uint8_t, uint8_t>{0x40, 0x41}));
    EXPECT_EQ(InstrumentSim::ModelIdBytes(58), (std::pair<uint8_t, uint8_t>{0x90, 0x90}));
}

// Compares the single registers as well as the round trip. SetFloat followed by GetFloat would
// agree even if both had the words swapped, while 1.5f (0x3FC00000) must put 0x0000 in register
// 100 and 0x3FC0 in 101.
TEST(SimRegisters, FloatIsLowWordFirstAndU32HighWordFirst) {
    InstrumentSim s;
    s.SetFloat(100, 1.5f);          // 0x3FC00000
    EXPECT_EQ(s.GetRegs(100, 2), (std::vector<uint16_t>{0x0000, 0x3FC0}));
    s.SetFloat(102, -123.456f);     // 0xC2F6E979
    EXPECT_EQ(s.GetRegs(102, 2), (std::vector<uint16_t>{0xE979, 0xC2F6}));
    EXPECT_EQ(s.GetFloat(102), -123.456f);
    s.SetU32(104, 0x12345678u);
    EXPECT_EQ(s.GetRegs(104, 2), (std::vector<uint16_t>{0x1234, 0x5678}));
    EXPECT_EQ(s.GetU32(104), 0x12345678u);
}

// The PDU-level behaviour, independent of the link.
TEST(SimPdu, RegisterFunctionsAndExceptions) {
    InstrumentSim s;
    s.SetRegs(10, {0x0102, 0x0304, 0xA0B0});
    // Makes registers 200 to 204 (0xC8 to 0xCC) a hole. The read of three registers from 0xC6
    // touches it with its last one, 200, and must still be refused as a whole.
    s.SetHeld(200, 5, false);
    // A refusal is the function code with its top bit set, then one exception code: 0x03 becomes
    // 0x83 and 0x10 becomes 0x90. In these cases 1 means an unsupported function, 2 an address
    // outside the held registers and 3 a malformed count or length.
    struct Case { const char* what; Bytes pdu; Bytes reply; };
    const Case cases[] = {
        {"read 3", {0x03, 0x00, 0x0A, 0x00, 0x03}, {0x03, 0x06, 0x01, 0x02, 0x03, 0x04, 0xA0, 0xB0}},
        {"read last register", {0x03, 0xFF, 0xFF, 0x00, 0x01}, {0x03, 0x02, 0x00, 0x00}},
        {"read past the end", {0x03, 0xFF, 0xFF, 0x00, 0x02}, {0x83, 0x02}},
        {"read count 0", {0x03, 0x00, 0x00, 0x00, 0x00}, {0x83, 0x03}},
        {"read count 126", {0x03, 0x00, 0x00, 0x00, 0x7E}, {0x83, 0x03}},
        {"read count 125", {0x03, 0x01, 0x00, 0x00, 0x7D}, {}},   // length checked below
        {"read touching a hole", {0x03, 0x00, 0xC6, 0x00, 0x03}, {0x83, 0x02}},
        {"read short request", {0x03, 0x00, 0x00, 0x00}, {0x83, 0x03}},
        {"write 2", {0x10, 0x00, 0x14, 0x00, 0x02, 0x04, 0xBE, 0xEF, 0x12, 0x34}, {0x10, 0x00, 0x14, 0x00, 0x02}},
        {"write byte count wrong", {0x10, 0x00, 0x14, 0x00, 0x02, 0x03, 0xBE, 0xEF, 0x12}, {0x90, 0x03}},
        {"write data missing", {0x10, 0x00, 0x14, 0x00, 0x02, 0x04, 0xBE, 0xEF}, {0x90, 0x03}},
        {"write into a hole", {0x10, 0x00, 0xCB, 0x00, 0x02, 0x04, 0, 1, 0, 2}, {0x90, 0x02}},
        {"maker function without hook", {0x41, 0x00}, {0xC1, 0x01}},
        {"unknown function", {0x06, 0x00, 0x01, 0x00, 0x03}, {0x86, 0x01}},
    };
    for (const auto& c : cases) {
        Bytes r = s.HandlePdu(c.pdu);
        // An empty expected reply marks the one case that is checked by length: function code and
        // byte count, then 125 registers of two bytes, 250 in all. 125 is the largest count that
        // is served; 126 gets exception 3.
        if (c.reply.empty()) {
            EXPECT_EQ(r.size(), 2u + 250u) << c.what;
        } else {
            EXPECT_EQ(r, c.reply) << c.what;
        }
    }
    EXPECT_EQ(s.GetRegs(20, 2), (std::vector<uint16_t>{0xBEEF, 0x1234}));
    EXPECT_EQ(s.GetReg(0xCB), 0) << "a refused write changes nothing";
    EXPECT_EQ(s.GetReg(0xCA), 0) << "a refused write changes nothing";
}

// A select register switches the window it heads between items; a nested bank keeps its items
// per item of its parent (alarm levels per channel).
TEST(SimPdu, SelectBanksSwitchTheirWindow) {
    InstrumentSim s;
    // The last argument is the number of items, so 0 to 5 can be selected and a write of 6 to
    // register 14 gets exception 3.
    s.AddSelectBank(14, 20, 6);        // channels: select 14, window 15..34
    // The window is 36 to 41. Naming 14 as the parent gives every channel four levels of its own,
    // so what register 36 shows depends on both select registers.
    s.AddSelectBank(35, 6, 4, 14);     // alarm levels of the channel selected in 14
    // Fills items that are not selected yet. Item 0 is still shown, so the first step must read 0
    // from register 15 and not 0x2222. The trailing 2 in the next call is the parent item, here
    // channel 2.
    s.SetItemReg(14, 2, 15, 0x2222);
    s.SetItemReg(35, 3, 36, 0x0203, 2);
    struct Step { const char* what; Bytes pdu; Bytes reply; };
    // The steps are one sequence and not separate cases: each runs on the selection left by those
    // before it, so reordering them changes the expected replies. The combined write has to apply
    // its registers in ascending order: 4 goes to the select register 14 first, and 0xABCD then
    // lands in register 15 of item 4 instead of item 2.
    const Step steps[] = {
        {"item 0 shown first", {0x03, 0x00, 0x0F, 0x00, 0x01}, {0x03, 0x02, 0x00, 0x00}},
        {"select channel 2", {0x10, 0x00, 0x0E, 0x00, 0x01, 0x02, 0x00, 0x02}, {0x10, 0x00, 0x0E, 0x00, 0x01}},
        {"window shows channel 2", {0x03, 0x00, 0x0F, 0x00, 0x01}, {0x03, 0x02, 0x22, 0x22}},
        {"select level 3", {0x10, 0x00, 0x23, 0x00, 0x01, 0x02, 0x00, 0x03}, {0x10, 0x00, 0x23, 0x00, 0x01}},
        {"level 3 of channel 2", {0x03, 0x00, 0x24, 0x00, 0x01}, {0x03, 0x02, 0x02, 0x03}},
        {"item beyond the bank refused", {0x10, 0x00, 0x0E, 0x00, 0x01, 0x02, 0x00, 0x06}, {0x90, 0x03}},
        {"selection kept after a refusal", {0x03, 0x00, 0x0E, 0x00, 0x02}, {0x03, 0x04, 0x00, 0x02, 0x22, 0x22}},
        {"combined write stores item 4", {0x10, 0x00, 0x0E, 0x00, 0x02, 0x04, 0x00, 0x04, 0xAB, 0xCD},
         {0x10, 0x00, 0x0E, 0x00, 0x02}},
        {"level 3 of channel 4 is its own", {0x03, 0x00, 0x24, 0x00, 0x01}, {0x03, 0x02, 0x00, 0x00}},
    };
    for (const auto& st : steps) EXPECT_EQ(s.HandlePdu(st.pdu), st.reply) << st.what;
    EXPECT_EQ(s.GetItemReg(14, 4, 15), 0xABCD);
    EXPECT_EQ(s.GetItemReg(14, 2, 15), 0x2222) << "item 2 untouched by the write of item 4";
    EXPECT_EQ(s.SelectedItem(14), 4);
    // Item 1 is not the selected one, so this reaches stored values without moving the selection;
    // register 15 still shows item 4 afterwards.
    s.SetItemFloat(14, 1, 24, 2.5f);
    EXPECT_EQ(s.GetItemFloat(14, 1, 24), 2.5f);
    EXPECT_EQ(s.GetReg(15), 0xABCD) << "plain access reaches the selected item";
}

// A hook sees the PDU before the built-in handling does. The bytes it returns are the reply, and
// nullopt passes the request on to the usual code, so a hook can take over a single register of a
// function the simulator also serves itself.
TEST(SimPdu, HooksAnswerOrFallBack) {
    InstrumentSim s;
    Bytes seen;
    s.SetHook(0x41, [&](const Bytes& pdu) -> std::optional<Bytes> {
        seen = pdu;
        return Bytes{0x41, 0xFE, 0x2E, 0x2E};
    });
    s.SetHook(0x03, [&](const Bytes& pdu) -> std::optional<Bytes> {
        // Byte 2 of a read PDU is the low byte of the start register, so a read from 0x0063 is
        // answered here and the read of register 1 falls through to the stored 7.
        if (pdu[2] == 0x63) return Bytes{0x03, 0x02, 0xAB, 0xCD};
        return std::nullopt;   // everything else as usual
    });
    s.SetReg(1, 7);
    EXPECT_EQ(s.HandlePdu({0x41, 0xFE}), (Bytes{0x41, 0xFE, 0x2E, 0x2E}));
    EXPECT_EQ(seen, (Bytes{0x41, 0xFE}));
    EXPECT_EQ(s.HandlePdu({0x03, 0x00, 0x63, 0x00, 0x01}), (Bytes{0x03, 0x02, 0xAB, 0xCD}));
    EXPECT_EQ(s.HandlePdu({0x03, 0x00, 0x01, 0x00, 0x01}), (Bytes{0x03, 0x02, 0x00, 0x07}));
    // A null hook removes the earlier one, and function 0x41 is unknown again: exception 1.
    s.SetHook(0x41, nullptr);
    EXPECT_EQ(s.HandlePdu({0x41, 0xFE}), (Bytes{0xC1, 0x01}));
}

// Runs a simulator behind a pseudo-terminal with a raw client on its other end. The headless
// backend is installed before the link is started, so that the waits in these tests pass on its
// virtual clock. A failed ASSERT here keeps the test body from running with a null port.
class SimPty : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Install();
        path = s.StartPty();
        ASSERT_FALSE(path.empty());
        port = std::make_unique<RawPort>(path);
        ASSERT_TRUE(port->ok());
    }
    // Model 4 at address 1: register 29 reads 0x002E, the known value many of these tests ask for.
    // The simulator is declared before the port and so is destroyed after it, which closes the
    // client's end first.
    InstrumentSim s{4, 1};
    std::string path;
    std::unique_ptr<RawPort> port;
};

TEST_F(SimPty, ReadWriteAndReadBack) {
    s.SetRegs(0, {0x1234, 0x0005});
    // The second argument is the reply length to wait for: address, function, byte count, four
    // data bytes and two CRC bytes make 9.
    EXPECT_EQ(port->Exchange(Rtu({0x01, 0x03, 0x00, 0x00, 0x00, 0x02}), 9),
              Rtu({0x01, 0x03, 0x04, 0x12, 0x34, 0x00, 0x05}));
    // Writes the words 0x0000 and 0x3FC0 to registers 64 and 65, which is 1.5 with the low word
    // first, and so ties the float layout to the bytes a client sends.
    EXPECT_EQ(port->Exchange(Rtu({0x01, 0x10, 0x00, 0x40, 0x00, 0x02, 0x04, 0x00, 0x00, 0x3F, 0xC0}), 8),
              Rtu({0x01, 0x10, 0x00, 0x40, 0x00, 0x02}));
    EXPECT_EQ(s.GetFloat(0x40), 1.5f);
    EXPECT_EQ(port->Exchange(Rtu({0x01, 0x03, 0x00, 0x1D, 0x00, 0x01}), 7),
              Rtu({0x01, 0x03, 0x02, 0x00, 0x2E}));
    // The log holds the raw frames in order.
    auto log = s.Requests();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], Rtu({0x01, 0x03, 0x00, 0x00, 0x00, 0x02}));
    EXPECT_EQ(log[1][1], 0x10);
    EXPECT_EQ(log[2], Rtu({0x01, 0x03, 0x00, 0x1D, 0x00, 0x01}));
}

// The first piece stops after the high byte of the start register, before the byte count that
// tells how long the write is. The simulator has to keep the three bytes and go on collecting;
// handling them as a frame of their own would lose the request.
TEST_F(SimPty, RequestInSeveralPiecesIsOneFrame) {
    Bytes req = Rtu({0x01, 0x10, 0x00, 0x08, 0x00, 0x01, 0x02, 0x00, 0x2A});
    port->Send(Bytes(req.begin(), req.begin() + 3));
    port->Send(Bytes(req.begin() + 3, req.end()));
    EXPECT_EQ(port->Read(8), Rtu({0x01, 0x10, 0x00, 0x08, 0x00, 0x01}));
    EXPECT_EQ(s.GetReg(8), 42);
}

// The simulator cannot work out the length of function 0x42, so the end of the request shows only
// in the line going quiet. The hook returns the PDU size to prove nothing was cut off: function,
// 0xFF and seven bytes are 9, without address and CRC.
TEST_F(SimPty, MakerFunctionFramedBySilence) {
    s.SetHook(0x42, [](const Bytes& pdu) -> std::optional<Bytes> {
        return Bytes{0x42, pdu[1], static_cast<uint8_t>(pdu.size())};
    });
    EXPECT_EQ(port->Exchange(Rtu({0x01, 0x42, 0xFF, 1, 2, 3, 4, 5, 6, 7}), 7), Rtu({0x01, 0x42, 0xFF, 9}));
}

TEST_F(SimPty, UnansweredRequests) {
    s.SetAddress(7);
    struct Case { const char* what; Bytes frame; };
    Bytes corrupt = Rtu({0x07, 0x03, 0x00, 0x00, 0x00, 0x01});
    // Changed after the CRC was appended, so the check fails although the address matches.
    corrupt[3] ^= 0x01;
    const Case cases[] = {
        {"other address", Rtu({0x01, 0x03, 0x00, 0x00, 0x00, 0x01})},
        {"corrupted byte", corrupt},
        {"broadcast write", Rtu({0x00, 0x10, 0x00, 0x05, 0x00, 0x01, 0x02, 0x00, 0x63})},
    };
    for (const auto& c : cases) {
        // Asks for 16 bytes, more than a reply here would have, so the wait runs its full 150 ms
        // and any stray byte would show up.
        EXPECT_TRUE(port->Exchange(c.frame, 16, 150).empty()) << c.what;
    }
    EXPECT_EQ(s.GetReg(5), 0x63) << "a broadcast write is carried out";
    EXPECT_EQ(s.RequestCount(), 3u) << "unanswered frames are logged too";
    // A normal request after the three silent ones shows that none of them left bytes behind that
    // would spoil the next frame. It also reads back the 0x63 stored by the broadcast.
    EXPECT_EQ(port->Exchange(Rtu({0x07, 0x03, 0x00, 0x05, 0x00, 0x01}), 7), Rtu({0x07, 0x03, 0x02, 0x00, 0x63}));
}

TEST_F(SimPty, Exceptions) {
    // Register 300 is 0x012C in the request below.
    s.SetHeld(300, 10, false);
    EXPECT_EQ(port->Exchange(Rtu({0x01, 0x03, 0x01, 0x2C, 0x00, 0x01}), 5), Rtu({0x01, 0x83, 0x02}));
    EXPECT_EQ(port->Exchange(Rtu({0x01, 0x41, 0x00}), 5), Rtu({0x01, 0xC1, 0x01}));
}

// Each fault on a read of register 29 (model 4: 00 2E).
TEST_F(SimPty, Faults) {
    const Bytes req = Rtu({0x01, 0x03, 0x00, 0x1D, 0x00, 0x01});
    const Bytes good = Rtu({0x01, 0x03, 0x02, 0x00, 0x2E});
    Bytes badCrc = good;
    // Flips one CRC byte and leaves the rest of the reply correct, so a client can reject it for
    // its checksum alone.
    badCrc.back() ^= 0xFF;
    // The number after the fault's kind depends on that kind: bytes to keep for kTruncate, the
    // code for kException, milliseconds for kDelay, the number of pieces for kSplit, whose second
    // number is the gap between them. The replies with a wrong address or function carry a CRC
    // that fits the changed bytes, so they are valid frames apart from that one field.
    struct Case { const char* what; Fault fault; Bytes reply; };
    const Case cases[] = {
        {"silence", {Fault::kSilence}, {}},
        {"truncate to 2", {Fault::kTruncate, 2}, Bytes(good.begin(), good.begin() + 2)},
        {"truncate to 5", {Fault::kTruncate, 5}, Bytes(good.begin(), good.begin() + 5)},
        {"bad crc", {Fault::kBadCrc}, badCrc},
        {"exception 4", {Fault::kException, 4}, Rtu({0x01, 0x83, 0x04})},
        {"delay", {Fault::kDelay, 120}, good},
        {"split in 3", {Fault::kSplit, 3, 30}, good},
        {"wrong address", {Fault::kWrongAddress}, Rtu({0x02, 0x03, 0x02, 0x00, 0x2E})},
        {"wrong function", {Fault::kWrongFunction}, Rtu({0x01, 0x04, 0x02, 0x00, 0x2E})},
        {"transaction id has no meaning on RTU", {Fault::kWrongTransaction}, good},
    };
    for (const auto& c : cases) {
        s.InjectFault(c.fault);
        // 250 ms outlasts the slowest case, the delay of 120 ms, and asking for 16 bytes also
        // catches anything sent after the expected reply.
        EXPECT_EQ(port->Exchange(req, 16, 250), c.reply) << c.what;
        // Nothing of the faulty reply may still be queued, or it would be read as the start of the
        // next one.
        ASSERT_TRUE(s.WaitOutputDrained());
        // One-shot: the next exchange is clean.
        EXPECT_EQ(port->Exchange(req, good.size()), good) << "after " << c.what;
    }
}

TEST_F(SimPty, PersistentFilteredAndSkippedFaults) {
    const Bytes read = Rtu({0x01, 0x03, 0x00, 0x1D, 0x00, 0x01});
    const Bytes write = Rtu({0x01, 0x10, 0x00, 0x08, 0x00, 0x01, 0x02, 0x00, 0x2A});
    // The filter and the skip count work together: the first write passes and uses up the skip,
    // the read passes because its function is not 0x10, and the writes after that get exception 6.
    // The count of -1 keeps the fault active until ClearFaults.
    Fault f{Fault::kException, 6};
    f.function = 0x10;
    f.skip = 1;
    s.InjectFault(f, -1);
    EXPECT_EQ(port->Exchange(write, 8), Rtu({0x01, 0x10, 0x00, 0x08, 0x00, 0x01})) << "skipped";
    EXPECT_EQ(port->Exchange(read, 7), Rtu({0x01, 0x03, 0x02, 0x00, 0x2E})) << "other function";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(port->Exchange(write, 8), Rtu({0x01, 0x90, 0x06})) << i;
    s.ClearFaults();
    EXPECT_EQ(port->Exchange(write, 8), Rtu({0x01, 0x10, 0x00, 0x08, 0x00, 0x01}));
}

TEST_F(SimPty, LateReplyWaitsForReleaseAndLandsBeforeTheNextOne) {
    const Bytes req = Rtu({0x01, 0x03, 0x00, 0x1D, 0x00, 0x01});
    const Bytes good = Rtu({0x01, 0x03, 0x02, 0x00, 0x2E});
    // Without a time the reply is held until ReleaseLate is called.
    s.InjectFault({Fault::kLate});
    EXPECT_TRUE(port->Exchange(req, 7, 200).empty()) << "the client gives up";
    // Changing the register tells the two replies apart. The held one was made when its request
    // came in and must still carry 0x002E, while the second request reads 0x0001.
    s.SetReg(29, 0x0001);
    EXPECT_EQ(port->Exchange(req, 7), Rtu({0x01, 0x03, 0x02, 0x00, 0x01})) << "served meanwhile";
    s.ReleaseLate();
    ASSERT_TRUE(s.WaitOutputDrained());
    EXPECT_EQ(port->Read(7), good) << "the stale reply arrives unasked";
}

TEST_F(SimPty, LateReplyOnATimer) {
    s.InjectFault({Fault::kLate, 150});
    const uint64_t start = headless::Now();
    port->Send(Rtu({0x01, 0x03, 0x00, 0x1D, 0x00, 0x01}));
    // Waiting for the output also lets the virtual time pass, so the clock has moved by exactly
    // the 150 ms of the fault before the client reads anything.
    ASSERT_TRUE(s.WaitOutputDrained());
    EXPECT_EQ(headless::Now() - start, 150u);
    EXPECT_EQ(port->Read(7), Rtu({0x01, 0x03, 0x02, 0x00, 0x2E}));
}

// What the simulator does later it does at its virtual time: the whole reply is there exactly
// when its delay, its last piece, or the silence that ends a frame of no known length is due.
TEST_F(SimPty, TimedRepliesComeAtTheirVirtualTime) {
    s.SetHook(0x42, [](const Bytes& pdu) -> std::optional<Bytes> { return Bytes{0x42, pdu[1]}; });
    const Bytes read = Rtu({0x01, 0x03, 0x00, 0x1D, 0x00, 0x01});
    const Bytes good = Rtu({0x01, 0x03, 0x02, 0x00, 0x2E});
    // ms is the virtual time from sending the request to having the whole reply. Three pieces 30
    // ms apart have two gaps, hence 60; the 15 of the maker function is the silence that ends its
    // request.
    struct Case { const char* what; Fault fault; Bytes request, reply; uint64_t ms; };
    const Case cases[] = {
        {"at once", {}, read, good, 0},
        {"delay", {Fault::kDelay, 120}, read, good, 120},
        {"split in 3", {Fault::kSplit, 3, 30}, read, good, 60},
        {"late on a timer", {Fault::kLate, 700}, read, good, 700},
        {"maker function", {}, Rtu({0x01, 0x42, 0x07}), Rtu({0x01, 0x42, 0x07}), 15},
    };
    for (const auto& c : cases) {
        // A default Fault has the kind kNone; those cases run without any fault injected.
        if (c.fault.kind != Fault::kNone) s.InjectFault(c.fault);
        const uint64_t start = headless::Now();
        // The 5000 ms are only an upper limit. The exchange ends once the full reply is in,
        // otherwise the exact comparison of the elapsed time below would fail.
        EXPECT_EQ(port->Exchange(c.request, c.reply.size(), 5000), c.reply) << c.what;
        EXPECT_EQ(headless::Now() - start, c.ms) << c.what;
    }
}

// Outside the headless backend (real windows, the tesmora-sim program), or when told to, the
// simulator serves on threads of its own in real time.
TEST(SimThreads, ServeInRealTimeWhenToldTo) {
    // Reads the system's monotonic clock in milliseconds, independent of headless::Now(), so that
    // real and virtual time can be measured side by side.
    auto realMs = [] {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
    };
    headless::Install();
    InstrumentSim s;
    // Comes before either link is started, so that the pseudo-terminal and the TCP listener are
    // both served in real time.
    s.KeepRealTime();
    RawPort port(s.StartPty());
    ASSERT_TRUE(port.ok());
    const std::string ip = s.StartTcpAnyLoopback();
    ASSERT_FALSE(ip.empty());
    RawTcp client(ip, 502);
    ASSERT_TRUE(client.ok());
    const Bytes read = Rtu({0x01, 0x03, 0x00, 0x1D, 0x00, 0x01});
    s.InjectFault({Fault::kDelay, 2});
    const uint64_t virtualStart = headless::Now();
    const long long start = realMs();
    EXPECT_EQ(port.Exchange(read, 7, 5000), Rtu({0x01, 0x03, 0x02, 0x00, 0x2E}));
    // Only a lower bound can be checked here: threads in real time may run late by any amount,
    // unlike the exact times of the virtual clock.
    EXPECT_GE(realMs() - start, 2);
    EXPECT_GE(headless::Now() - virtualStart, 2u) << "the clock follows a wait on a peer it does not know";
    EXPECT_EQ(client.Exchange(Mbap(5, 1, {0x03, 0x00, 0x1D, 0x00, 0x01}), 11, 5000), Mbap(5, 1, {0x03, 0x02, 0x00, 0x2E}));
}

TEST(SimPtyLink, LinkComPointsAtThePtyUntilStop) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("simlink" + std::to_string(::getpid()));
    headless::Install();
    InstrumentSim s;
    EXPECT_FALSE(s.LinkCom(1, dir.string())) << "no pty yet";
    std::string path = s.StartPty();
    ASSERT_TRUE(s.LinkCom(3, dir.string()));
    fs::path link = dir / "dev" / "COM3";
    EXPECT_EQ(fs::read_symlink(link).string(), path);
    {
        // The inner block closes the client's port before the simulator is stopped.
        RawPort port(link.string());
        ASSERT_TRUE(port.ok());
        EXPECT_EQ(port.Exchange(Rtu({0x01, 0x03, 0x00, 0x1D, 0x00, 0x01}), 7), Rtu({0x01, 0x03, 0x02, 0x00, 0x2E}));
    }
    s.Stop();
    // symlink_status looks at the link itself. A check that follows links would also report
    // nothing for a link left dangling after its pseudo-terminal had gone.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(link)));
    fs::remove_all(dir);
}

// Each pass opens the port and closes it again at the end of the loop body. The simulator has to
// outlast a client hanging up and serve the next one on the same path.
TEST(SimPtyLink, ClientReopensBetweenExchanges) {
    headless::Install();
    InstrumentSim s;
    std::string path = s.StartPty();
    for (int i = 0; i < 3; ++i) {
        RawPort port(path);
        ASSERT_TRUE(port.ok());
        EXPECT_EQ(port.Exchange(Rtu({0x01, 0x03, 0x00, 0x1D, 0x00, 0x01}), 7), Rtu({0x01, 0x03, 0x02, 0x00, 0x2E})) << i;
    }
}

// The TCP counterpart of SimPty: a simulator listening on a loopback address with one client
// already connected. StartTcpAnyLoopback chooses the address while the port stays 502, so a test
// needs the returned ip to open further connections.
class SimTcp : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Install();
        ip = s.StartTcpAnyLoopback();
        ASSERT_FALSE(ip.empty());
        ASSERT_EQ(s.TcpPort(), 502);
        client = std::make_unique<RawTcp>(ip, 502);
        ASSERT_TRUE(client->ok());
    }
    // Model 24 with unit id 1: register 39 (0x27) reads 0x0051, the value most of these tests
    // expect. It is declared before the client and therefore destroyed after it.
    InstrumentSim s{24, 1};
    std::string ip;
    std::unique_ptr<RawTcp> client;
};

TEST_F(SimTcp, ReadWriteEchoTransactionAndUnit) {
    s.SetAddress(9);
    s.SetFloat(0x30, 2.0f);   // 0x40000000
    // Mbap takes the transaction id, the unit and the PDU, and puts a header of 7 bytes in front.
    // With the 6 bytes of this reply PDU that makes the 13 to wait for; there is no CRC on TCP.
    EXPECT_EQ(client->Exchange(Mbap(0x0102, 9, {0x03, 0x00, 0x30, 0x00, 0x02}), 13),
              Mbap(0x0102, 9, {0x03, 0x04, 0x00, 0x00, 0x40, 0x00}));
    EXPECT_EQ(client->Exchange(Mbap(0xFFFF, 9, {0x10, 0x00, 0x05, 0x00, 0x01, 0x02, 0x12, 0x34}), 12),
              Mbap(0xFFFF, 9, {0x10, 0x00, 0x05, 0x00, 0x01}));
    EXPECT_EQ(s.GetReg(5), 0x1234);
    EXPECT_EQ(client->Exchange(Mbap(3, 9, {0x03, 0x00, 0x27, 0x00, 0x01}), 11),
              Mbap(3, 9, {0x03, 0x02, 0x00, 0x51}));
    EXPECT_EQ(s.LastRequest(), Mbap(3, 9, {0x03, 0x00, 0x27, 0x00, 0x01}));
}

TEST_F(SimTcp, UnansweredRequests) {
    Bytes wrongProtocol = Mbap(1, 1, {0x03, 0x00, 0x00, 0x00, 0x01});
    // Byte 3 is the low byte of the protocol id, which must be 0 for Modbus. The unit is the right
    // one here, so the protocol id alone has to cause the silence.
    wrongProtocol[3] = 1;
    EXPECT_TRUE(client->Exchange(Mbap(1, 2, {0x03, 0x00, 0x00, 0x00, 0x01}), 16, 150).empty()) << "other unit";
    EXPECT_TRUE(client->Exchange(wrongProtocol, 16, 150).empty()) << "protocol id 1";
    // Two requests in one segment are two transactions.
    Bytes two = Mbap(5, 1, {0x03, 0x00, 0x27, 0x00, 0x01});
    Bytes second = Mbap(6, 1, {0x03, 0x00, 0x27, 0x00, 0x01});
    // Joins both requests into one send. The simulator must cut them apart by the length in the
    // header and answer both in order, each with its own transaction id. Using the same client
    // also shows that the ignored requests did not end the connection.
    two.insert(two.end(), second.begin(), second.end());
    Bytes r1 = Mbap(5, 1, {0x03, 0x02, 0x00, 0x51}), r2 = Mbap(6, 1, {0x03, 0x02, 0x00, 0x51});
    Bytes both = r1;
    both.insert(both.end(), r2.begin(), r2.end());
    EXPECT_EQ(client->Exchange(two, both.size()), both);
}

TEST_F(SimTcp, Faults) {
    const Bytes req = Mbap(7, 1, {0x03, 0x00, 0x27, 0x00, 0x01});
    const Bytes good = Mbap(7, 1, {0x03, 0x02, 0x00, 0x51});
    // Truncation counts from the start of the header, so 9 bytes are the 7 of the header and the
    // first two of the PDU. The transaction fault raises the id by one, from 7 to 8.
    struct Case { const char* what; Fault fault; Bytes reply; };
    const Case cases[] = {
        {"silence", {Fault::kSilence}, {}},
        {"truncate to 9", {Fault::kTruncate, 9}, Bytes(good.begin(), good.begin() + 9)},
        {"crc has no meaning on TCP", {Fault::kBadCrc}, good},
        {"exception 2", {Fault::kException, 2}, Mbap(7, 1, {0x83, 0x02})},
        {"delay", {Fault::kDelay, 100}, good},
        {"wrong unit", {Fault::kWrongAddress}, Mbap(7, 2, {0x03, 0x02, 0x00, 0x51})},
        {"wrong function", {Fault::kWrongFunction}, Mbap(7, 1, {0x04, 0x02, 0x00, 0x51})},
        {"wrong transaction", {Fault::kWrongTransaction}, Mbap(8, 1, {0x03, 0x02, 0x00, 0x51})},
    };
    for (const auto& c : cases) {
        s.InjectFault(c.fault);
        // Asks for more than the 11 bytes of a good reply, so extra bytes would be noticed.
        EXPECT_EQ(client->Exchange(req, 32, 250), c.reply) << c.what;
        ASSERT_TRUE(s.WaitOutputDrained());
        EXPECT_EQ(client->Exchange(req, good.size()), good) << "after " << c.what;
    }
}

TEST_F(SimTcp, SplitReplyArrivesInSeparateSegments) {
    const Bytes good = Mbap(1, 1, {0x03, 0x02, 0x00, 0x51});
    // The gap of 300 ms keeps the pieces from being merged into one receive; the read of the rest
    // waits up to 1000 ms and so covers it.
    s.InjectFault({Fault::kSplit, 2, 300});
    client->Send(Mbap(1, 1, {0x03, 0x00, 0x27, 0x00, 0x01}));
    Bytes first = client->RecvOnce();
    ASSERT_FALSE(first.empty());
    EXPECT_LT(first.size(), good.size()) << "the first segment carries only part of the reply";
    Bytes rest = client->Read(good.size() - first.size(), 1000);
    first.insert(first.end(), rest.begin(), rest.end());
    EXPECT_EQ(first, good);
}

TEST_F(SimTcp, LateReplyBecomesStaleBytes) {
    s.InjectFault({Fault::kLate});
    EXPECT_TRUE(client->Exchange(Mbap(1, 1, {0x03, 0x00, 0x27, 0x00, 0x01}), 11, 150).empty());
    s.ReleaseLate();
    ASSERT_TRUE(s.WaitOutputDrained());
    // The late reply still carries transaction id 1 from its own request, which is how a client
    // can tell it from the answer to a newer one.
    EXPECT_EQ(client->Read(11), Mbap(1, 1, {0x03, 0x02, 0x00, 0x51}));
}

TEST_F(SimTcp, SeveralClientsAndDroppedConnections) {
    RawTcp other(ip, 502);
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(other.Exchange(Mbap(1, 1, {0x03, 0x00, 0x27, 0x00, 0x01}), 11), Mbap(1, 1, {0x03, 0x02, 0x00, 0x51}));
    EXPECT_EQ(client->Exchange(Mbap(2, 1, {0x03, 0x00, 0x27, 0x00, 0x01}), 11), Mbap(2, 1, {0x03, 0x02, 0x00, 0x51}));
    s.DropTcpClients();
    // An empty result is expected here because the connection was closed, not because the
    // simulator kept silent; the new connection below is served at once.
    EXPECT_TRUE(client->Read(1, 500).empty()) << "the dropped client sees the connection end";
    RawTcp again(ip, 502);
    ASSERT_TRUE(again.ok()) << "the listener stays";
    EXPECT_EQ(again.Exchange(Mbap(3, 1, {0x03, 0x00, 0x27, 0x00, 0x01}), 11), Mbap(3, 1, {0x03, 0x02, 0x00, 0x51}));
}

TEST(SimTcpLink, AddressInUseAndStop) {
    headless::Install();
    InstrumentSim a, b;
    std::string ip = a.StartTcpAnyLoopback();
    ASSERT_FALSE(ip.empty());
    // The failed start must leave b usable: the same call succeeds at the end, once a.Stop() has
    // given up the address.
    EXPECT_FALSE(b.StartTcp(ip, 502)) << "one listener per address";
    a.Stop();
    EXPECT_FALSE(RawTcp(ip, 502).ok()) << "stopped: refused";
    EXPECT_TRUE(b.StartTcp(ip, 502));
}

}  // namespace
