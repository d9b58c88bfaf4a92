pragma Singleton
import QtQuick
import Vendora.Ui

// Every colour, size and duration of the app, named by purpose. Sizes are in points.
QtObject {
    // The device
    readonly property bool phone: Appearance.phone
    readonly property bool android: Appearance.android
    readonly property real unit: Appearance.unit

    // The edition's colours, and washes of them to stand behind text
    readonly property color primary: Appearance.barColor
    readonly property color accent: Appearance.accentColor
    readonly property color primarySoft: wash(primary)
    readonly property color accentSoft: wash(accent)

    // Surfaces
    readonly property color surface: "#ffffff"
    readonly property color background: "#f6f5f7"
    readonly property color fill: "#f1f0f3"
    readonly property color divider: "#e8e6eb"
    readonly property color outline: "#d2cfd8"
    readonly property color pressed: Qt.alpha(Appearance.selectionColor, 0.16)
    readonly property color scrim: "#801a1720"
    readonly property color darkSurface: "#eb26222d"

    // Text and icons
    readonly property color text: "#1f1b26"
    readonly property color textSecondary: "#6a6573"
    readonly property color textDisabled: "#a6a2ad"
    readonly property color textOnColor: "#ffffff"
    readonly property color icon: "#37323f"

    // Meanings
    readonly property color success: "#1a7f45"
    readonly property color danger: "#c62f2f"
    readonly property color link: "#1a6cc2"
    readonly property color inStock: success
    readonly property color outOfStock: danger
    readonly property color madeToOrder: link
    readonly property color price: text
    readonly property color struckPrice: danger
    readonly property color discount: success
    readonly property color gift: success
    readonly property color shortLine: danger
    readonly property color usualProduct: "#c26a00"
    readonly property color promotion: "#d6363c"

    // Type
    readonly property string fontFamily: "Inter"
    readonly property int fontTiny: phone ? 10 : 11
    readonly property int fontCaption: phone ? 12 : 13
    readonly property int fontBody: phone ? 14 : 16
    readonly property int fontSubtitle: phone ? 15 : 17
    readonly property int fontTitle: phone ? 17 : 19
    readonly property int fontHeadline: phone ? 22 : 26
    readonly property int fontDisplay: phone ? 32 : 40

    // Spacing
    readonly property int spaceTiny: 4
    readonly property int spaceSmall: 8
    readonly property int space: 12
    readonly property int spaceLarge: 16
    readonly property int spaceHuge: 24
    readonly property int margin: phone ? 16 : 20

    // Shapes
    readonly property int radiusSmall: 6
    readonly property int radius: 10
    readonly property int radiusLarge: 16
    readonly property int hairline: 1

    // Sizes
    readonly property int touchSize: 44
    readonly property int controlHeight: phone ? 44 : 48
    readonly property int rowHeight: phone ? 48 : 56
    readonly property int barHeight: Math.round(Appearance.barHeight)
    readonly property real buttonSize: Appearance.buttonSize
    readonly property real actionButtonSize: Appearance.actionButtonSize
    readonly property int iconSmall: 18
    readonly property int iconSize: 24
    readonly property int iconLarge: 36
    readonly property int dialogWidth: phone ? 312 : 400
    readonly property int formWidth: 480
    readonly property real disabledOpacity: 0.4

    // Motion, in milliseconds
    readonly property int durationShort: 120
    readonly property int duration: 200
    readonly property int durationLong: 300

    // A pale, opaque version of a colour on which text of that colour stays readable.
    function wash(base: color): color {
        return Qt.hsla(base.hslHue, 0.75 * Math.sqrt(base.hslSaturation), 0.945, 1);
    }
}
