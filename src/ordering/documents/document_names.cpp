/*
 * Works out what a commercial document is called on the device and on screen. Ordinary names pass
 * unchanged; in a link document's name the link mark gives way to a real extension, and only the
 * file name is escaped.
 */
#include "ordering/documents/document_names.h"

#include "core/myapp.h"
#include "platform/files/files.h"

namespace vendora {
namespace {

const QString kLinkMark = u".link"_s;

/// From the first point among the last six characters; "" without one.
QString extensionOf(const QString& line)
{
    // "informe.pdf" leaves "me.pdf" and so gives ".pdf".
    const QString end = line.trimmed().right(6);
    return end.contains(u'.') ? end.mid(end.indexOf(u'.')) : QString();
}

QString linkedExtension(const MyApp& myapp, const CommercialDocument& document)
{
    const auto linkFile = pathInside(myapp.directoriCache, document.NOMBRE);
    const QStringList lines = linkFile ? readLines(*linkFile) : QStringList();
    // Only the last line counts. A link file that is absent or empty, or ends without an
    // extension, leaves the choice to the remote file's name.
    const QString extension = lines.isEmpty() ? QString() : extensionOf(lines.last());
    return extension.isEmpty() ? extensionOf(document.FICHERO) : extension;
}

QString escaped(QString name)
{
    name.remove(u'\n').remove(u'\r');
    // The percent sign has to come first, or the ones put in here would be escaped again: a space
    // would end as "%2520" instead of "%20".
    for (const QChar special : u"% ()ó"_s) {
        name.replace(special, u'%' + QString::number(special.unicode(), 16).toUpper());
    }
    return name.replace(u'\\', u'/');
}

} // namespace

DocumentNames namesOf(const MyApp& myapp, const CommercialDocument& document)
{
    if (!document.NOMBRE.contains(kLinkMark)) {
        return {document.NOMBRE, document.NOMBRE};
    }
    const QString extension = linkedExtension(myapp, document);
    return {.filename = escaped(document.NOMBRE).replace(kLinkMark, extension),
            .title = QString(document.NOMBRE).replace(kLinkMark, extension)};
}

QString documentsFolder(const MyApp& myapp)
{
    return myapp.platform.folders.temporary + u"/documentoscomerciales"_s;
}

} // namespace vendora
