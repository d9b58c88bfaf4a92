#pragma once

#include <QByteArray>

#include <span>

namespace vendora {

/// The tables that SQL from outside must leave as the app keeps them.
struct SqlConfinement {
    /// Tables that it may neither write, drop, rename nor index.
    std::span<const char* const> untouched;
    /// The tables of the app's own, which it may write, reshape and drop, but not rename: their
    /// rows would then stand under a name that the app never reads.
    std::span<const QByteArray> owned;
};

/// SQLite's authorizer for SQL from outside, under a `SqlConfinement`. Nothing that the SQL makes
/// stands anywhere but in `main`, where the app's own statements see it only under its own name:
/// no object in `temp` (by TEMP, by a schema's name in any spelling, or as a shadow table), no
/// other file, no trigger and no virtual table. It leaves no planner statistics either: the
/// planner trusts them, and false ones turn a lookup into a scan.
class SqlConfinementRules {
public:
    explicit SqlConfinementRules(const SqlConfinement& confinement) : m_confinement(confinement) {}

    /// What the authorizer answers: SQLITE_OK, SQLITE_IGNORE or SQLITE_DENY.
    int judge(int action, const char* first, const char* second, const char* schema);

    /// The callback of `sqlite3_set_authorizer`, whose context is a `SqlConfinementRules`.
    static int authorize(void* rules, int action, const char* first, const char* second,
                         const char* schema, const char* trigger);

private:
    int judgeWrite(const char* table) const;
    int judgeSchemaChange(int action, const char* first, const char* second, const char* schema);

    SqlConfinement m_confinement;
    /// The table of the ALTER TABLE being prepared, whose rename SQLite then asks for.
    QByteArray m_altered;
};

} // namespace vendora
