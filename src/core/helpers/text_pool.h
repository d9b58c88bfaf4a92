#pragma once

#include "core/helpers/shared_text.h"
#include "platform/sql/sql_text.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <string_view>

namespace vendora {

/// Makes each text once and lets every later reader of the same bytes share that copy: many rows
/// that repeat a few texts then cost one allocation each text, not one each row.
template <typename Text>
class BasicTextPool {
public:
    /// The bytes of a text read from SQLite as a shared text; an empty one for no bytes.
    Text operator()(std::string_view bytes)
    {
        if (bytes.empty()) {
            return {};
        }
        const auto known =
            m_texts.constFind(QByteArray::fromRawData(bytes.data(), std::ssize(bytes)));
        if (known != m_texts.cend()) {
            return *known;
        }
        const QByteArray copy(bytes.data(), std::ssize(bytes));
        return *m_texts.insert(copy, Text(textFromSql(bytes)));
    }

private:
    QHash<QByteArray, Text> m_texts;
};

using TextPool = BasicTextPool<QString>;
using SharedTextPool = BasicTextPool<SharedText>;

} // namespace vendora
