import QtQuick
import Vendora.Ui

// A web view. It stores nothing, and neither prints nor shows an address, which may hold a secret.
Rectangle {
    id: root

    enum Status {
        Loading,
        Loaded,
        Unreachable
    }

    property url address
    // While false there is no view; a new view loads `address` afresh.
    property bool active: true
    // Kept by the view.
    property int status: WebPane.Loading
    readonly property bool ready: root.active && root.status === WebPane.Loaded

    // Every address that the view is asked to load: the first, links, redirects and frames.
    signal addressRequested(string address)
    // Each of those that the main frame is asked to load, whether or not it then loads.
    signal pageRequested(string address)
    // Each address that the main frame has loaded: what the page is showing now.
    signal pageShown(string address)
    signal loadFailed(string address)
    // Call it to load `address` again, wherever the view has gone since.
    signal reload

    function updateViewSoon() {
        Qt.callLater(root.updateView); // qmllint disable type
    }
    function updateView() {
        root.status = WebPane.Loading;
        view.setSource(root.active ? "WebEnginePage.qml" : "", {
                "pane": root
            });
    }

    color: Theme.surface

    Component.onCompleted: root.updateViewSoon()
    onActiveChanged: root.updateViewSoon()
    onAddressChanged: root.reload()

    // The engine is heavy, so only the file that is loaded here imports it.
    Loader {
        id: view

        anchors.fill: parent
        visible: root.active && root.status !== WebPane.Unreachable
    }
    Spinner {
        anchors.centerIn: parent
        color: Theme.primary
        visible: root.active && root.status === WebPane.Loading
    }
    EmptyState {
        anchors.centerIn: parent
        iconName: "images/warning.png"
        text: "No se ha podido cargar la página"
        visible: root.active && root.status === WebPane.Unreachable
    }
}
