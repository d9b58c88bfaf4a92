/*
 * Checks the SQLite wrapper: how values are bound and read back, how failures are reported, and
 * what transactions, supplied values and a withdrawn file do. Every test starts with a new file
 * holding one table, and mostly goes through `insert()` and `stored()`. The column is UNIQUE,
 * which gives the tests an easy way to make a statement fail. A closed database opens its file
 * again on the next statement.
 */
#include "platform/literals.h"
#include "platform/sql/database.h"
#include "platform/sql/sql_text.h"
#include "support/printers.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace vendora {
namespace {

using testing::ElementsAre;

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest()
    {
        m_database.open(m_folder.filePath(u"test.sqlite"_s));
        m_database.executeOnce("CREATE TABLE t (Value UNIQUE)");
    }

    bool insert(const SqlValue& value)
    {
        return m_database.execute("INSERT INTO t (Value) VALUES (?)", {value});
    }

    std::vector<SqlValue> stored()
    {
        // Sorted by rowid, so rows come in the order of insertion. The name is given in capitals
        // although the column is `Value`: lookup ignores case.
        return m_database.select("SELECT * FROM t ORDER BY rowid", {},
                                 [](const SqlRow& row) { return row["VALUE"]; });
    }

    // Declared before the database, so it is destroyed after it and the file is no longer in use
    // when the folder is removed.
    QTemporaryDir m_folder;
    Database m_database;
};

TEST_F(DatabaseTest, ValuesComeBackAsTheyWereBoundAlsoAfterAReopening)
{
    // NULL and the empty text must stay distinct, the long number needs more than 32 bits, the
    // quoted text would break the statement if pasted into it, and the blob contains a zero byte.
    const std::vector<SqlValue> values{std::nullopt,
                                       QString(),
                                       0,
                                       20260305090702,
                                       0.1,
                                       u"ñ'); --"_s,
                                       SqlValue(QByteArray("\0a", 2))};
    for (const SqlValue& value : values) {
        EXPECT_TRUE(insert(value));
    }
    m_database.close();
    EXPECT_EQ(stored(), values);
}

TEST_F(DatabaseTest, ATextReadBackIsBoundAsTheBytesItWasReadFrom)
{
    // Latin-1 "CAFÉ" and "CAFÈ", which read as one text with a replacement character if decoded
    // as UTF-8; a blob and a text of the same bytes; and a valid text holding that character.
    const std::vector<QByteArray> texts{"CAF\xc9",      "CAF\xc8",      "A1", "\xef\xbf\xbd",
                                        "\xed\xb3\x89", "\xc3\xa9\xe9", ""};
    for (const QByteArray& bytes : texts) {
        // The cast stores the bytes as text without checking that they are valid UTF-8, which
        // binding a QString could not achieve.
        m_database.execute("INSERT INTO t (Value) VALUES (CAST(? AS TEXT))", {SqlValue(bytes)});
    }
    // Accepted despite UNIQUE, since SQLite never treats a blob and a text as equal.
    m_database.execute("INSERT INTO t (Value) VALUES (?)", {SqlValue(QByteArray("A1"))});

    const std::vector<QString> read = m_database.select(
        "SELECT Value FROM t ORDER BY rowid", {}, [](const SqlRow& row) { return row.text(0); });
    ASSERT_EQ(read.size(), texts.size() + 1);
    EXPECT_EQ(QSet<QString>(read.begin(), read.end()).size(), read.size()) << "none alike";
    EXPECT_EQ(read[2], u"A1"_s);
    // A replacement character that is really stored reads as itself and is not confused with bytes
    // that could not be decoded.
    EXPECT_EQ(read[3], QString(QChar::ReplacementCharacter));
    EXPECT_EQ(read[5].left(1), u"é"_s);
    for (const QString& code : read) {
        // Each finds its own row again, and only that one: as SQLite compares, not as Qt decodes.
        EXPECT_EQ(m_database.value("SELECT count(*) FROM t WHERE Value = ?", {code}).toInteger(), 1)
            << code.toStdString();
        EXPECT_EQ(m_database.value("SELECT Value FROM t WHERE Value = ?", {code}).toText(), code);
    }
    // The last text read came from the blob, and it is bound as a blob again; bound as text it
    // would find the other A1.
    EXPECT_EQ(
        m_database.value("SELECT typeof(Value) FROM t WHERE Value = ?", {read.back()}).toText(),
        u"blob"_s);
}

/// The code of an article that the back office left NULL: not the empty text, nor any other.
TEST_F(DatabaseTest, TheStringThatStandsForNullIsBoundAsNullAndMatchesNoRow)
{
    ASSERT_TRUE(m_database.execute("INSERT INTO t (Value) VALUES (NULL), (''), (X'')"));
    EXPECT_EQ(m_database.value("SELECT typeof(?)", {nullFromSql()}).toText(), u"null"_s);
    // Comparing with NULL is never true in SQL, so not even the row that holds NULL is counted.
    EXPECT_EQ(
        m_database.value("SELECT count(*) FROM t WHERE Value = ?", {nullFromSql()}).toInteger(), 0);
    const std::vector<QString> read = m_database.select(
        "SELECT Value FROM t ORDER BY rowid", {}, [](const SqlRow& row) { return row.text(0); });
    // Reading a NULL column as text does not yield the marker: it comes only from `nullFromSql()`.
    for (const QString& value : read) {
        EXPECT_FALSE(standsForNull(value));
    }
    EXPECT_EQ(readableText(nullFromSql()), QString());
}

TEST_F(DatabaseTest, AFailureIsAResultAndLeavesTheStatementUsable)
{
    EXPECT_TRUE(insert(1));
    EXPECT_FALSE(insert(1));
    EXPECT_TRUE(m_database.lastError().contains(u"UNIQUE"));
    EXPECT_TRUE(insert(2));
    // A parameter left without a value is an error, not a silent NULL.
    EXPECT_FALSE(m_database.execute("INSERT INTO t (Value) VALUES (?)"));
    EXPECT_TRUE(m_database.value("SELECT missing FROM t").isNull());
    EXPECT_THAT(stored(), ElementsAre(1, 2));
}

TEST_F(DatabaseTest, ARowCallbackMayRunTheSameQuery)
{
    insert(1);
    insert(2);
    // Both queries use the same SQL text, so a statement kept for reuse must not be reset by the
    // inner run while the outer one is still stepping through its rows.
    constexpr auto kSql = "SELECT Value FROM t WHERE Value <= ? ORDER BY Value";
    const auto inner = m_database.select(
        kSql, {2}, [&](const SqlRow& row) { return m_database.value(kSql, {row.value(0)}); });
    EXPECT_THAT(inner, ElementsAre(1, 2));
}

TEST_F(DatabaseTest, APreparedQuerySeesAColumnAddedLater)
{
    insert(1);
    const auto added = [&] {
        return m_database.select("SELECT * FROM t", {}, [](const SqlRow& row) { return row["b"]; });
    };
    // A column that the result lacks reads as null. After the ALTER the same text must report the
    // new column, with its default for the row already there.
    EXPECT_THAT(added(), ElementsAre(SqlValue()));
    m_database.executeOnce("ALTER TABLE t ADD COLUMN b DEFAULT 7");
    EXPECT_THAT(added(), ElementsAre(7));
}

TEST_F(DatabaseTest, GivenValuesReachTheirOneStatementWholeOrNotAtAll)
{
    const std::vector<SqlValue> values{std::nullopt, 20260305090702, 0.1, u"ñ'); --"_s,
                                       SqlValue(QByteArray("\0a", 2))};
    // Placeholders 0 to 4 take rowids 1 to 5, and none equals the value its row is to receive, so
    // a partial update would show.
    for (int value = 0; value < std::ssize(values); ++value) {
        insert(value);
    }
    qint64 missing = 0;
    const Database::GivenValues given = [&](qint64 rowid, int column) -> std::optional<SqlValue> {
        // An empty optional means that no value exists and must fail the statement; a NULL to be
        // stored is a SqlValue within the optional. The range test also keeps the index below
        // valid.
        if (rowid == missing || column != 0 || rowid < 1 || rowid > std::ssize(values)) {
            return std::nullopt;
        }
        return values[rowid - 1];
    };
    constexpr auto kWrite = "UPDATE t SET Value = given_value(rowid, 0)";
    const auto before = stored();
    // Without row 3 the update fails after two rows have been changed, without row 1 it fails at
    // once. Both must leave the table as before.
    for (const qint64 row : {3, 1}) {
        missing = row;
        EXPECT_FALSE(m_database.executeGiving(kWrite, given));
        EXPECT_EQ(stored(), before);
    }
    // Rowids start at 1, so 0 withholds none of them.
    missing = 0;
    EXPECT_FALSE(m_database.executeGiving("UPDATE t SET Value = given_value(rowid, 1)", given));
    EXPECT_EQ(stored(), before);

    // Also on a connection opened anew.
    m_database.close();
    EXPECT_TRUE(m_database.executeGiving(kWrite, given));
    EXPECT_EQ(stored(), values);

    // Nothing else reaches them: no other statement, no view and no trigger.
    EXPECT_FALSE(m_database.execute("SELECT given_value(1, 0)"));
    // SQLite accepts the view without looking up the function, so the refusal comes only when the
    // view is read.
    EXPECT_TRUE(m_database.executeOnce("CREATE VIEW v AS SELECT given_value(rowid, 0) FROM t"));
    EXPECT_FALSE(m_database.executeGiving("SELECT * FROM v", given));
    EXPECT_TRUE(m_database.executeOnce("CREATE TABLE log (Value); CREATE TRIGGER copy AFTER "
                                       "INSERT ON log BEGIN UPDATE t SET Value = "
                                       "given_value(rowid, 0); END"));
    // The call in VALUES stands in the statement itself; it is the one in the trigger that gets
    // this refused.
    EXPECT_FALSE(m_database.executeGiving("INSERT INTO log VALUES (given_value(1, 0))", given));
}

TEST_F(DatabaseTest, OnlyWhatEveryEnclosingTransactionCommitsIsKept)
{
    {
        Transaction outer(m_database);
        insert(1);
        {
            // Left without a commit, it undoes its own insert and nothing of the outer
            // transaction.
            const Transaction abandoned(m_database);
            insert(2);
        }
        EXPECT_TRUE(outer.commit());
    }
    {
        const Transaction abandoned(m_database);
        Transaction inner(m_database);
        insert(3);
        // An inner commit succeeds but is provisional: the enclosing transaction is abandoned, and
        // 3 goes with it.
        EXPECT_TRUE(inner.commit());
    }
    EXPECT_THAT(stored(), ElementsAre(1));
}

TEST_F(DatabaseTest, TheRestOfATransactionThatSqliteRolledBackIsNotCommittedAlone)
{
    Transaction transaction(m_database);
    insert(1);
    // The duplicate makes SQLite end the whole transaction, so the first insert is lost as well.
    // Were the next one let through, it would be stored alone, as no transaction is open any more.
    EXPECT_FALSE(m_database.execute("INSERT OR ROLLBACK INTO t VALUES (1)"));
    EXPECT_FALSE(insert(2));
    EXPECT_FALSE(transaction.commit());
    // Once the failed commit has closed the matter, writing works again, although the object is
    // still in scope.
    EXPECT_TRUE(insert(3));
    EXPECT_THAT(stored(), ElementsAre(3));
}

TEST_F(DatabaseTest, AFileGivenUpIsNeitherReadNorWrittenUntilOpenedAgain)
{
    ASSERT_TRUE(insert(1));
    const QString path = m_folder.filePath(u"test.sqlite"_s);
    // Closed first, so that the bytes read below are the complete file.
    m_database.close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();

    m_database.withdraw(u"damaged"_s);
    EXPECT_FALSE(insert(2));
    EXPECT_THAT(stored(), testing::IsEmpty());
    {
        // Even a transaction without statements must not report success on a withdrawn file.
        Transaction transaction(m_database);
        EXPECT_FALSE(transaction.commit());
    }
    EXPECT_EQ(m_database.storageFault(), u"damaged"_s);
    EXPECT_EQ(m_database.lastError(), u"damaged"_s);
    file.seek(0);
    EXPECT_EQ(file.readAll(), kept);

    // Opening the same path clears the fault, and the row written before is still there.
    m_database.open(path);
    EXPECT_EQ(m_database.storageFault(), std::nullopt);
    EXPECT_THAT(stored(), ElementsAre(1));
}

} // namespace
} // namespace vendora
