#pragma once

#include "support/sample_data.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace vendora {

/// The sample back office, serving FTP and HTTP on loopback from a copy of its own that a test may
/// change. It runs from construction to destruction, and throws when it cannot start.
class SampleBackOffice {
public:
    /// `edition` names a file of editions/ without its suffix, whose settings `configFile` then
    /// carries too.
    explicit SampleBackOffice(const QString& edition = {});
    ~SampleBackOffice();
    Q_DISABLE_COPY_MOVE(SampleBackOffice)

    /// The settings that point the app at these servers, for `TestApp` or `--config`.
    QString configFile() const;

    /// The local path of what is served under `FtpFolder`, or under `URL`.
    QString ftpPath(const QString& relative) const;
    QString webPath(const QString& relative) const;

    /// The sorted names of the files in "docs" or "actions".
    QStringList uploads(const QString& folder) const;
    /// Empty when there is no such file.
    QByteArray readUpload(const QString& folder, const QString& name) const;
    /// The lines of the one order in "docs", as the back office reads them: `columns` of each
    /// line, in its order. Nothing when "docs" holds no order or more than one.
    QStringList sentOrderLines(const std::string& columns) const;

    /// While stopped, the app is offline. Starting again keeps the ports and the files.
    void stop();
    void start();

    /// While set, every upload is answered with an error; everything else works.
    void refuseUploads(bool refuse = true);
    /// While set, the user may not rename, as a stock server's user without that permission.
    void refuseRenames(bool refuse = true);
    /// While set, no upload under a name that starts with a dot is stored.
    void refuseHiddenNames(bool refuse = true);

    /// What the controller answers to the stock query of an article, or to any query text.
    void setStock(const QString& article, double stock);
    void setAnswer(const QString& query, const QString& reply);

    /// Each request so far: its path and parameters, with the merchant key as "***", and after a
    /// blank the text of an on-line query. A card payment is a "RespuestaTPV.php?p=1&..." here.
    QStringList httpRequests() const;
    /// Each transfer tried so far, as "RETR users/1001/fileinfo.dll", "STOR docs/.<name>.part" or
    /// the rename that follows it, "RNTO docs/<name>".
    QStringList ftpRequests() const;

private:
    void launch(const QStringList& options);
    void setMarker(const QString& name, bool present);

    QTemporaryDir m_folder;
    QProcess m_process;
    QString m_ftpPort;
    QString m_httpPort;
};

} // namespace vendora
