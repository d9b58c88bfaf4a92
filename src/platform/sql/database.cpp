#include "platform/sql/database.h"

#include "platform/console.h"

#include <QScopeGuard>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <unordered_map>

namespace vendora {
namespace {

constexpr int kBusyTimeoutMs = 2000;

struct Binder {
    SQLite::Statement& statement;
    int index;

    void operator()(std::monostate) const { statement.bind(index); }
    void operator()(qint64 number) const { statement.bind(index, static_cast<int64_t>(number)); }
    void operator()(double number) const { statement.bind(index, number); }
    void operator()(const QString& text) const { statement.bind(index, text.toStdString()); }
    void operator()(const QByteArray& blob) const
    {
        statement.bind(index, blob.constData(), static_cast<int>(blob.size()));
    }
};

void bindAll(SQLite::Statement& statement, const SqlParams& params)
{
    if (std::ssize(params) != statement.getBindParameterCount()) {
        throw SQLite::Exception("wrong number of parameters");
    }
    int index = 0;
    for (const SqlValue& param : params) {
        std::visit(Binder{statement, ++index}, param.storage());
    }
}

/// Whether the fault lies with the disk or the file, not with the statement.
bool isStorageError(int code)
{
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_CANTOPEN:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_NOTADB:
    case SQLITE_READONLY:
        return true;
    default:
        return false;
    }
}

bool isKept(std::span<const char* const> kept, const char* table)
{
    return table != nullptr &&
           std::ranges::any_of(kept, [&](const char* name) { return qstricmp(name, table) == 0; });
}

/// SQLite's authorizer for `executeConfined`, with the kept tables as its context. VACUUM INTO
/// attaches its target, and so fails too.
int confine(void* context, int action, const char* first, const char* second,
            const char* /*schema*/, const char* /*trigger*/)
{
    const auto& kept = *static_cast<const std::span<const char* const>*>(context);
    switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        return SQLITE_DENY;
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
        return SQLITE_IGNORE;
    case SQLITE_PRAGMA:
        return qstricmp(first, "user_version") == 0 ? SQLITE_OK : SQLITE_IGNORE;
    case SQLITE_FUNCTION:
        // Both can make SQLite run foreign machine code.
        return qstricmp(second, "load_extension") == 0 || qstricmp(second, "fts3_tokenizer") == 0
                   ? SQLITE_DENY
                   : SQLITE_OK;
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER:
        // A trigger would run the outside SQL later, inside the app's own statements.
        return SQLITE_DENY;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_DROP_TABLE:
        return isKept(kept, first) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_ALTER_TABLE:
        return isKept(kept, second) ? SQLITE_DENY : SQLITE_OK;
    default:
        return SQLITE_OK;
    }
}

} // namespace

struct Database::Connection {
    QString path;
    Locking locking = Locking::Shared;
    std::optional<SQLite::Database> file;
    /// The idle statements, each under a view of its own SQL.
    std::unordered_map<std::string_view, std::unique_ptr<SQLite::Statement>> prepared;
    QString lastError;
    int transactionDepth = 0;
    /// The storage has failed the open transaction, or SQLite has rolled it back by itself.
    /// What is left of it must not run, or it would be committed alone.
    bool transactionLost = false;

    bool inTransaction() const { return file && sqlite3_get_autocommit(file->getHandle()) == 0; }

    SQLite::Database& opened()
    {
        if (!file) {
            if (path.isEmpty()) {
                throw SQLite::Exception("no database is open");
            }
            file.emplace(path.toStdString(),
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                         kBusyTimeoutMs);
            if (locking == Locking::Exclusive) {
                file->tryExec("PRAGMA locking_mode = EXCLUSIVE");
            }
            // A commit survives a power cut, whichever journal the file uses.
            file->tryExec("PRAGMA synchronous = EXTRA");
        }
        return *file;
    }

    /// Where exceptions stop.
    template <typename Work>
    bool attempt(Work work)
    {
        if (transactionLost) {
            return false;
        }
        const bool wasInTransaction = transactionDepth > 0 && inTransaction();
        try {
            work(opened());
            return true;
        } catch (const SQLite::Exception& error) {
            lastError = QString::fromUtf8(error.what());
            if (wasInTransaction && (!inTransaction() || isStorageError(error.getErrorCode()))) {
                transactionLost = true;
            }
            return false;
        }
    }

    /// A running statement is out of the cache, so that a row callback can run the same SQL.
    void run(std::string_view sql, const SqlParams& params, const RowHandler& handle)
    {
        auto idle = prepared.extract(sql);
        auto statement = idle ? std::move(idle.mapped())
                              : std::make_unique<SQLite::Statement>(*file, std::string(sql));
        bindAll(*statement, params);
        const SqlRow row(*statement);
        while (statement->executeStep()) {
            if (handle) {
                handle(row);
            }
        }
        statement->reset();
        const std::string_view key = statement->getQuery();
        prepared.try_emplace(key, std::move(statement));
    }
};

Database::Database() : m_connection(std::make_unique<Connection>()) {}

Database::~Database() = default;

bool Database::open(const QString& path, Locking locking)
{
    close();
    m_connection->path = path;
    m_connection->locking = locking;
    return m_connection->attempt([](SQLite::Database&) {});
}

void Database::close()
{
    m_connection->prepared.clear();
    m_connection->file.reset();
}

bool Database::execute(std::string_view sql, const SqlParams& params)
{
    return forEach(sql, params, {});
}

bool Database::executeOnce(std::string_view sql)
{
    // The SQL may change a table, and a prepared statement remembers how many columns it has.
    m_connection->prepared.clear();
    return m_connection->attempt([&](SQLite::Database& file) { file.exec(std::string(sql)); });
}

bool Database::executeConfined(std::string_view sql, std::span<const char* const> kept)
{
    m_connection->prepared.clear();
    return m_connection->attempt([&](SQLite::Database& file) {
        sqlite3_set_authorizer(file.getHandle(), confine, &kept);
        const auto release =
            qScopeGuard([&] { sqlite3_set_authorizer(file.getHandle(), nullptr, nullptr); });
        file.exec(std::string(sql));
    });
}

bool Database::forEach(std::string_view sql, const SqlParams& params, const RowHandler& handle)
{
    const bool done =
        m_connection->attempt([&](SQLite::Database&) { m_connection->run(sql, params, handle); });
    if (!done) {
        qCWarning(console).noquote() << "SQL error:" << lastError() << "in" << QUtf8StringView(sql);
    }
    return done;
}

SqlValue Database::value(std::string_view sql, const SqlParams& params)
{
    SqlValue last;
    forEach(sql, params, [&](const SqlRow& row) { last = row.value(0); });
    return last;
}

QString Database::lastError() const
{
    return m_connection->lastError;
}

Transaction::Transaction(Database& database) : m_database(database)
{
    int& depth = database.m_connection->transactionDepth;
    m_open = database.execute(depth == 0 ? "BEGIN" : "SAVEPOINT nested");
    if (m_open) {
        ++depth;
    }
}

Transaction::~Transaction()
{
    rollBack();
}

bool Transaction::commit()
{
    int& depth = m_database.m_connection->transactionDepth;
    if (!m_open || !m_database.execute(depth == 1 ? "COMMIT" : "RELEASE nested")) {
        rollBack();
        return false;
    }
    m_open = false;
    --depth;
    return true;
}

void Transaction::rollBack()
{
    if (!std::exchange(m_open, false)) {
        return;
    }
    Database::Connection& connection = *m_database.m_connection;
    const bool outermost = --connection.transactionDepth == 0;
    if (outermost) {
        connection.transactionLost = false;
    }
    if (!connection.inTransaction()) {
        return;
    }
    if (outermost) {
        m_database.execute("ROLLBACK");
    } else {
        m_database.execute("ROLLBACK TO nested");
        m_database.execute("RELEASE nested");
    }
}

} // namespace vendora
