// The record of a group (a loop, a channel) that a page's controls show
// when the page keeps one record per group and shows one at a time. The page
// describes the fields of every record and gives a field its control only
// for the record shown, so that binding the description binds exactly that
// record's members:
//
//   b.Word(reg, r.integralTime, nullptr, label, m_shown.Ctrl(kIntegralTimeId, loop));
//
// Switching the group shown is then: take the controls (UpdateData(TRUE)),
// change the index, show (UpdateData(FALSE)); no copy of the record stands
// between the controls and it.
//
// A member kept in other units than the control shows (tenths shown as
// units, see CRegField::InUnits) keeps here what the operator typed, so that
// the control shows it again while the member holds what it rounded to.
//
// The heading over the controls names the record shown ("回路2" over the
// second loop): the page declares its control and format once, and the
// page's exchange of the record shown shows it.
#pragma once

#include <map>

#include "platform/cstring.h"

class CDataExchange;

class CShownRecord {
public:
    // shown: the page's index of the record shown.
    explicit CShownRecord(const int& shown) : m_shown(shown) {}
    CShownRecord(const CShownRecord&) = delete;
    CShownRecord& operator=(const CShownRecord&) = delete;

    int Index() const { return m_shown; }
    // ctrl for the record shown, 0 (no control) for any other.
    int Ctrl(int ctrl, int record) const { return record == m_shown ? ctrl : 0; }

    // The record shown is shown afresh from its members (after a switch, a read, a load):
    // what was typed in other units is forgotten.
    void Reshow() { m_typed.clear(); }

    // What the control of member shows, member being a count of 1 / scale units: what was typed
    // while member holds what it rounds to, else member / scale.
    float Shown(const int& member, float scale) const;
    // The control gave typed; member becomes it x scale rounded to the nearest.
    void Take(int& member, float scale, float typed);

    // A page's own rounding of a number typed into the member's count (its clamping, the
    // precision of its product).
    using Rounding = int (*)(float typed);
    float Shown(const int& member, float scale, Rounding round) const;
    void Take(int& member, float typed, Rounding round);

    // The heading: a static control showing format of the record's number counted from 1
    // ("回路%d").
    void Heading(int ctrl, const char* format) {
        m_headingCtrl = ctrl;
        m_headingFormat = format;
    }
    // The heading of the record shown; empty when the page declares none.
    CString HeadingText() const;
    // Shows the heading in its control (a static: taking the controls takes nothing from it).
    void ShowHeading(CDataExchange* pDX) const;
    // Shows text in the static ctrl the way a heading shows.
    static void ShowHeading(CDataExchange* pDX, int ctrl, const CString& text);

private:
    const int& m_shown;
    std::map<const int*, float> m_typed;
    int m_headingCtrl = 0;
    const char* m_headingFormat = nullptr;
};
