/*
 * Composes the mail that shares an article, with an escaped HTML body and its pictures attached.
 */
#include "catalogue/media/share_mail.h"

#include "platform/literals.h"

namespace vendora {

namespace {

QString htmlBody(const QString& description, const QString& text)
{
    // Escaping keeps a text such as "A < B" from being read as markup. Each template is filled by
    // one call, so a "%1" within the text stays as it is.
    QString body = u"<p><b>%1</b></p>"_s.arg(description.toHtmlEscaped());
    if (text != description) {
        body += u"<p></p><p></p><p>Características</p><p>%1</p>"_s.arg(text.toHtmlEscaped());
    }
    return u"<html><body>%1</body></html>"_s.arg(body);
}

} // namespace

MailDraft shareMail(const QString& nomEmpresa, const QString& description, const QString& text,
                    const std::vector<MediaFile>& files)
{
    MailDraft mail{.subject = u"Comparto un producto de "_s + nomEmpresa,
                   .htmlBody = htmlBody(description, text)};
    for (const MediaFile& file : files) {
        // Files with neither suffix in their name, such as videos, are not attached.
        if (file.name.contains(u".jpg", Qt::CaseInsensitive)) {
            mail.attachments.push_back({.path = file.path, .mimeType = u"image/jpeg"_s});
        } else if (file.name.contains(u".png", Qt::CaseInsensitive)) {
            mail.attachments.push_back({.path = file.path, .mimeType = u"image/png"_s});
        }
    }
    return mail;
}

} // namespace vendora
