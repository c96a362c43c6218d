// Message maps: a static table per class, declared next to the class and
// searched from the most derived class to its bases.
//
//   class CMyDlg : public CDialog { ... DECLARE_MESSAGE_MAP() };
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_BN_CLICKED(1087, &CMyDlg::OnRead)
//       ON_CBN_SELENDOK(1100, &CMyDlg::OnSelTypeChanged)
//       ON_WM_CLOSE()
//       ON_WM_TIMER()
//   END_MESSAGE_MAP()
#pragma once

#include "platform/constants.h"

class CWnd;

struct AFX_MSGMAP_ENTRY {
    UINT message;  // WM_COMMAND, WM_CLOSE, WM_TIMER, WM_PAINT, WM_SYSCOMMAND, WM_QUERYDRAGICON; 0 ends the table
    UINT code;     // notification code of WM_COMMAND
    int firstId;   // control ids the entry takes, inclusive
    int lastId;
    // arg: the timer id of WM_TIMER, the command of WM_SYSCOMMAND; the result of the message.
    LRESULT (*handler)(CWnd* self, int id, UINT_PTR arg, LPARAM lParam);
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*base)();  // null for the root
    const AFX_MSGMAP_ENTRY* entries;
};

#define DECLARE_MESSAGE_MAP()                           \
public:                                                 \
    static const AFX_MSGMAP* GetThisMessageMap();       \
    const AFX_MSGMAP* GetMessageMap() const override;   \
                                                        \
private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                            \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }     \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                     \
        using ThisClass [[maybe_unused]] = theClass;                                      \
        using TheBaseClass = baseClass;                                                   \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                     \
            {0, 0, 0, 0, nullptr}};                                           \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                          \
    }

#define ON_CONTROL(code, id, memberFxn)                                              \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<int>(id), static_cast<int>(id), \
     [](CWnd* w, int, UINT_PTR, LPARAM) -> LRESULT { (static_cast<ThisClass*>(w)->*(memberFxn))(); return 0; }},

// Handler takes the control id: void OnRange(UINT id).
#define ON_CONTROL_RANGE(code, firstId, lastId, memberFxn)                                     \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<int>(firstId), static_cast<int>(lastId), \
     [](CWnd* w, int id, UINT_PTR, LPARAM) -> LRESULT {                                      \
         (static_cast<ThisClass*>(w)->*(memberFxn))(static_cast<UINT>(id));                     \
         return 0;                                                                              \
     }},

#define ON_COMMAND(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_COMMAND_RANGE(firstId, lastId, memberFxn) ON_CONTROL_RANGE(BN_CLICKED, firstId, lastId, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)

#define ON_WM_CLOSE()                                                                 \
    {WM_CLOSE, 0, 0, 0, [](CWnd* w, int, UINT_PTR, LPARAM) -> LRESULT {                \
         static_cast<ThisClass*>(w)->OnClose();                                        \
         return 0;                                                                     \
     }},

#define ON_WM_TIMER()                                                                 \
    {WM_TIMER, 0, 0, 0, [](CWnd* w, int, UINT_PTR arg, LPARAM) -> LRESULT {            \
         static_cast<ThisClass*>(w)->OnTimer(arg);                                     \
         return 0;                                                                     \
     }},

#define ON_WM_PAINT()                                                                 \
    {WM_PAINT, 0, 0, 0, [](CWnd* w, int, UINT_PTR, LPARAM) -> LRESULT {                \
         static_cast<ThisClass*>(w)->OnPaint();                                        \
         return 0;                                                                     \
     }},

// Handler: void OnSysCommand(UINT nID, LPARAM lParam).
#define ON_WM_SYSCOMMAND()                                                            \
    {WM_SYSCOMMAND, 0, 0, 0, [](CWnd* w, int, UINT_PTR arg, LPARAM lParam) -> LRESULT { \
         static_cast<ThisClass*>(w)->OnSysCommand(static_cast<UINT>(arg), lParam);     \
         return 0;                                                                     \
     }},

// Handler: HCURSOR OnQueryDragIcon(); the cursor is the message's result.
#define ON_WM_QUERYDRAGICON()                                                         \
    {WM_QUERYDRAGICON, 0, 0, 0, [](CWnd* w, int, UINT_PTR, LPARAM) -> LRESULT {        \
         return reinterpret_cast<LRESULT>(static_cast<ThisClass*>(w)->OnQueryDragIcon()); \
     }},
