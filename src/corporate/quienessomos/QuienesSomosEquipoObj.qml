import QtQuick

/// A superintendency of a management, with its objective; tapped, it opens its team.
QuienesSomosRow {
    required property int index
    required property string superintendenciaNombre
    required property string descripcion
    required property bool active

    visible: active
    icon: "groups"
    title: superintendenciaNombre
    subtitle: descripcion
}
