#pragma once

#include "shell/home/storefront.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace vendora {

/// Highlights or tiles for a view, with the roles `picture` and `caption`.
class FeatureModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    /// Leaves the view alone when nothing has changed.
    void setFeatures(std::vector<Feature> features);
    const Feature& at(int row) const { return m_features.at(static_cast<size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    enum Role { Picture = Qt::UserRole, Caption };

    std::vector<Feature> m_features;
};

} // namespace vendora
