import QtQuick

/// A link of the wellbeing lists: its icon, title and text; tapped, it opens its address.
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
    linkIcon: true
}
