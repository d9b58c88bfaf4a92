#include "platform/crypto/digest.h"

#include <QCryptographicHash>

namespace vendora {

QString sha256Hex(const QString& text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace vendora
