#include "ui/controls/byte_limit.h"

#include <QStringDecoder>

namespace vendora {

QString ByteLimit::cut(const QString& text) const
{
    const QByteArray bytes = text.toUtf8();
    if (m_maximum <= 0 || bytes.size() <= m_maximum) {
        return text;
    }
    // The decoder holds back a character whose last bytes are missing.
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder.decode(QByteArrayView(bytes).first(m_maximum));
}

QValidator::State ByteLimit::validate(QString& text, int& cursor) const
{
    text = cut(text);
    cursor = qMin(cursor, static_cast<int>(text.size()));
    return Acceptable;
}

} // namespace vendora
