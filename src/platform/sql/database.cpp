#include "platform/sql/database.h"

#include "platform/console.h"
#include "platform/literals.h"
#include "platform/sql/confinement.h"
#include "platform/sql/run_bounds.h"
#include "platform/sql/sql_text.h"

#include <QScopeGuard>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace vendora {
namespace {

constexpr int kBusyTimeoutMs = 2000;

/// Hands `use` the bytes of a text, which SQLite copies, and whether they are a blob's: the UTF-8
/// of its characters, or the bytes that it was read from (`platform/sql/sql_text.h`). Short ASCII
/// texts, such as codes and figures, are converted on the stack.
template <typename Use>
int withBytes(const QString& text, Use use)
{
    constexpr qsizetype kOnStack = 64;
    if (text.size() <= kOnStack) {
        std::array<char, kOnStack> bytes{};
        const auto ascii =
            std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < 0x80; });
        if (ascii) {
            std::ranges::transform(text, bytes.begin(),
                                   [](QChar unit) { return static_cast<char>(unit.unicode()); });
            return use(bytes.data(), static_cast<int>(text.size()), false);
        }
    }
    const SqlBytes bytes = sqlBytes(text);
    return use(bytes.bytes.constData(), static_cast<int>(bytes.bytes.size()), bytes.blob);
}

/// A prepared statement on SQLite's own interface, so that the columns of a row are read without
/// an object for each.
class Statement {
public:
    Statement(sqlite3* file, std::string_view sql) : m_file(file), m_sql(sql)
    {
        check(sqlite3_prepare_v2(m_file, m_sql.c_str(), static_cast<int>(m_sql.size()), &m_handle,
                                 nullptr));
    }

    ~Statement() { sqlite3_finalize(m_handle); }
    Q_DISABLE_COPY_MOVE(Statement)

    const std::string& sql() const { return m_sql; }
    sqlite3_stmt* handle() const { return m_handle; }

    void bindAll(const SqlParams& params)
    {
        if (std::ssize(params) != sqlite3_bind_parameter_count(m_handle)) {
            throw SQLite::Exception("wrong number of parameters");
        }
        int index = 0;
        for (const SqlValue& param : params) {
            std::visit([&](const auto& value) { check(bind(++index, value)); }, param.storage());
        }
    }

    /// Whether a row is ready.
    bool step()
    {
        const int result = sqlite3_step(m_handle);
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            throw SQLite::Exception(m_file, result);
        }
        return result == SQLITE_ROW;
    }

    void reset() { check(sqlite3_reset(m_handle)); }

private:
    int bind(int index, std::monostate) { return sqlite3_bind_null(m_handle, index); }
    int bind(int index, qint64 number) { return sqlite3_bind_int64(m_handle, index, number); }
    int bind(int index, double number) { return sqlite3_bind_double(m_handle, index, number); }
    int bind(int index, const QString& text)
    {
        if (standsForNull(text)) {
            return sqlite3_bind_null(m_handle, index);
        }
        return withBytes(text, [&](const char* bytes, int size, bool blob) {
            return blob ? sqlite3_bind_blob(m_handle, index, bytes, size, SQLITE_TRANSIENT)
                        : sqlite3_bind_text(m_handle, index, bytes, size, SQLITE_TRANSIENT);
        });
    }
    int bind(int index, const QByteArray& blob)
    {
        return sqlite3_bind_blob(m_handle, index, blob.constData(), static_cast<int>(blob.size()),
                                 SQLITE_TRANSIENT);
    }

    void check(int result) const
    {
        if (result != SQLITE_OK) {
            throw SQLite::Exception(m_file, result);
        }
    }

    sqlite3* m_file;
    std::string m_sql;
    sqlite3_stmt* m_handle = nullptr;
};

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

/// Whether the file or the disk beneath it has failed, so that what is written may not last.
bool isFaultOfTheFile(int code)
{
    switch (code & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_CORRUPT:
    case SQLITE_IOERR:
    case SQLITE_NOTADB:
    case SQLITE_READONLY:
        return true;
    default:
        return false;
    }
}

} // namespace

struct Database::Connection {
    QString path;
    Locking locking = Locking::Shared;
    /// `given_value` is known to the open file; SQLite forgets it when the file closes.
    bool givesValues = false;
    /// What `given_value` reads from, while a statement of `executeGiving` runs.
    const GivenValues* given = nullptr;
    std::optional<SQLite::Database> file;
    /// The idle statements, each under a view of its own SQL.
    std::unordered_map<std::string_view, std::unique_ptr<Statement>> prepared;
    QString lastError;
    /// The first fault of the file since it was opened.
    std::optional<QString> storageFault;
    /// Why the file has been given up.
    std::optional<QString> withdrawn;
    int transactionDepth = 0;
    /// The storage has failed the open transaction, or SQLite has rolled it back by itself.
    /// What is left of it must not run, or it would be committed alone.
    bool transactionLost = false;
    /// While a file is being attached, whose faults are its own.
    bool attaching = false;
    /// Set while a `SqlStopGuard` holds the connection.
    bool (*stopRequested)() noexcept = nullptr;

    bool stopping() const { return stopRequested != nullptr && stopRequested(); }

    bool inTransaction() const { return file && sqlite3_get_autocommit(file->getHandle()) == 0; }

    SQLite::Database& opened()
    {
        if (!file) {
            if (path.isEmpty()) {
                throw SQLite::Exception("no database is open");
            }
            file.emplace(path.toStdString(),
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                             SQLITE_OPEN_URI,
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
        // A stopped step is undone whole: nothing more of its transaction runs, nor its commit.
        if (transactionDepth > 0 && stopping()) {
            transactionLost = true;
            lastError = u"the app is ending"_s;
        }
        if (withdrawn) {
            lastError = *withdrawn;
            return false;
        }
        if (transactionLost) {
            return false;
        }
        const bool wasInTransaction = transactionDepth > 0 && inTransaction();
        try {
            work(opened());
            return true;
        } catch (const SQLite::Exception& error) {
            lastError = QString::fromUtf8(error.what());
            if (file && isFaultOfTheFile(error.getExtendedErrorCode()) && !storageFault &&
                !attaching && !anAttachedFileFails()) {
                storageFault = lastError;
            }
            if (wasInTransaction && (!inTransaction() || isStorageError(error.getErrorCode()))) {
                transactionLost = true;
            }
            return false;
        }
    }

    /// While another file is attached, a fault may be that file's: it is when that file fails
    /// SQLite's own check, or cannot be read for it.
    bool anAttachedFileFails()
    {
        sqlite3* handle = file->getHandle();
        for (int index = 2; const char* schema = sqlite3_db_name(handle, index); ++index) {
            const std::string check = "PRAGMA \"" + std::string(schema) + "\".quick_check(1)";
            sqlite3_stmt* statement = nullptr;
            const bool sound =
                sqlite3_prepare_v2(handle, check.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW &&
                qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "ok") ==
                    0;
            sqlite3_finalize(statement);
            if (!sound) {
                return true;
            }
        }
        return false;
    }

    void offerGivenValues()
    {
        if (givesValues) {
            return;
        }
        const auto forget = [](void* connection) {
            static_cast<Connection*>(connection)->givesValues = false;
        };
        // Direct only: neither a view nor a trigger can call it.
        const int result = sqlite3_create_function_v2(
            file->getHandle(), "given_value", 2, SQLITE_UTF8 | SQLITE_DIRECTONLY, this,
            &Connection::giveValue, nullptr, nullptr, forget);
        if (result != SQLITE_OK) {
            throw SQLite::Exception(file->getHandle(), result);
        }
        givesValues = true;
    }

    static void giveValue(sqlite3_context* context, int /*count*/, sqlite3_value** arguments)
    {
        const GivenValues* given = static_cast<Connection*>(sqlite3_user_data(context))->given;
        const std::optional<SqlValue> value =
            given == nullptr
                ? std::nullopt
                : (*given)(sqlite3_value_int64(arguments[0]), sqlite3_value_int(arguments[1]));
        if (!value) {
            sqlite3_result_error(context, "given_value() has no such value", -1);
            return;
        }
        std::visit([&](const auto& stored) { giveResult(context, stored); }, value->storage());
    }

    static void giveResult(sqlite3_context* context, std::monostate)
    {
        sqlite3_result_null(context);
    }
    static void giveResult(sqlite3_context* context, qint64 number)
    {
        sqlite3_result_int64(context, number);
    }
    static void giveResult(sqlite3_context* context, double number)
    {
        sqlite3_result_double(context, number);
    }
    static void giveResult(sqlite3_context* context, const QString& text)
    {
        withBytes(text, [&](const char* bytes, int size, bool blob) {
            if (blob) {
                sqlite3_result_blob(context, bytes, size, SQLITE_TRANSIENT);
            } else {
                sqlite3_result_text(context, bytes, size, SQLITE_TRANSIENT);
            }
            return SQLITE_OK;
        });
    }
    static void giveResult(sqlite3_context* context, const QByteArray& blob)
    {
        sqlite3_result_blob(context, blob.constData(), static_cast<int>(blob.size()),
                            SQLITE_TRANSIENT);
    }

    /// A running statement is out of the cache, so that a row callback can run the same SQL.
    void run(std::string_view sql, const SqlParams& params, const RowHandler& handle)
    {
        auto idle = prepared.extract(sql);
        auto statement =
            idle ? std::move(idle.mapped()) : std::make_unique<Statement>(file->getHandle(), sql);
        statement->bindAll(params);
        const SqlRow row(statement->handle());
        while (statement->step()) {
            if (handle) {
                handle(row);
            }
        }
        statement->reset();
        const std::string_view key = statement->sql();
        prepared.try_emplace(key, std::move(statement));
    }
};

void configureSqlite()
{
    // The app never asks how much memory SQLite holds; counting it takes a lock at every
    // allocation.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    countSqliteMemory();
}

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
    m_connection->storageFault.reset();
    m_connection->withdrawn.reset();
}

void Database::withdraw(const QString& fault)
{
    close();
    m_connection->withdrawn = fault;
}

bool Database::execute(std::string_view sql, const SqlParams& params)
{
    return forEach(sql, params, {});
}

bool Database::executeGiving(std::string_view sql, const GivenValues& given)
{
    Connection& connection = *m_connection;
    const GivenValues* outer = std::exchange(connection.given, &given);
    const auto restore = qScopeGuard([&] { connection.given = outer; });
    const bool done = connection.attempt([&](SQLite::Database&) {
        connection.offerGivenValues();
        connection.run(sql, {}, {});
    });
    if (!done) {
        qCWarning(console).noquote() << "SQL error:" << lastError() << "in" << QUtf8StringView(sql);
    }
    return done;
}

bool Database::executeOnce(std::string_view sql)
{
    // The SQL may change a table, and a prepared statement remembers how many columns it has.
    m_connection->prepared.clear();
    return m_connection->attempt([&](SQLite::Database& file) { file.exec(std::string(sql)); });
}

bool Database::executeConfined(std::string_view sql, const SqlConfinement& confinement)
{
    m_connection->prepared.clear();
    SqlConfinementRules rules(confinement);
    return m_connection->attempt([&](SQLite::Database& file) {
        sqlite3_set_authorizer(file.getHandle(), &SqlConfinementRules::authorize, &rules);
        const auto release =
            qScopeGuard([&] { sqlite3_set_authorizer(file.getHandle(), nullptr, nullptr); });
        file.exec(std::string(sql));
    });
}

bool Database::attach(const QString& uri, std::string_view schema)
{
    m_connection->attaching = true;
    const auto release = qScopeGuard([&] { m_connection->attaching = false; });
    return execute("ATTACH DATABASE ? AS " + std::string(schema), {uri});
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

sqlite3* Database::handle()
{
    if (m_connection->withdrawn) {
        return nullptr;
    }
    try {
        return m_connection->opened().getHandle();
    } catch (const SQLite::Exception&) {
        return nullptr;
    }
}

QString Database::lastError() const
{
    return m_connection->lastError;
}

bool Database::stopRequested() const
{
    return m_connection->stopping();
}

std::optional<QString> Database::storageFault()
{
    Connection& connection = *m_connection;
    if (connection.withdrawn) {
        return connection.withdrawn;
    }
    if (!connection.file) {
        return std::nullopt;
    }
    int moved = 0;
    sqlite3_file_control(connection.file->getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    if (moved != 0) {
        return u"the database file has been removed or replaced"_s;
    }
    return connection.storageFault;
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

SqlStopGuard::SqlStopGuard(Database& database, bool (*stopRequested)() noexcept)
    : m_database(database)
{
    Database::Connection& connection = *database.m_connection;
    sqlite3* handle = database.handle();
    if (connection.stopRequested != nullptr || handle == nullptr || stopRequested == nullptr) {
        return;
    }
    connection.stopRequested = stopRequested;
    m_holds = true;
    // Asked every thousand steps: a test of an atomic flag, against the many more that a step
    // takes, and a statement ends within microseconds of the request.
    constexpr int kSteps = 1000;
    sqlite3_progress_handler(
        handle, kSteps,
        [](void* asked) { return static_cast<Database::Connection*>(asked)->stopping() ? 1 : 0; },
        &connection);
}

SqlStopGuard::~SqlStopGuard()
{
    if (!m_holds) {
        return;
    }
    m_database.m_connection->stopRequested = nullptr;
    if (sqlite3* handle = m_database.handle()) {
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    }
}

} // namespace vendora
