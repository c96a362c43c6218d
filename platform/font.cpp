/*
 * Keeps the height, width, weight and face of a font request in a FontSpec and ignores the other
 * arguments.
 */
#include "platform/font.h"

BOOL CFont::CreateFont(int height, int width, int, int, int weight, BYTE, BYTE, BYTE, BYTE, BYTE, BYTE, BYTE, BYTE,
                       LPCTSTR faceName) {
    m_spec.face = faceName ? faceName : "";
    m_spec.height = height < 0 ? -height : height;
    m_spec.width = width;
    m_spec.weight = weight == FW_DONTCARE ? FW_NORMAL : weight;
    m_created = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName) {
    // Adding 360, half of 720, rounds to the nearest pixel: 110 gives 10920 / 720 = 15.
    return CreateFont((pointSize * 96 + 360) / 720, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                      faceName);
}

BOOL CFont::DeleteObject() {
    BOOL was = m_created ? TRUE : FALSE;
    m_spec = FontSpec();
    m_created = false;
    return was;
}
