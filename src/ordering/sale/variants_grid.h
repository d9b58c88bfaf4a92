#pragma once

#include "core/records/requests.h"
#include "ordering/sale/sale_article.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vendora {

/// The quantities of an article sold by two variants, and the editor of one of its cells. Cells
/// are numbered row by row, from 0.
class VariantsGrid : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the add-to-cart overlay")
    Q_PROPERTY(QStringList columnNames READ columnNames CONSTANT)
    Q_PROPERTY(QStringList rowNames READ rowNames CONSTANT)
    Q_PROPERTY(bool repeatsRowNames READ repeatsRowNames CONSTANT)
    Q_PROPERTY(QStringList quickKeys READ quickKeys CONSTANT)
    Q_PROPERTY(QStringList quantities READ quantities NOTIFY changed)
    Q_PROPERTY(bool editing READ isEditing NOTIFY changed)
    Q_PROPERTY(QString editedQuantity READ editedQuantity NOTIFY changed)

public:
    /// Every cell starts empty.
    VariantsGrid(MyApp& myapp, const QString& code, const SaleArticle& article);

    /// Gives each cell the quantity of its line in the cart.
    void fillFromCart(const MyApp& myapp, const QString& code);

    const std::vector<VariantCell>& cells() const { return m_cells; }
    double total() const;
    /// Whether an editor has been opened yet.
    bool isTouched() const { return m_touched; }

    QStringList columnNames() const;
    QStringList rowNames() const;
    /// A grid that may be wider than the screen names its rows at both ends.
    bool repeatsRowNames() const;
    QStringList quickKeys() const;
    /// One per cell; "" for an empty one.
    QStringList quantities() const { return m_quantities; }
    bool isEditing() const { return m_edited.has_value(); }
    QString editedQuantity() const;

    /// Opens the editor of a cell; an empty one takes the step.
    Q_INVOKABLE void edit(int cell);
    Q_INVOKABLE void increase();
    Q_INVOKABLE void decrease();
    /// Writes the quantity of one of `quickKeys` and closes the editor.
    Q_INVOKABLE void pressQuickKey(int key);
    Q_INVOKABLE void closeEditor();

signals:
    void changed();

private:
    double quickQuantity(int key) const;
    double edited() const;
    void write(double quantity);
    void setCell(int cell, double quantity);

    double m_step;
    std::vector<Variant> m_columns;
    std::vector<Variant> m_rows;
    std::vector<VariantCell> m_cells;
    QStringList m_quantities; ///< kept, since the view reads it once per cell
    std::optional<int> m_edited;
    bool m_touched = false;
};

} // namespace vendora
