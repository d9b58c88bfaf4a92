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

/// Of those, the ones that the one way of writing figures does not write: a comma for decimals,
/// decimals other than two in an amount, a sign apart or missing, "euros" for the sign, a discount
/// spaced or worded otherwise.
QStringList figuresAgainstTheRule(const QStringList& texts);

} // namespace vendora
