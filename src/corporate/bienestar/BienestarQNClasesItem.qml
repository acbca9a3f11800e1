import QtQuick

/// An online class: its icon, title and text; tapped, it opens the class's links.
BienestarRow {
    required property int index
    required property string caption
    required property string texto
    required property bool loading
    required property var picture
    required property bool active

    visible: active
    title: caption
    text: texto
    image: picture
    imageLoading: loading
    chevron: true
}
