// Points, sizes and rectangles in pixels.
#pragma once

// Plain coordinate structs and the classes that add arithmetic to them. The left and top edges
// belong to a rectangle, the right and bottom edges do not, so a width is right - left with
// nothing added: (8, 30, 208, 130) is 200 by 100 and holds (207, 129) but not (208, 130).
struct POINT {
    int x = 0;
    int y = 0;
};
struct SIZE {
    int cx = 0;
    int cy = 0;
};
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int px, int py) { x = px; y = py; }
    friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
};

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int w, int h) { cx = w; cy = h; }
    friend bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
};

class CRect : public RECT {
public:
    CRect() = default;
    CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    CRect(const RECT& r) : RECT(r) {}
    CRect(CPoint pt, CSize sz) : CRect(pt.x, pt.y, pt.x + sz.cx, pt.y + sz.cy) {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CPoint TopLeft() const { return CPoint(left, top); }
    CSize Size() const { return CSize(Width(), Height()); }
    // Reversed edges count as empty too; Width and Height are negative for them.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    // Keeps the size: (8, 30, 208, 130) moved to (0, 0) is offset by -8 and -30 and becomes (0, 0,
    // 200, 100).
    void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    // The pointer refers to this object, so it must not outlive it.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
    friend bool operator==(const CRect& a, const CRect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};
