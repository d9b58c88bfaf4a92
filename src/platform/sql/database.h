#pragma once

#include "platform/sql/confinement.h"
#include "platform/sql/sql_value.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

struct sqlite3;
struct sqlite3_stmt;

namespace vendora {

/// Sets how SQLite works for the whole process; before any database is opened.
void configureSqlite();

/// The current row of a query; valid only inside the callback that receives it.
class SqlRow {
public:
    explicit SqlRow(sqlite3_stmt* statement) : m_statement(statement) {}

    int columnCount() const;

    /// By position, from 0. These are the fast way through many rows.
    bool isNull(int column) const;
    QString text(int column) const;
    double number(int column) const;
    qint64 integer(int column) const;
    SqlValue value(int column) const;
    /// The column's bytes as SQLite holds them, without a copy; empty for null. Valid as long as
    /// the row.
    std::string_view bytes(int column) const;
    /// Whether the column holds a text, whose `bytes` are then what `text` gives.
    bool isText(int column) const;

    /// By name, in any letter case; null when the result has no such column.
    SqlValue operator[](std::string_view name) const;

private:
    sqlite3_stmt* m_statement;
};

/// One connection to a SQLite file. Nothing throws: a failing statement is printed on the console
/// and reported by the result. Statements are prepared once, and may be run from a row callback.
class Database {
public:
    using RowHandler = std::function<void(const SqlRow&)>;
    /// What the SQL function `given_value(key, column)` returns while `executeGiving` runs, or
    /// nothing for a key or column that it does not know. It must not throw.
    using GivenValues = std::function<std::optional<SqlValue>(qint64 key, int column)>;

    enum class Locking { Shared, Exclusive };

    Database();
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Opens the file, creating it when missing. A connection found closed later reopens it.
    bool open(const QString& path, Locking locking = Locking::Shared);
    /// Not from a row callback, nor inside a transaction.
    void close();

    /// Runs one statement.
    bool execute(std::string_view sql, const SqlParams& params = {});

    /// Runs one statement that takes values from memory through `given_value(key, column)`, which
    /// fails the statement where it gives nothing. A single statement can so write each of many
    /// rows with values of its own, for less than a statement for each row or many bound values.
    bool executeGiving(std::string_view sql, const GivenValues& given);

    /// Runs SQL that is needed once, without keeping it prepared and without printing a failure.
    bool executeOnce(std::string_view sql);

    /// `executeOnce` for SQL that came from outside. It may do anything to the database's content
    /// but what `confinement` keeps (`platform/sql/confinement.h`), and fails where it would reach
    /// another file, stand in front of a table of `main` or leave a trigger behind; what it says
    /// about transactions and about the connection's settings is passed over.
    bool executeConfined(std::string_view sql, const SqlConfinement& confinement = {});

    /// Attaches the database file that `uri` names under `schema`. A fault of that file, then or
    /// while it stays attached, is not the open file's (`storageFault`).
    bool attach(const QString& uri, std::string_view schema);

    /// Calls `handle` for each row of a query.
    bool forEach(std::string_view sql, const SqlParams& params, const RowHandler& handle);

    /// What `read` makes of each row of a query; empty when the query fails.
    template <typename Read>
    auto select(std::string_view sql, const SqlParams& params, Read read)
    {
        std::vector<std::invoke_result_t<Read, const SqlRow&>> records;
        forEach(sql, params, [&](const SqlRow& row) { records.push_back(read(row)); });
        return records;
    }

    /// The first column of a query's last row; null without a row.
    SqlValue value(std::string_view sql, const SqlParams& params = {});

    /// The message of the latest failure.
    QString lastError() const;

    /// Why the open file can no longer be trusted with what is written to it: it has been removed
    /// or replaced since it was opened, the disk or the file has failed a statement since then (a
    /// full disk is no such fault, nor a file attached beside it that fails its own check), or it
    /// has been given up (`withdraw`). Nothing while the file is sound, or none is open.
    std::optional<QString> storageFault();

    /// Gives up the file, when it cannot be trusted (it cannot be read, or it is damaged): until
    /// the connection is opened again, every statement fails without reaching it, and
    /// `storageFault` gives `fault`.
    void withdraw(const QString& fault);

    /// Whether a `SqlStopGuard` holds the connection and its stop has been asked for.
    bool stopRequested() const;

private:
    friend class Transaction;
    friend class SqlRunBounds;
    friend class SqlStopGuard;
    /// The open connection, reopened when found closed; null when there is none.
    sqlite3* handle();

    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

/// Makes the statements of its scope whole or absent: they are rolled back unless committed.
/// Transactions nest; only the outermost commit reaches the disk. Once the storage has failed one
/// of the statements, the rest fail too, and so does the commit.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    /// False when the changes could not be kept; they have then been rolled back.
    bool commit();

private:
    void rollBack();

    Database& m_database;
    bool m_open = false;
};

/// Makes a long step of the app's own answer a stop while it lives: once `stopRequested` answers
/// true, the statement under way fails within a few thousand steps of SQLite's, and so does every
/// one after it in the open transaction, its commit included, so that the step is undone whole.
/// Statements outside a transaction still run, but those that take long end early. Guards nest;
/// the outermost holds.
class SqlStopGuard {
public:
    SqlStopGuard(Database& database, bool (*stopRequested)() noexcept);
    ~SqlStopGuard();
    Q_DISABLE_COPY_MOVE(SqlStopGuard)

private:
    Database& m_database;
    bool m_holds = false;
};

} // namespace vendora
