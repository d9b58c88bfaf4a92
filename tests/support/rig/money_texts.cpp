#include "support/rig/money_texts.h"

#include <QAbstractItemModel>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>

namespace vendora {
namespace {

/// The texts of a value: a text, a list of texts, or the texts of a gadget's properties.
void collectValue(const QVariant& value, QStringList& texts)
{
    if (value.typeId() == QMetaType::QString) {
        texts.append(value.toString());
    } else if (value.typeId() == QMetaType::QStringList) {
        texts.append(value.toStringList());
    } else if (const QMetaObject* gadget = value.metaType().metaObject();
               gadget != nullptr && value.metaType().flags().testFlag(QMetaType::IsGadget)) {
        for (int at = 0; at < gadget->propertyCount(); ++at) {
            collectValue(gadget->property(at).readOnGadget(value.constData()), texts);
        }
    }
}

void collect(const QObject& object, QStringList& texts, QSet<const QObject*>& seen)
{
    if (seen.contains(&object)) {
        return;
    }
    seen.insert(&object);
    if (const auto* model = qobject_cast<const QAbstractItemModel*>(&object)) {
        const QList<int> roles = model->roleNames().keys();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (const int role : roles) {
                collectValue(model->data(model->index(row, 0), role), texts);
            }
        }
    }
    const QMetaObject& meta = *object.metaObject();
    for (int at = QObject::staticMetaObject.propertyCount(); at < meta.propertyCount(); ++at) {
        const QVariant value = meta.property(at).read(&object);
        if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            if (const QObject* held = value.value<QObject*>()) {
                collect(*held, texts, seen);
            }
        } else {
            collectValue(value, texts);
        }
    }
}

/// A figure: digits with any points or commas among them, then, after any blanks, a euro sign,
/// the word "euros" or a percent sign; with what stands just before and after, which some forms
/// need.
const QRegularExpression kFigure(u"(.{0,5}?)(-?\\d[\\d.,]*)( *)(€|euros|%)(.?)"_qs);

const QString kTwoDecimals = u"-?\\d+\\.\\d\\d"_qs;
const QString kShortest = u"-?(0|[1-9]\\d*)(\\.\\d*[1-9])?"_qs;

bool matches(const QString& pattern, const QString& text)
{
    return QRegularExpression(u"^(?:"_qs + pattern + u")$"_qs).match(text).hasMatch();
}

/// Whether one of the forms of `core/helpers/euros.h` writes the figure where it stands.
bool byTheRule(const QRegularExpressionMatch& figure)
{
    const QString before = figure.captured(1);
    const QString number = figure.captured(2);
    const QString blanks = figure.captured(3);
    const QString sign = figure.captured(4);
    const QString after = figure.captured(5);
    if (sign == u"€") {
        if (blanks == u" ") {
            // "4.50 €", and the shortest "4.5 €" of a struck-through price, a grid and a receipt.
            return matches(kTwoDecimals, number) || matches(kShortest, number);
        }
        // The unit note's "a: 0.85€" and the minimum order's "(50.00€)".
        return blanks.isEmpty() && matches(kTwoDecimals, number) &&
               (before.endsWith(u" a: ") || (before.endsWith(u'(') && after == u")"));
    }
    if (sign == u"euros") {
        // "Importe del pedido 107.59 euros", "… superiores a 100 euros".
        return blanks == u" " && (matches(kTwoDecimals, number) || matches(kShortest, number));
    }
    // "(5%)", "(Dto 5%)", "10% de descuento", "del 12.5%", and a line's "( 5 % )".
    if (blanks.isEmpty()) {
        return matches(kShortest, number);
    }
    return blanks == u" " && before.endsWith(u"( ") && after == u" " && matches(u"\\d+"_qs, number);
}

} // namespace

QStringList handedTexts(const QObject& screen)
{
    QStringList texts;
    QSet<const QObject*> seen;
    collect(screen, texts, seen);
    return texts;
}

QStringList moneyFigures(const QStringList& texts)
{
    QStringList figures;
    for (const QString& text : texts) {
        for (const QRegularExpressionMatch& figure : kFigure.globalMatch(text)) {
            figures.append(figure.captured(2) + figure.captured(3) + figure.captured(4));
        }
    }
    return figures;
}

QStringList figuresInNoForm(const QStringList& texts)
{
    QStringList wrong;
    for (const QString& text : texts) {
        for (const QRegularExpressionMatch& figure : kFigure.globalMatch(text)) {
            if (!byTheRule(figure)) {
                wrong.append(text);
            }
        }
    }
    return wrong;
}

} // namespace vendora
