// Connection to the calibration database: a SQLite file data/nBiaoDing.db
// (relative to the working directory) with the table biaoding. Nothing in the
// running program opens it; it is kept for tools that store calibration
// records.
//
// The user name and password come from data/nBiaoDing.ini, section
// [Database], keys uid and pwd (both empty when the file or a key is
// missing). SQLite itself has no accounts; they are held for the connection
// and never shown.
#pragma once

#include <memory>

#include "platform/cstring.h"

struct sqlite3;
struct sqlite3_stmt;

class CADOConn {
public:
    CADOConn();
    virtual ~CADOConn();
    CADOConn(const CADOConn&) = delete;
    CADOConn& operator=(const CADOConn&) = delete;

    // Opens the database file (it must exist). A failure is shown in a plain message
    // box with the database's description; the connection then stays as it was.
    void Connect();
    // Connects first when there is no connection, then prepares `sql` as the recordset.
    // A failure is dropped silently; the result is empty then.
    std::shared_ptr<sqlite3_stmt> OpenRecordset(const CString& sql);
    // Closes the recordset, then the connection. Nothing happens when there is none.
    void Disconnect();

    // The calibration database, the table and its query.
    static const char* DatabasePath();
    static const char* SettingsPath();

    std::shared_ptr<sqlite3> m_pConnection;
    std::shared_ptr<sqlite3_stmt> m_pRecordset;

private:
    CString m_strUser;
    CString m_strPassword;
};
