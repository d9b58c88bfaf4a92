/*
 * Lists the commercial documents, downloads the chosen one and opens it. The object that owns the
 * download's callbacks also marks the screen as busy, so dropping it both calls the download off
 * and frees the screen. A finished file goes to the system first and to the viewer screen if that
 * fails. The viewer gets the names as route parameters and works out the path again from them.
 */
#include "ordering/documents/documents_screen.h"

#include "core/database/loaders.h"
#include "core/helpers/texts.h"
#include "platform/files/files.h"

namespace vendora {
namespace {

const QString kDownload = u"Descarga"_s;
constexpr Transition kBack{Effect::SlideRight, 250ms};

} // namespace

// The list is read once. Titles and rows both follow its order, so it must not change while the
// screen lives.
DocumentsScreen::DocumentsScreen(MyApp& myapp)
    : AppScreen(myapp), m_documents(ReadDocsComerciales(myapp))
{
}

QStringList DocumentsScreen::titles() const
{
    QStringList titles;
    for (const CommercialDocument& document : m_documents) {
        titles.append(asciiUpper(document.DESCRIPCION));
    }
    return titles;
}

void DocumentsScreen::open(int row)
{
    const CommercialDocument& document = m_documents.at(row);
    if (isDownloading() || !isShown() || document.NOMBRE.isEmpty()) {
        return;
    }
    const DocumentNames names = namesOf(myapp, document);
    const auto path = pathInside(documentsFolder(myapp), names.filename);
    // A name that yields no path inside the documents folder is reported like a failed download,
    // and nothing is requested.
    if (!path || document.FICHERO.isEmpty()) {
        reportNotStored(names);
        return;
    }
    myapp.platform.system.keepAwake(true);
    m_download = std::make_unique<QObject>();
    // Comes after the owner is made, since its signal also tells the view that a download is
    // running.
    showProgress(0, 0);
    const QUrl address(myapp.settings.URL + u"/DocumentosComerciales/"_s + document.FICHERO);
    myapp.http.download(
        {.url = address, .timeout = 60s}, *path, m_download.get(),
        [this, names, path](DownloadOutcome outcome) { onDownloaded(outcome, names, *path); },
        [this](qint64 received, qint64 total) { showProgress(received, total); });
}

void DocumentsScreen::goBack()
{
    myapp.ui.gotoScreen(routes::menu, kBack);
}

void DocumentsScreen::showProgress(qint64 received, qint64 total)
{
    // Without a known size the bar aims at the next megabyte or so, and falls back as it gets
    // there.
    constexpr qint64 kStride = 999'999;
    // 1,500,000 bytes aim at 1,999,998 and show 0.75; at exactly 999,999 the bar drops to 0.5. The
    // goal is never 0, even before the first byte.
    const qint64 goal = total > 0 ? total : (received / kStride + 1) * kStride;
    m_progress = static_cast<double>(received) / static_cast<double>(goal);
    emit downloadChanged();
}

void DocumentsScreen::onDownloaded(DownloadOutcome outcome, const DocumentNames& names,
                                   const QString& path)
{
    // Ends the download first, so the screen is free again whichever way the outcome goes.
    endDownload();
    if (outcome == DownloadOutcome::NetworkError) {
        myapp.ui.alert(
            {kDownload, u"No se puede conectar con %1."_s.arg(myapp.settings.nomEmpresa)});
    } else if (outcome == DownloadOutcome::NotSaved) {
        reportNotStored(names);
    } else if (!myapp.platform.system.openFile(path)) {
        // The app's own viewer shows it; only when that fails too is the customer told.
        myapp.ui.removeHidden();
        myapp.ui.gotoScreen(routes::documentosweb, {Effect::SlideLeft, 100ms},
                            {.filename = names.filename, .title = names.title});
    }
}

void DocumentsScreen::endDownload()
{
    // Hiding the screen comes here too, often with nothing running; the wake state is then left
    // alone.
    if (isDownloading()) {
        m_download.reset();
        // The download queue may still need the device awake, so its state decides rather than a
        // plain false.
        myapp.platform.system.keepAwake(myapp.downloads.queueRunning);
        emit downloadChanged();
    }
}

void DocumentsScreen::reportNotStored(const DocumentNames& names)
{
    myapp.ui.alert({kDownload, u"No se puede descargar el fichero. "_s + names.filename});
}

QString DocumentViewerScreen::title() const
{
    return parameters(routes::documentosweb).value_or(DocumentViewerParameters{}).title;
}

QUrl DocumentViewerScreen::address() const
{
    // Without parameters the file name is empty, and the title likewise.
    const auto document = parameters(routes::documentosweb).value_or(DocumentViewerParameters{});
    return QUrl::fromLocalFile(
        pathInside(documentsFolder(myapp), document.filename).value_or(u""_s));
}

void DocumentViewerScreen::showFailed()
{
    myapp.ui.alert({u"Documentos comerciales"_s,
                    u"No hay ningún visor de archivos PDF instalado, se recomienda instalar "
                    "uno para visualizar los archivos correctamente."_s});
}

void DocumentViewerScreen::goBack()
{
    myapp.ui.gotoScreen(routes::docscomerciales, kBack);
    // The title and address are constant to the view, so a viewer that stayed would go on showing
    // this document.
    myapp.ui.removeScreen(name());
}

} // namespace vendora
