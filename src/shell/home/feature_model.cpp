/*
 * Serves the features to a view and tells it of no more change than needed: nothing, new contents
 * in the same rows, or a reset when the number of rows differs.
 */
#include "shell/home/feature_model.h"

namespace vendora {

void FeatureModel::setFeatures(std::vector<Feature> features)
{
    if (features == m_features) {
        return;
    }
    // Two empty lists are equal and have already returned, so row 0 exists here.
    if (features.size() == m_features.size()) {
        m_features = std::move(features);
        emit dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    beginResetModel();
    m_features = std::move(features);
    endResetModel();
    emit countChanged();
}

int FeatureModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_features.size());
}

QVariant FeatureModel::data(const QModelIndex& index, int role) const
{
    switch (role) {
    case Picture:
        return at(index.row()).picture;
    case Caption:
        return at(index.row()).DESCRIPCION;
    default:
        return {};
    }
}

QHash<int, QByteArray> FeatureModel::roleNames() const
{
    return {{Picture, "picture"}, {Caption, "caption"}};
}

} // namespace vendora
