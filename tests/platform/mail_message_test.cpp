/*
 * Builds an unsent mail message from a draft and has Python's email package parse it, so the
 * format is judged by an independent reader.
 */
#include "platform/files/files.h"
#include "platform/services/mail_message.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vendora {
namespace {

TEST(MailMessageTest, AnotherProgramReadsBackSubjectBodyAndAttachments)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(writeFile(folder.filePath("año 1.jpg"), QByteArray(200, '\xff')));
    // The line break in the subject must not start a Bcc header, so Python has to see None there.
    // The second attachment does not exist on disk and is left out; just the 200-byte image is
    // listed.
    const MailDraft draft{.subject = "Jamón\r\nBcc: x@example.com",
                          .htmlBody = "<p>Ibérico</p>",
                          .attachments = {{folder.filePath("año 1.jpg"), "image/jpeg"},
                                          {folder.filePath("missing.pdf"), "application/pdf"}}};

    QProcess python;
    python.start("/usr/bin/python3", {"-X", "utf8", "-c", R"(
import email, email.policy, sys
mail = email.message_from_binary_file(sys.stdin.buffer, policy=email.policy.default)
print(mail['subject'][:5], mail['bcc'], mail.get_body(['html']).get_content())
for part in mail.iter_attachments():
    print(part.get_filename(), part.get_content_type(), len(part.get_content())))"});
    python.write(unsentMessage(draft));
    // Python reads to the end of its input, so it would wait on without this.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished());

    EXPECT_EQ(python.readAllStandardOutput().toStdString(),
              "Jamón None <p>Ibérico</p>\naño 1.jpg image/jpeg 200\n");
}

} // namespace
} // namespace vendora
