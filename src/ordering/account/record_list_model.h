#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vendora {

/// The texts of one receipt or past document; those that do not apply are "".
struct RecordRow {
    QString date;
    QString time;
    QString title;
    QString detail;
    QString amount;
    QString breakdown;

    bool operator==(const RecordRow&) const = default;
};

/// The words that tell a due date, and the date `fechavto`; "" when there is none.
QString dueDateText(const QString& words, const QString& fechavto);

class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The list stays where it is when the rows are the same.
    void setRows(std::vector<RecordRow> rows);

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<RecordRow> m_rows;
};

} // namespace vendora
