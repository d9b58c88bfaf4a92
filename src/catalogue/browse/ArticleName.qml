import QtQuick
import Vendora.Catalogue
import Vendora.Ui

// An article's description in at most two lines; a usual product stands out.
BodyText {
    id: root

    required property articleRow article

    color: root.article.usual ? Theme.usualProduct : Theme.text
    maximumLineCount: 2
    text: root.article.description
    wrapMode: Text.Wrap
}
