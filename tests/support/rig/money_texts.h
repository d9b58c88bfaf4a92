#pragma once

#include <QObject>
#include <QStringList>

namespace vendora {

/// Every text that a screen hands its view: its texts and lists of texts, each row of each of its
/// list models, and those of the objects that it holds, whether or not they are in sight.
QStringList handedTexts(const QObject& screen);

/// What the texts write about money and percentages: each amount with its sign or word, and each
/// percentage with its sign.
QStringList moneyFigures(const QStringList& texts);

/// Of those, the ones that none of the app's forms of an amount, a price or a discount writes: a
/// comma for decimals, a sign apart or missing, decimals other than two save for the shortest
/// form, a discount spaced otherwise.
QStringList figuresInNoForm(const QStringList& texts);

} // namespace vendora
