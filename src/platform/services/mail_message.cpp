/*
 * Builds a multipart message with the HTML body first, then a part for each readable attachment.
 * All content is in Base64, so that any bytes travel as short ASCII lines.
 */
#include "platform/services/mail_message.h"

#include "platform/files/files.h"

#include <QFileInfo>

namespace vendora {

namespace {

// Base64 has no hyphen, so no part can contain this.
constexpr char kBoundary[] = "vendora-part";

QByteArray part(const QByteArray& headers, const QByteArray& content)
{
    constexpr qsizetype kLineLength = 76;
    QByteArray text = QByteArray("--") + kBoundary + "\r\n" + headers +
                      "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray encoded = content.toBase64();
    // 100 encoded characters give lines of 76 and 24; empty content gives none.
    for (qsizetype start = 0; start < encoded.size(); start += kLineLength) {
        text += encoded.mid(start, kLineLength) + "\r\n";
    }
    return text;
}

} // namespace

QByteArray unsentMessage(const MailDraft& draft)
{
    QByteArray message = "X-Unsent: 1\r\nMIME-Version: 1.0\r\n";
    // Encoded, a line break in the subject cannot begin another header.
    message += "Subject: =?UTF-8?B?" + draft.subject.toUtf8().toBase64() + "?=\r\n";
    message += QByteArray("Content-Type: multipart/mixed; boundary=") + kBoundary + "\r\n\r\n";
    message += part("Content-Type: text/html; charset=UTF-8\r\n", draft.htmlBody.toUtf8());
    for (const MailAttachment& attachment : draft.attachments) {
        if (const auto content = readFile(attachment.path)) {
            // "año 1.pdf" becomes "a%C3%B1o%201.pdf", since this form of the parameter carries
            // only ASCII.
            const QByteArray name = QUrl::toPercentEncoding(QFileInfo(attachment.path).fileName());
            message +=
                part("Content-Type: " + attachment.mimeType.toLatin1() +
                         "\r\nContent-Disposition: attachment; filename*=UTF-8''" + name + "\r\n",
                     *content);
        }
    }
    // The part before ends with a line break, so the closing boundary starts its own line.
    return message + "--" + kBoundary + "--\r\n";
}

} // namespace vendora
