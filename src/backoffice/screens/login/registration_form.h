#pragma once

#include "backoffice/requests/registration.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace vendora {

/// The registration that is being filled in, with a row for each of its text fields.
class RegistrationForm : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the login overlay")
    Q_PROPERTY(bool chkterminos READ chkterminos NOTIFY checksChanged)
    Q_PROPERTY(bool chkofertas READ chkofertas NOTIFY checksChanged)

public:
    explicit RegistrationForm(const Settings& settings);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const Registration& values() const { return m_values; }
    bool chkterminos() const { return m_values.chkterminos; }
    bool chkofertas() const { return m_values.chkofertas; }

    Q_INVOKABLE void edit(int row, const QString& text);
    Q_INVOKABLE void toggleTerms();
    Q_INVOKABLE void toggleOffers();
    void clear();

signals:
    void checksChanged();

private:
    enum Role { Caption = Qt::UserRole, Value, Highlighted };

    std::vector<RegistrationField> m_fields;
    Registration m_values;
};

} // namespace vendora
