import QtMultimedia
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vendora.Catalogue
import Vendora.Ui

OverlayView {
    id: root

    required property VideoOverlay screen
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
    readonly property bool failed: player.error !== MediaPlayer.NoError
    // In milliseconds. The linter does not know their 64-bit type.
    // qmllint disable type
    readonly property int elapsed: player.position
    readonly property int duration: player.duration
    // qmllint enable type
    property bool controlsHidden: false
    readonly property bool controlsShown: !root.controlsHidden || !root.playing

    dimming: 1

    Component.onCompleted: player.play()
    onLeavingChanged: {
        if (root.leaving) {
            player.pause();
        }
    }

    MediaPlayer {
        id: player

        source: root.screen.source
        videoOutput: output

        audioOutput: AudioOutput {
        }
    }
    VideoOutput {
        id: output

        anchors.fill: parent
        objectName: "video"
    }
    TouchShield {
        onClicked: root.controlsHidden = root.controlsShown
    }
    BodyText {
        anchors.centerIn: parent
        color: Theme.textOnColor
        text: "No se ha podido reproducir el vídeo"
        visible: root.failed
    }
    Rectangle {
        color: Theme.scrim
        height: Theme.barHeight
        visible: root.controlsShown
        width: root.width

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.spaceTiny

            TitleText {
                Layout.fillWidth: true
                color: Theme.textOnColor
                text: root.screen.title
            }
            IconButton {
                iconColor: Theme.textOnColor
                iconName: "images/close.png"
                text: "Cerrar"

                onClicked: root.screen.dismiss()
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        color: Theme.scrim
        height: Theme.barHeight
        visible: root.controlsShown && !root.failed
        width: root.width

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceTiny
            anchors.rightMargin: Theme.margin
            spacing: Theme.space

            IconButton {
                iconColor: Theme.textOnColor
                iconName: root.playing ? "images/pause.png" : "images/play.png"
                text: root.playing ? "Pausa" : "Reproducir"

                onClicked: root.playing ? player.pause() : player.play()
            }
            T.Slider {
                id: timeline

                Accessible.name: "Posición"
                Layout.fillHeight: true
                Layout.fillWidth: true
                enabled: player.seekable
                focusPolicy: Qt.NoFocus
                to: root.duration
                value: root.elapsed

                background: ProgressLine {
                    height: implicitHeight
                    value: timeline.position
                    y: (timeline.height - height) / 2
                }
                handle: Rectangle {
                    color: Theme.textOnColor
                    height: Theme.iconSmall
                    radius: Theme.iconSmall / 2
                    width: Theme.iconSmall
                    x: timeline.position * (timeline.width - Theme.iconSmall)
                    y: (timeline.height - Theme.iconSmall) / 2
                }

                onMoved: player.position = timeline.value
            }
            CaptionText {
                color: Theme.textOnColor
                text: root.screen.clockText(root.elapsed) + " / " + root.screen.clockText(root.duration)
            }
        }
    }
}
