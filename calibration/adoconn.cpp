/*
 * Opens the SQLite file on first need and hands out one prepared statement at a time.
 * OpenRecordset calls Connect while no connection is held. Both handles sit in shared pointers
 * whose deleters close them, so a caller may keep a statement past the next OpenRecordset or
 * Disconnect.
 */
#include "calibration/adoconn.h"

#include <sqlite3.h>

#include <fstream>
#include <string>

#include "platform/wnd.h"

namespace {

// Reads key=value from one [section] of an ini-style file; empty when missing.
CString ReadSetting(const char* path, const std::string& section, const std::string& key) {
    std::ifstream in(path);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        // getline stops at the line feed, so a CRLF file leaves a carriage return that would spoil
        // the section match and end up in the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            inSection = line == "[" + section + "]";
            continue;
        }
        if (!inSection) continue;
        const auto eq = line.find('=');
        // The key must fill everything before the equals sign: "uid=abc" matches uid and gives
        // "abc", "uid =abc" does not.
        if (eq != std::string::npos && line.compare(0, eq, key) == 0 && eq == key.size())
            return CString(line.substr(eq + 1).c_str());
    }
    return CString();
}

}  // namespace

CADOConn::CADOConn() = default;

// The recordset goes before the connection (members are released in reverse order).
CADOConn::~CADOConn() = default;

const char* CADOConn::DatabasePath() { return "data/nBiaoDing.db"; }
const char* CADOConn::SettingsPath() { return "data/nBiaoDing.ini"; }

void CADOConn::Connect() {
    m_strUser = ReadSetting(SettingsPath(), "Database", "uid");
    m_strPassword = ReadSetting(SettingsPath(), "Database", "pwd");

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(DatabasePath(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        CString text(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        // A failed open usually still yields a handle that must be closed; the text is taken first
        // because sqlite3_errmsg's memory belongs to that handle.
        sqlite3_close_v2(db);
        AfxMessageBox(text, MB_OK);
        return;
    }
    m_pConnection.reset(db, [](sqlite3* p) { sqlite3_close_v2(p); });
}

std::shared_ptr<sqlite3_stmt> CADOConn::OpenRecordset(const CString& sql) {
    if (!m_pConnection) Connect();
    m_pRecordset.reset();
    if (!m_pConnection) return m_pRecordset;
    sqlite3_stmt* stmt = nullptr;
    // Empty or comment-only SQL returns SQLITE_OK with a null statement, hence the second test.
    if (sqlite3_prepare_v2(m_pConnection.get(), sql.GetString(), -1, &stmt, nullptr) == SQLITE_OK && stmt)
        m_pRecordset.reset(stmt, [](sqlite3_stmt* p) { sqlite3_finalize(p); });
    return m_pRecordset;
}

// sqlite3_close_v2 defers the close while a caller still holds a statement.
void CADOConn::Disconnect() {
    m_pRecordset.reset();
    m_pConnection.reset();
}
