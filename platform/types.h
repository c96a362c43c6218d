// Basic integer and text types of the dialog framework, with the sizes the
// instrument protocol and stored files rely on.
#pragma once

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using ULONGLONG = std::uint64_t;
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

using COLORREF = DWORD;
inline constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r | (g << 8) | (static_cast<DWORD>(b) << 16));
}
inline constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
inline constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
inline constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// A native window is a node of the window model; a handle is a non-owning pointer to it.
struct WndState;
using HWND = WndState*;
// An icon is an image of the icon store (platform/icon.h); the cursor a drag shows is one too.
struct IconImage;
using HICON = const IconImage*;
using HCURSOR = HICON;
// A device context is the CDC object painting on a window (platform/dc.h).
class CDC;
using HDC = CDC*;
using INT_PTR = std::intptr_t;
