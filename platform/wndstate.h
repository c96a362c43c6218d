// The window model: one node per native window. It holds all the state a
// toolkit would (text, enabled, visible, rectangle, font, list entries,
// selection, check state...). Backends only mirror it and report user input
// back through platform/input.h.
#pragma once

#include <memory>
#include <vector>

#include "platform/cstring.h"
#include "platform/rect.h"
#include "platform/types.h"

class CWnd;

enum class WndKind {
    Window,       // plain top-level window
    Dialog,       // dialog (modal or modeless) or a property page
    Sheet,        // property sheet frame
    Static,
    Edit,
    ComboList,    // drop-down list: selection only
    ComboEdit,    // drop-down combo: editable text plus list
    Button,       // push button
    Check,        // check box
    Radio,        // radio button (each one its own group)
    Group,        // group box
    IpAddress,    // four-field IP address
    ColorButton,  // button that picks a colour from a palette
    Tab,          // tab strip of a property sheet
};

// Font by face, cell height, average width and weight (pixels; 0 = default).
struct FontSpec {
    CString face;
    int height = 0;
    int width = 0;
    int weight = 400;
    friend bool operator==(const FontSpec& a, const FontSpec& b) {
        return a.face == b.face && a.height == b.height && a.width == b.width && a.weight == b.weight;
    }
};

// What changed in a node, for the backend to mirror. Typed: the user's change to an edit's
// text, as the edit took it (its limit may have cut or refused it), with the caret after it.
enum class WndChange { Text, Typed, Enabled, Visible, Rect, Font, Items, Selection, Check, Address, Color, Style, Icon, Iconic };

// Native data a backend keeps per node; destroyed with the node.
struct NativePeer {
    virtual ~NativePeer() = default;
};

struct WndState {
    WndKind kind = WndKind::Window;
    int id = 0;
    DWORD style = 0;                 // ES_*, SS_*, BS_* bits of the template
    CString text;                    // caption, label or edit text (GBK)
    bool enabled = true;
    bool visible = false;
    CRect rect;                      // pixels; children: parent's client coordinates
    FontSpec font;                   // face empty: the dialog's font
    std::vector<CString> items;      // combo entries, or tab texts of a tab strip
    int curSel = -1;                 // combo selection or current tab; -1 none
    bool picked = false;             // the user picked a combo entry since data exchange showed it
    int check = 0;                   // BST_* of check boxes and radios
    DWORD address = 0;               // IP address, first octet in the high byte
    bool addressBlank = true;
    COLORREF color = 0;              // colour button
    UINT limit = 0;                  // edit text limit in bytes, 0 none
    // An edit's caret and the other end of its selection (bytes of text): where the user's last
    // change left them; text the program sets puts both before its first character.
    int caret = 0;
    int anchor = 0;
    HICON icon = nullptr;            // a window's big icon, or the image of an icon static
    HICON smallIcon = nullptr;       // a window's small icon (title bar)
    bool iconic = false;             // a top-level window minimised

    // Exact value last shown in a number edit by data exchange, with the text shown and the
    // conversion that made it (showing the same value the same way again changes nothing).
    bool hasShownValue = false;
    double shownValue = 0;
    CString shownText;
    const void* shownBy = nullptr;

    WndState* parent = nullptr;
    std::vector<std::unique_ptr<WndState>> children;
    CWnd* object = nullptr;          // C++ object attached to this window (gets its messages)
    std::unique_ptr<CWnd> standIn;   // object GetDlgItem returns when no member is attached
    std::unique_ptr<NativePeer> peer;

    bool modal = false;              // a modal loop runs for this window
    bool modalDone = false;
    int modalResult = 0;

    WndState();
    ~WndState();
    WndState(const WndState&) = delete;
    WndState& operator=(const WndState&) = delete;

    WndState* Child(int childId) const;
    WndState* TopLevel();
    CWnd* Object() const;            // attached object, else the stand-in
    bool IsShown() const;            // visible, and so are all its parents
};
