/*
 * Runs the back office script as a child process on a temporary folder, and works with it through
 * files there: markers and answers.json steer it, while its logs and the uploads are read back.
 * `launch` returns only when the script has printed its two ports. `start` hands the same ports
 * back after a `stop`, so the settings written at construction stay valid.
 */
#include "support/sample_back_office.h"

#include "platform/sql/database.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <stdexcept>

namespace vendora {
namespace {

constexpr int kStartTimeoutMs = 60'000;

QString sourcePath(const QString& relative)
{
    return QDir(QString::fromUtf8(VENDORA_SOURCE_DIR)).filePath(relative);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A missing file reads as empty, so a log not yet written gives no lines and a missing
    // answers.json an empty object.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList linesOf(const QString& path)
{
    return QString::fromUtf8(contentOf(path)).split(u'\n', Qt::SkipEmptyParts);
}

void replaceFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // QSaveFile puts the new content in place only at commit(), so a reader never meets half a
    // file. Empty content is fine, as write() then gives 0; the markers rely on that.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0 || !file.commit()) {
        throw std::runtime_error("Cannot write " + path.toStdString());
    }
}

} // namespace

SampleBackOffice::SampleBackOffice(const QString& edition)
{
    QStringList options{u"--from"_s, QString::fromUtf8(VENDORA_SAMPLE_DIR), u"--config-out"_s,
                        configFile()};
    if (!edition.isEmpty()) {
        options << u"--edition"_s << sourcePath(u"editions/%1.toml"_s.arg(edition));
    }
    launch(options);
}

SampleBackOffice::~SampleBackOffice()
{
    stop();
}

QString SampleBackOffice::configFile() const
{
    return m_folder.filePath(u"config.toml"_s);
}

QString SampleBackOffice::ftpPath(const QString& relative) const
{
    return m_folder.filePath(u"ftp/VendoraMercado/"_s + relative);
}

QString SampleBackOffice::webPath(const QString& relative) const
{
    return m_folder.filePath(u"web/"_s + relative);
}

QStringList SampleBackOffice::uploads(const QString& folder) const
{
    return QDir(ftpPath(folder)).entryList(QDir::Files, QDir::Name);
}

QByteArray SampleBackOffice::readUpload(const QString& folder, const QString& name) const
{
    return contentOf(ftpPath(folder + u'/' + name));
}

QStringList SampleBackOffice::sentOrderLines(const std::string& columns) const
{
    const QStringList orders = uploads(u"docs"_s);
    // Several orders would mix their lines in one table, so they give nothing, like none at all.
    if (orders.size() != 1) {
        return {};
    }
    Database scratch;
    scratch.open(u":memory:"_s);
    for (const QByteArray& statement : readUpload(u"docs"_s, orders.front()).split('\n')) {
        if (statement.startsWith("INSERT INTO LINVENTA")) {
            const qsizetype values = statement.indexOf("  VALUES");
            // Builds the table from the statement's own column list: 11 is the length of "INSERT
            // INTO", so "INSERT INTO LINVENTA (a, b)  VALUES (1, 2)" becomes "CREATE TABLE IF NOT
            // EXISTS LINVENTA (a, b)". Both blanks before VALUES belong to the match.
            scratch.executeOnce(
                ("CREATE TABLE IF NOT EXISTS" + statement.first(values).mid(11)).toStdString());
            scratch.executeOnce(statement.trimmed().toStdString());
        }
    }
    QStringList lines;
    // Only the first column is read, so a caller who wants several must join them into one SQL
    // expression.
    scratch.forEach("SELECT " + columns + " FROM LINVENTA ORDER BY Lin_pedido", {},
                    [&](const SqlRow& row) { lines.append(row.text(0)); });
    return lines;
}

void SampleBackOffice::stop()
{
    m_process.terminate();
    // Without this wait, a `start` right after could still find the process running and do
    // nothing.
    m_process.waitForFinished();
}

void SampleBackOffice::start()
{
    if (m_process.state() == QProcess::NotRunning) {
        // Passes neither a source nor a settings file, so the folder is served as it stands.
        launch({u"--ftp-port"_s, m_ftpPort, u"--http-port"_s, m_httpPort});
    }
}

void SampleBackOffice::refuseUploads(bool refuse)
{
    setMarker(u"refuse-uploads"_s, refuse);
}

void SampleBackOffice::refuseRenames(bool refuse)
{
    setMarker(u"refuse-renames"_s, refuse);
}

void SampleBackOffice::refuseHiddenNames(bool refuse)
{
    setMarker(u"refuse-hidden-names"_s, refuse);
}

void SampleBackOffice::setMarker(const QString& name, bool present)
{
    const QString marker = m_folder.filePath(name);
    if (present) {
        replaceFile(marker, {});
    } else {
        QFile::remove(marker);
    }
}

void SampleBackOffice::setStock(const QString& article, double stock)
{
    // For "ACE001" and 3.5, the query "4;ACE001" gets the reply "STOCK#3,50".
    setAnswer(u"4;"_s + article, u"STOCK#"_s + QString::number(stock, 'f', 2).replace(u'.', u','));
}

void SampleBackOffice::setAnswer(const QString& query, const QString& reply)
{
    const QString path = m_folder.filePath(u"answers.json"_s);
    // Merges into the existing answers: other queries keep theirs, and a repeated one is replaced.
    QJsonObject answers = QJsonDocument::fromJson(contentOf(path)).object();
    answers.insert(query, reply);
    replaceFile(path, QJsonDocument(answers).toJson());
}

QStringList SampleBackOffice::httpRequests() const
{
    return linesOf(m_folder.filePath(u"http.log"_s));
}

QStringList SampleBackOffice::ftpRequests() const
{
    return linesOf(m_folder.filePath(u"ftp.log"_s));
}

void SampleBackOffice::launch(const QStringList& options)
{
    // Only errors are passed on to the test's own output; standard output stays readable for the
    // line with the ports.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(sourcePath(u"tools/backoffice/backoffice.py"_s),
                    QStringList{u"serve"_s, m_folder.path()} + options);

    // The closing line break matters: output may come in pieces, and without it "http 400" could
    // be taken for the start of "http 40002".
    const QRegularExpression readyLine(u"Ready: ftp (\\d+) http (\\d+)\n"_s);
    QByteArray output;
    // The limit holds for each wait. The loop also ends when the process exits, so a script that
    // fails at once does not cost a minute.
    while (m_process.waitForReadyRead(kStartTimeoutMs)) {
        output += m_process.readAll();
        if (const auto ready = readyLine.match(QString::fromUtf8(output)); ready.hasMatch()) {
            m_ftpPort = ready.captured(1);
            m_httpPort = ready.captured(2);
            return;
        }
    }
    throw std::runtime_error("The sample back office did not start");
}

} // namespace vendora
