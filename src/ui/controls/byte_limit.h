#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace vendora {

/// Cuts a field's text to its first `maximum` bytes of UTF-8 (0: no limit).
class ByteLimit : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maximum MEMBER m_maximum NOTIFY maximumChanged)

public:
    using QValidator::QValidator;

    /// The longest start of `text` that fits the limit; a character is never split.
    Q_INVOKABLE QString cut(const QString& text) const;

    State validate(QString& text, int& cursor) const override;

signals:
    void maximumChanged();

private:
    int m_maximum = 0;
};

} // namespace vendora
