// The calibration record, its writer, and the database connection on a database
// made here.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "tests/support/calfixture.h"
#include "calibration/adoconn.h"
#include "calibration/bdrecord.h"

TEST(BdRecord, CopiesEveryField) {
    CBdRecord a;
    EXPECT_EQ(a.m_nChannel, 0);
    EXPECT_TRUE(a.m_strSignalType.IsEmpty());
    EXPECT_EQ(a.m_nBd1, 0);
    EXPECT_EQ(a.m_fErr, 0.0f);
    // Neighbouring fields get different values, so a copy that swaps two of them fails; the -1
    // also shows that the sign survives.
    a.m_nChannel = 3;
    a.m_strSignalType = "0~100mV";
    a.m_fVin1 = 1.5f;
    a.m_nV11 = -1;
    a.m_nV12 = 2;
    a.m_fVin2 = 100;
    a.m_nV21 = 3;
    a.m_nV22 = 4;
    a.m_fVin3 = 50;
    a.m_nV31 = 5;
    a.m_nV32 = 6;
    a.m_nBd1 = 20102;
    a.m_nBd2 = 101;
    a.m_fErr = 0.0475f;
    CBdRecord b(a);
    // Changing the source after the copy shows that the copy's text does not follow it.
    a.m_strSignalType = "changed";
    EXPECT_EQ(b.m_nChannel, 3);
    EXPECT_EQ(b.m_strSignalType, CString("0~100mV"));
    EXPECT_EQ(b.m_fVin1, 1.5f);
    EXPECT_EQ(b.m_nV11, -1);
    EXPECT_EQ(b.m_nV12, 2);
    EXPECT_EQ(b.m_fVin2, 100.0f);
    EXPECT_EQ(b.m_nV21, 3);
    EXPECT_EQ(b.m_nV22, 4);
    EXPECT_EQ(b.m_fVin3, 50.0f);
    EXPECT_EQ(b.m_nV31, 5);
    EXPECT_EQ(b.m_nV32, 6);
    EXPECT_EQ(b.m_nBd1, 20102);
    EXPECT_EQ(b.m_nBd2, 101);
    EXPECT_EQ(b.m_fErr, 0.0475f);
}

// The writer stores nothing: no file appears and the settings stay as they were.
TEST_F(CalTest, RecordWriterStoresNothing) {
    CBdRecord r;
    r.m_strSignalType = "冷端";
    for (int i = 0; i < 20; ++i) m_main->SaveCalRecord(r);
    m_main->SaveCalRecord(CBdRecord());
    EXPECT_TRUE(std::filesystem::is_empty("data/dev"));
    size_t entries = 0;
    for (auto it = std::filesystem::directory_iterator("data"); it != std::filesystem::directory_iterator(); ++it)
        ++entries;
    // The single entry is data/dev, which the check above has found to exist, so nothing was
    // created beside it.
    EXPECT_EQ(entries, 1u);
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

namespace {

// Creates the database file with one row; sqlite3_open makes the file when it is missing. The
// order of the columns matters, since the test reads them by position. A failed ASSERT leaves this
// function only, not the test that called it.
void MakeDatabase() {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(CADOConn::DatabasePath(), &db), SQLITE_OK);
    const char* sql =
        "create table biaoding (操作员 text, 仪表型号 text, 通道号 smallint, 信号类型 text, Vin1 float, V11 int, "
        "V12 int, Vin2 float, V21 int, V22 int, Vin3 float, V31 int, V32 int, bd1 int, bd2 int, err float, 时间 text);"
        "insert into biaoding values ('张三', 'RD00调节器', 1, '0~20mA', 0, 100, 102, 20, 20100, 20104, 10, 10110, "
        "10112, 20102, 101, 0.0475, '2026-01-02 03:04:05');";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

}  // namespace

TEST_F(CalTest, DatabaseConnectsOpensTheTableAndCloses) {
    MakeDatabase();
    {
        // The inner scope closes the stream, so the settings are on disk before the connection is
        // made.
        std::ofstream ini(CADOConn::SettingsPath());
        ini << "[Database]\nuid=op\npwd=secret\n";
    }
    CADOConn conn;
    EXPECT_FALSE(conn.m_pConnection);
    // The recordset connects first.
    auto rs = conn.OpenRecordset("select*from biaoding");
    ASSERT_TRUE(conn.m_pConnection);
    ASSERT_TRUE(rs);
    // The caller gets the same statement that the connection keeps, not a second one.
    EXPECT_EQ(rs, conn.m_pRecordset);
    ASSERT_EQ(sqlite3_step(rs.get()), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_count(rs.get()), 17);
    EXPECT_STREQ(sqlite3_column_name(rs.get(), 2), "通道号");
    // Positions count from zero: 2 is the channel number, 13 is bd1 and 16 is the time, the last
    // of the 17 columns.
    EXPECT_EQ(sqlite3_column_int(rs.get(), 13), 20102);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(rs.get(), 16)), "2026-01-02 03:04:05");
    EXPECT_EQ(sqlite3_step(rs.get()), SQLITE_DONE);
    // Gives up the test's own hold on the statement before disconnecting, because SQLite does not
    // fully close a database while a statement on it is still open.
    rs.reset();

    // A query that does not prepare gives an empty recordset, silently.
    EXPECT_FALSE(conn.OpenRecordset("select*from nosuchtable"));
    conn.Disconnect();
    EXPECT_FALSE(conn.m_pRecordset);
    EXPECT_FALSE(conn.m_pConnection);
    conn.Disconnect();  // nothing to close
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(CalTest, MissingDatabaseIsReportedOnce) {
    CADOConn conn;
    conn.Connect();
    EXPECT_FALSE(conn.m_pConnection);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].Buttons(), static_cast<UINT>(MB_OK));
    EXPECT_FALSE(headless::MessageBoxes()[0].text.IsEmpty());
    // Connecting must not leave an empty database behind, as a plain sqlite3_open would.
    EXPECT_FALSE(std::filesystem::exists(CADOConn::DatabasePath()));
    EXPECT_FALSE(conn.OpenRecordset("select*from biaoding"));
    // Opening a recordset without a connection tries to connect again, so the second attempt
    // brings a second box: one report for each attempt.
    EXPECT_EQ(headless::MessageBoxes().size(), 2u);
}
