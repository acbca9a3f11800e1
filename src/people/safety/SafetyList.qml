pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core

/// A list area of the safety section: its rows by title.
PanelView {
    id: root

    property alias title: bar.title
    property alias rows: list.model
    property string icon

    signal back
    signal picked(int row)

    anchors.fill: parent
    color: Theme.page

    Header {
        id: bar

        onBack: root.back()
    }

    ListView {
        id: list

        anchors.fill: parent
        anchors.topMargin: bar.height + Theme.s2
        clip: true
        delegate: ListRow {
            required property int index
            required property string titulo

            x: Theme.margin
            width: list.width - 2 * Theme.margin
            icon: root.icon
            title: titulo
            titleLines: 3
            chevron: true
            onTapped: root.picked(index)
        }
    }

    EmptyState {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        visible: list.count === 0
        scene: "listo"
        title: "Nada por ahora"
        text: "Cuando haya novedades aparecerán aquí."
    }
}
