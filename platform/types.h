// Basic integer and text types of the dialog framework, with the sizes the
// instrument protocol and stored files rely on.
#pragma once

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using BOOL = int;
using LONG = std::int32_t;
using TCHAR = char;
using LPCTSTR = const char*;
using LPTSTR = char*;
using LPCSTR = const char*;
using LPSTR = char*;
using UINT_PTR = std::uintptr_t;
using LRESULT = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define _T(x) x

inline constexpr BYTE LOBYTE(WORD w) { return static_cast<BYTE>(w & 0xFF); }
inline constexpr BYTE HIBYTE(WORD w) { return static_cast<BYTE>((w >> 8) & 0xFF); }
inline constexpr WORD LOWORD(DWORD d) { return static_cast<WORD>(d & 0xFFFF); }
inline constexpr WORD HIWORD(DWORD d) { return static_cast<WORD>((d >> 16) & 0xFFFF); }
inline constexpr WORD MAKEWORD(BYTE lo, BYTE hi) { return static_cast<WORD>(lo | (hi << 8)); }
