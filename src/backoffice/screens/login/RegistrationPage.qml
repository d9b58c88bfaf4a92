pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Backoffice
import Vendora.Ui

Column {
    id: root

    required property LoginOverlay screen
    readonly property RegistrationForm form: root.screen.registration

    spacing: Theme.spaceSmall

    Grid {
        id: fields

        columns: root.width > Theme.formWidth ? 2 : 1
        spacing: Theme.space

        Repeater {
            model: root.form

            AccountField {
                id: field

                required property int index
                required property string caption
                required property string value
                required property bool highlighted

                label: field.caption
                labelColor: field.highlighted ? Theme.accent : Theme.textSecondary
                text: field.value
                width: (root.width + fields.spacing) / fields.columns - fields.spacing

                onTextEdited: root.form.edit(field.index, field.text)
            }
        }
    }
    Column {
        CheckRow {
            checkable: false
            checked: root.form.chkterminos
            horizontalPadding: 0
            maximumLineCount: 4
            objectName: "checkterminos"
            text: "Acepto los Términos y condiciones y la Política de privacidad de " + root.screen.company + "."
            width: root.width

            onClicked: root.form.toggleTerms()
        }
        TextButton {
            text: "Ver condiciones"
            x: Theme.iconSize

            onClicked: root.screen.showConditions()
        }
        CheckRow {
            checkable: false
            checked: root.form.chkofertas
            horizontalPadding: 0
            maximumLineCount: 4
            objectName: "checkofertas"
            text: "Quiero recibir ofertas exclusivas, promociones y noticias sobre vuestros productos."
            width: root.width

            onClicked: root.form.toggleOffers()
        }
    }
    PrimaryButton {
        color: Theme.accent
        objectName: "btnreg"
        text: "REGISTRARME"
        width: root.width

        onClicked: {
            root.forceActiveFocus();
            root.screen.sendRegistration();
        }
    }
    CaptionText {
        color: Theme.accent
        text: "(*) Campo obligatorio"
        width: root.width
    }
}
