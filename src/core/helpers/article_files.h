#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Where an article's pictures, videos and documents lie, on the device and on the web server.
namespace vendora {

struct MyApp;

/// The safe article code: the code with "@1@" to "@10@" for the characters that a file name
/// cannot hold.
QString ReplaceCodiArticle(QString code);

/// The article code of a safe code.
QString ReturnCodiArticle(QString safeCode);

/// The folder that holds every article's image folder.
QString imagesFolder(const MyApp& myapp);

/// The article's image folder, without a final slash; nothing for a code that would name no folder
/// of its own, such as "..".
std::optional<QString> articleImageFolder(const MyApp& myapp, const QString& code);

/// The address of `file` in the article's web folder; of the folder itself for "".
QUrl articleWebUrl(const MyApp& myapp, const QString& code, const QString& file = {});

} // namespace vendora
