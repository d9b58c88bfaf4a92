#include "ui/theme/appearance.h"

#include "platform/literals.h"
#include "ui/theme/artwork.h"
#include "ui/theme/picture_provider.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QResource>

#include <algorithm>
#include <mutex>

namespace vendora {

namespace {

/// "Semi Bold" as "semibold": the system and a file name write a style apart.
QString styleKey(QString style)
{
    return style.remove(u' ').toLower();
}

/// Whether the system already has the face that a bundled file such as "Inter-SemiBold.otf" holds.
bool systemHas(const QFileInfo& file)
{
    const QString family = file.baseName().section(u'-', 0, 0);
    const QString style = styleKey(file.baseName().section(u'-', 1));
    const QStringList styles = QFontDatabase::styles(family);
    return std::ranges::any_of(styles,
                               [&](const QString& known) { return styleKey(known) == style; });
}

void installFontFiles()
{
    for (const QFileInfo& file : QDir(u":/fonts"_s).entryInfoList(QDir::Files)) {
        // Where the system has the same face, a second copy would only be loaded beside it.
        if (systemHas(file)) {
            continue;
        }
        // A font stored as it is can be read where the program holds it, without a copy.
        const QResource stored(file.filePath());
        const bool added = stored.compressionAlgorithm() == QResource::NoCompression &&
                           QFontDatabase::addApplicationFontFromData(
                               QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()),
                                                       static_cast<qsizetype>(stored.size()))) >= 0;
        if (!added) {
            QFontDatabase::addApplicationFont(file.filePath());
        }
    }
    QGuiApplication::setFont(QFont(u"Inter"_s));
}

} // namespace

void installFonts()
{
    static std::once_flag installed;
    std::call_once(installed, installFontFiles);
}

void installTheme(QQmlEngine& engine, const AppearanceSettings& settings)
{
    // Set through the environment, so that the styles' library is loaded only by what needs it.
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");

    engine.addImageProvider(IconProvider::id(), new IconProvider);
    engine.addImageProvider(PictureProvider::id(), new PictureProvider);
    QQmlEngine::setObjectOwnership(new Appearance(settings, &engine), QQmlEngine::CppOwnership);
}

Appearance::Appearance(const AppearanceSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings)
{
}

Appearance* Appearance::create(QQmlEngine* engine, QJSEngine* /*scriptEngine*/)
{
    return engine->findChild<Appearance*>(QString(), Qt::FindDirectChildrenOnly);
}

QUrl Appearance::imageUrl(const QString& name)
{
    return QUrl(u"qrc"_s + imageResource(name, qGuiApp->devicePixelRatio()));
}

QUrl Appearance::iconUrl(const QString& name, const QColor& color)
{
    return name.isEmpty() ? QUrl() : IconProvider::url(name, color);
}

QUrl Appearance::pictureUrl(const QUrl& source, bool cover)
{
    return source.isEmpty() ? QUrl() : PictureProvider::url(source, cover);
}

} // namespace vendora
