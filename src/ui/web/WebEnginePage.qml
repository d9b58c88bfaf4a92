import QtQuick
import QtWebEngine // qmllint disable import
import Vendora.Ui

// The inside of a `WebPane`. The engine's default profile is off the record.
WebEngineView {
    id: root

    required property WebPane pane
    property var reports: []

    // A listener may block, or remove this view, which the engine's own callbacks must not do.
    function reportLater(report: var) {
        root.reports.push(report);
        Qt.callLater(root.deliverReports); // qmllint disable type
    }
    function deliverReports() {
        while (root.reports.length > 0 && root.pane.active) {
            root.reports.shift()();
        }
    }
    function reportRequest(address: string, mainFrame: bool) {
        root.pane.addressRequested(address);
        if (mainFrame) {
            root.pane.pageRequested(address);
        }
    }
    function load() {
        root.pane.status = WebPane.Loading;
        root.url = root.pane.address;
    }

    // The engine's error page quotes the address.
    settings.errorPageEnabled: false
    settings.pdfViewerEnabled: true
    settings.pluginsEnabled: true

    Component.onCompleted: root.load()
    onContextMenuRequested: request => request.accepted = true
    // Without a handler the engine prints the message, with the page's address.
    onJavaScriptConsoleMessage: {
    }
    onLoadingChanged: info => {
        const address = info.url.toString();
        if (info.status === WebEngineView.LoadSucceededStatus) {
            root.pane.status = WebPane.Loaded;
            root.reportLater(() => root.pane.pageShown(address));
        } else if (info.status === WebEngineView.LoadFailedStatus) {
            root.pane.status = WebPane.Unreachable;
            root.reportLater(() => root.pane.loadFailed(address));
        }
    }
    onNavigationRequested: request => {
        const address = request.url.toString();
        const mainFrame = request.isMainFrame;
        root.reportLater(() => root.reportRequest(address, mainFrame));
    }
    onNewWindowRequested: request => request.openIn(root)

    Connections {
        function onReload() {
            root.load();
        }

        target: root.pane
    }
}
