/*
 * Keeps the typed float beside the rounded integer member, keyed by the member's address, so that
 * a control can show again exactly what was entered. Take records and rounds; Shown tests that
 * record against the member's present value.
 */
#include "pages/common/shownrecord.h"

#include "core/numcodec.h"
#include "platform/dataexchange.h"
#include "platform/ddx.h"

float CShownRecord::Shown(const int& member, float scale) const {
    const auto it = m_typed.find(&member);
    // With scale 10, a typed 1.26 stores 13 and shows as 1.26; if the member later becomes 20, the
    // record no longer matches and 2.0 shows.
    if (it != m_typed.end() && numcodec::RoundToInt(it->second * scale) == member) return it->second;
    return static_cast<float>(member) / scale;
}

void CShownRecord::Take(int& member, float scale, float typed) {
    m_typed[&member] = typed;
    member = numcodec::RoundToInt(typed * scale);
}

float CShownRecord::Shown(const int& member, float scale, Rounding round) const {
    const auto it = m_typed.find(&member);
    if (it != m_typed.end() && round(it->second) == member) return it->second;
    return static_cast<float>(member) / scale;
}

void CShownRecord::Take(int& member, float typed, Rounding round) {
    m_typed[&member] = typed;
    member = round(typed);
}

CString CShownRecord::HeadingText() const {
    return m_headingFormat ? CString::Formatted(m_headingFormat, m_shown + 1) : CString();
}

void CShownRecord::ShowHeading(CDataExchange* pDX) const {
    if (m_headingCtrl) ShowHeading(pDX, m_headingCtrl, HeadingText());
}

void CShownRecord::ShowHeading(CDataExchange* pDX, int ctrl, const CString& text) {
    if (pDX->m_bSaveAndValidate) return;
    // DDX_Text takes a reference it may write to, so it gets a copy.
    CString shown = text;
    DDX_Text(pDX, ctrl, shown);
}
