#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vendora {

/// What the edition and the device contribute to the look. Sizes are in points.
struct AppearanceSettings {
    QColor barColor;
    QColor selectionColor;
    QColor accentColor;
    bool phone = true;
    bool android = true;
    double unit = 1; ///< Points per content unit: 1 on phones, 1.5 to 2 on tablets.
    double barHeight = 0;
    double buttonSize = 0;
    double actionButtonSize = 0;
};

/// Readies `engine` for the theme and the shared controls: their style, icons and settings. Call it
/// once per engine, before any QML is loaded.
void installTheme(QQmlEngine& engine, const AppearanceSettings& settings);

/// Installs the theme's fonts, the first time only. Call it before the first text is laid out: it
/// costs more than a first frame without text.
void installFonts();

/// The settings given to `installTheme`, as `Theme.qml` reads them.
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor barColor READ barColor CONSTANT)
    Q_PROPERTY(QColor selectionColor READ selectionColor CONSTANT)
    Q_PROPERTY(QColor accentColor READ accentColor CONSTANT)
    Q_PROPERTY(bool phone READ phone CONSTANT)
    Q_PROPERTY(bool android READ android CONSTANT)
    Q_PROPERTY(double unit READ unit CONSTANT)
    Q_PROPERTY(double barHeight READ barHeight CONSTANT)
    Q_PROPERTY(double buttonSize READ buttonSize CONSTANT)
    Q_PROPERTY(double actionButtonSize READ actionButtonSize CONSTANT)

public:
    Appearance(const AppearanceSettings& settings, QObject* parent);

    /// Hands QML the instance that `installTheme` gave to `engine`.
    static Appearance* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    QColor barColor() const { return m_settings.barColor; }
    QColor selectionColor() const { return m_settings.selectionColor; }
    QColor accentColor() const { return m_settings.accentColor; }
    bool phone() const { return m_settings.phone; }
    bool android() const { return m_settings.android; }
    double unit() const { return m_settings.unit; }
    double barHeight() const { return m_settings.barHeight; }
    double buttonSize() const { return m_settings.buttonSize; }
    double actionButtonSize() const { return m_settings.actionButtonSize; }

    /// The address of the resource image `name` ("images/logo.png") in the variant that suits the
    /// screen.
    Q_INVOKABLE static QUrl imageUrl(const QString& name);

    /// The address of the resource image `name` painted in `color`; empty for an empty name.
    Q_INVOKABLE static QUrl iconUrl(const QString& name, const QColor& color);

    /// The address from which a `Picture` loads the file or resource `source`; empty for an empty
    /// one. With `cover` the image fills the size asked for instead of fitting into it.
    Q_INVOKABLE static QUrl pictureUrl(const QUrl& source, bool cover);

private:
    AppearanceSettings m_settings;
};

} // namespace vendora
