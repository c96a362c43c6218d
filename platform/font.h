// A font description; setting it on a window copies it into the model.
#pragma once

#include "platform/constants.h"
#include "platform/wndstate.h"

class CFont {
public:
    CFont() = default;

    // Cell height and average width in pixels (0: default), weight FW_*, face name.
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName);
    // Size in tenths of a point, at 96 pixels per inch.
    BOOL CreatePointFont(int pointSize, LPCTSTR faceName);
    BOOL DeleteObject();

    bool IsCreated() const { return m_created; }
    const FontSpec& Spec() const { return m_spec; }

private:
    FontSpec m_spec;
    bool m_created = false;
};
