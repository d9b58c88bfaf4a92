import QtQuick
import Vendora.Catalogue
import Vendora.Ui

// An article's stock label; without a text it takes no room.
Tag {
    id: root

    // An `Availability.Tone`.
    property int availability: Availability.InStock

    tone: root.availability === Availability.MadeToOrder ? Theme.madeToOrder : root.availability === Availability.InStock ? Theme.inStock : Theme.outOfStock
    visible: root.text !== ""
}
