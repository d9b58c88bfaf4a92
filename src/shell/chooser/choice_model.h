#pragma once

#include "shell/chooser/choices.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace vendora {

/// The chooser's rows, with the roles `label`, `secondColumn`, `symbol` and `marked`.
class ChoiceModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the chooser")

public:
    /// Tells the view only of the rows that differ, so that it keeps its place.
    void setChoices(const std::vector<Choice>& choices);
    const Choice& at(int row) const { return m_choices.at(static_cast<size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { Label = Qt::UserRole, SecondColumn, Symbol, Marked };

    std::vector<Choice> m_choices;
};

} // namespace vendora
