/*
 * Holds the quantities of an article's variant combinations, one cell for each pair of row and
 * column. Each cell's quantity is kept twice under the same number, as a value in `m_cells` and as
 * text in `m_quantities`, and `setCell` writes both so that they agree. `edit` chooses the cell
 * that the step and quick keys then write to, until `closeEditor` lets it go. Listeners learn of
 * new quantities through `changed`.
 */
#include "ordering/sale/variants_grid.h"

#include "platform/numbers.h"
#include "pricing/cart_figures.h"
#include "pricing/quantity.h"

namespace vendora {

namespace {

constexpr int kQuickKeys = 4;
constexpr int kColumnsInSight = 4;

QStringList namesOf(const std::vector<Variant>& variants)
{
    QStringList names;
    for (const Variant& variant : variants) {
        names.append(variant.DESCRIPCION);
    }
    return names;
}

} // namespace

VariantsGrid::VariantsGrid(MyApp& myapp, const QString& code, const SaleArticle& article)
    : m_step(article.step),
      m_columns(readVariants(myapp, code, VariantAxis::Columns, article.variante1)),
      m_rows(readVariants(myapp, code, VariantAxis::Rows, article.variante2))
{
    // Cells run row by row, so a cell's number is row * columns + column: with 3 columns, row 1
    // and column 2 make cell 5, counting from 0.
    for (const Variant& row : m_rows) {
        for (const Variant& column : m_columns) {
            m_cells.push_back({.v1 = column, .v2 = row});
        }
    }
    m_quantities.resize(std::ssize(m_cells));
}

// Does not mark the grid as touched: quantities from the cart are not yet an edit. Combinations
// without a line in the cart stay empty.
void VariantsGrid::fillFromCart(const MyApp& myapp, const QString& code)
{
    for (int number = 0; number < std::ssize(m_cells); ++number) {
        const VariantCell& cell = m_cells[number];
        if (const liniaCarrito* line = variantLineOf(myapp, code, cell.v1.CODIGO, cell.v2.CODIGO)) {
            setCell(number, line->Cantidad);
        }
    }
    emit changed();
}

double VariantsGrid::total() const
{
    double sum = 0;
    for (const VariantCell& cell : m_cells) {
        sum += cell.cantidad.value_or(0);
    }
    return tidyQuantity(sum);
}

QStringList VariantsGrid::columnNames() const
{
    return namesOf(m_columns);
}

QStringList VariantsGrid::rowNames() const
{
    return namesOf(m_rows);
}

bool VariantsGrid::repeatsRowNames() const
{
    return std::ssize(m_columns) > kColumnsInSight;
}

QStringList VariantsGrid::quickKeys() const
{
    QStringList labels;
    for (int key = 0; key < kQuickKeys; ++key) {
        labels.append(plainNumber(quickQuantity(key)));
    }
    return labels;
}

QString VariantsGrid::editedQuantity() const
{
    return plainNumber(edited());
}

void VariantsGrid::edit(int cell)
{
    m_edited = cell;
    m_touched = true;
    // Opening an empty cell already puts one step in it, while a filled cell keeps its quantity.
    write(m_cells.at(cell).cantidad.value_or(m_step));
}

void VariantsGrid::increase()
{
    if (canStepUp(edited())) {
        write(stepUp(edited(), m_step));
    }
}

void VariantsGrid::decrease()
{
    write(stepDown(edited(), m_step));
}

void VariantsGrid::pressQuickKey(int key)
{
    // Written before closing, because `write` does nothing once no cell is being edited.
    write(quickQuantity(key));
    closeEditor();
}

void VariantsGrid::closeEditor()
{
    m_edited.reset();
    emit changed();
}

double VariantsGrid::quickQuantity(int key) const
{
    // Keys count from 0, so a step of 6 gives 6, 12, 18 and 24.
    return tidyQuantity((key + 1) * m_step);
}

double VariantsGrid::edited() const
{
    return m_edited ? m_cells.at(*m_edited).cantidad.value_or(0) : 0;
}

void VariantsGrid::write(double quantity)
{
    // Keys pressed while no cell is open are ignored here, without a signal.
    if (m_edited) {
        setCell(*m_edited, quantity);
        emit changed();
    }
}

void VariantsGrid::setCell(int cell, double quantity)
{
    // Zero is stored as no quantity and an empty text, so a cell stepped down to 0 is the same as
    // one never filled.
    const bool filled = quantity != 0;
    m_cells.at(cell).cantidad = filled ? std::optional(quantity) : std::nullopt;
    m_quantities[cell] = filled ? plainNumber(quantity) : QString();
}

} // namespace vendora
