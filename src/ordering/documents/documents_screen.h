#pragma once

#include "core/screens/app_screen.h"
#include "ordering/documents/document_names.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `docscomerciales`: the wholesaler's documents, fetched one at a time and opened on the device.
class DocumentsScreen : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QStringList titles READ titles CONSTANT)
    Q_PROPERTY(bool downloading READ isDownloading NOTIFY downloadChanged)
    /// From 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY downloadChanged)

public:
    explicit DocumentsScreen(MyApp& myapp);

    QStringList titles() const;
    bool isDownloading() const { return m_download != nullptr; }
    double progress() const { return m_progress; }

    Q_INVOKABLE void open(int row);
    Q_INVOKABLE void goBack();

signals:
    void downloadChanged();

protected:
    /// A download that is left behind opens nothing.
    void onWillHide() override { endDownload(); }

private:
    void showProgress(qint64 received, qint64 total);
    void onDownloaded(DownloadOutcome outcome, const DocumentNames& names, const QString& path);
    void endDownload();
    void reportNotStored(const DocumentNames& names);

    std::vector<CommercialDocument> m_documents;
    std::unique_ptr<QObject> m_download; ///< owns the callbacks of the one that runs
    double m_progress = 0;
};

/// `documentosweb`: shows a downloaded document on a device that has no viewer for it.
class DocumentViewerScreen : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QUrl address READ address CONSTANT)

public:
    using AppScreen::AppScreen;

    QString title() const;
    QUrl address() const;

    Q_INVOKABLE void goBack();
    /// Tells the customer that the document can be shown neither here nor by the system.
    Q_INVOKABLE void showFailed();
};

} // namespace vendora
