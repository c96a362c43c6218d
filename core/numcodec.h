// Numbers and texts as registers and files carry them: powers of ten, scaled integers,
// rounding, byte orders of 16- and 32-bit values, IPv4 addresses, GBK texts cut at whole
// characters. Pages, files, calibration and the link all convert through here.
#pragma once

#include <span>

#include "platform/cstring.h"
#include "platform/textcodec.h"
#include "platform/types.h"

namespace numcodec {

// Decimal counts a scaled value can carry.
constexpr int kMaxDecimals = 6;
// 10^n for n 0..kMaxDecimals.
constexpr float kPow10[kMaxDecimals + 1] = {1.0f, 10.0f, 100.0f, 1000.0f, 10000.0f, 100000.0f, 1000000.0f};

// Float to int: nearest, halves away from zero; NaN gives 0, out of range the limit.
int RoundToInt(float value);
// value x 10^n rounded to nearest (saturated); n outside 1..maxN leaves the value unscaled.
int ScaleFloat(float value, int n, int maxN = kMaxDecimals);
// value / 10^n for n 0..maxN; any other n gives the value unscaled.
float Unscale(int value, int n, int maxN = kMaxDecimals);
// value x 10^n (n 1..6; otherwise unscaled) rounded to nearest, when the result is finite and
// fits an int; false (out untouched) when it does not.
bool ScaledInt(float value, int n, int& out);
// An integer and a decimal count for a display of five positions (one more decimal with
// extra), so that value / 10^decimals shows x. NaN gives 0 with 0 decimals.
void SelfScaled(float x, int& value, int& decimals, bool extra);
// The decimal count and scaled integer a file's self-scaled pair carries for x: the count by
// the size of the value as it reads back after rounding (SelfScaled with one more digit; a value
// whose integer rounds to 0 as a zero), so that what is written reads back as a value written the
// same way. False when x cannot be written (not finite, or too large for an int).
bool FixedSelfScaled(float x, int& decimals, int& value);

// 32-bit value between host order and two registers, low-order word first: out = in[1],
// in[0], in[3], in[2]. in and out may be the same bytes.
BYTE* SwapWordBytes(const void* in, void* out);
// 32-bit value between host order and big-endian order.
BYTE* ReverseBytes4(const void* in, void* out);

// Integers at fixed byte orders: the Get forms read signed values, the Put forms write the low
// 16 or all 32 bits of value.
short GetBE16(const BYTE* in);
short GetLE16(const BYTE* in);
int GetLE32(const BYTE* in);
void PutBE16(BYTE* out, int value);
void PutBE32(BYTE* out, int value);
void PutLE32(BYTE* out, int value);

// IPv4 address and its four octets, first octet in the high byte (127.0.0.1 is 0x7F000001):
// the order a register pair, a settings file and the address control hold it in. Packing takes
// the low 8 bits of each octet.
DWORD PackIpv4FirstHigh(std::span<const int, 4> octets);
void UnpackIpv4FirstHigh(DWORD address, std::span<int, 4> octets);

// Bytes of text that fit a width without splitting a double-byte character, and the text cut
// to at most maxBytes at the last whole character that fits.
using platform::CutGbk;
using platform::WholeCharsWithin;

}  // namespace numcodec
