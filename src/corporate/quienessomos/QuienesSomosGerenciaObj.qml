import QtQuick

/// A management of the directory; tapped, it opens its superintendencies.
QuienesSomosRow {
    required property int index
    required property string gerenciaName
    required property bool active

    visible: active
    icon: "apartment"
    title: gerenciaName
}
