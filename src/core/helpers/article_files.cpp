/*
 * Turns article codes into names fit for files and back, and builds from them the image folder on
 * the device and the address on the web. Both places use the same replaced form of the code.
 */
#include "core/helpers/article_files.h"

#include "core/myapp.h"
#include "platform/files/files.h"

namespace vendora {
namespace {

/// In the order of their tokens.
constexpr QStringView kUnsafeCharacters = u"\\/:*?\"<>|º";

// Tokens count from 1: a backslash becomes "@1@" and a slash "@2@", so "A/B" becomes "A@2@B".
// Reordering the characters would change the names of folders that already exist.
QString token(qsizetype index)
{
    return u"@%1@"_s.arg(index + 1);
}

} // namespace

QString ReplaceCodiArticle(QString code)
{
    for (qsizetype index = 0; index < kUnsafeCharacters.size(); ++index) {
        if (code.contains(kUnsafeCharacters[index])) {
            code.replace(kUnsafeCharacters[index], token(index));
        }
    }
    return code;
}

QString ReturnCodiArticle(QString safeCode)
{
    for (qsizetype index = 0; index < kUnsafeCharacters.size(); ++index) {
        safeCode.replace(token(index), kUnsafeCharacters[index]);
    }
    return safeCode;
}

QString imagesFolder(const MyApp& myapp)
{
    return myapp.platform.folders.temporary + u"/Images"_s;
}

std::optional<QString> articleImageFolder(const MyApp& myapp, const QString& code)
{
    return pathInside(imagesFolder(myapp), ReplaceCodiArticle(code));
}

QUrl articleWebUrl(const MyApp& myapp, const QString& code, const QString& file)
{
    // "@" is left unencoded to keep the tokens as they are, and "/" in `file` so that it can name
    // a subfolder.
    const QByteArray path = "TramaluxIMG/" +
                            QUrl::toPercentEncoding(ReplaceCodiArticle(code), "@") + '/' +
                            QUrl::toPercentEncoding(file, "@/");
    return {myapp.settings.URL + QString::fromLatin1(path)};
}

} // namespace vendora
