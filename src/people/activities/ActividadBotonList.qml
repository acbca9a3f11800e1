import QtQuick
import Velunda.Design

/// One activity of the selected day; a tap opens its detail.
ListRow {
    required property int index
    required property string nombre

    icon: "event"
    title: nombre
    titleLines: 2
    chevron: true
}
