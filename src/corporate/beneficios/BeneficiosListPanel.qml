pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core

/// One list of the benefits section: its rows, each with a bullet and a separator except the last.
PanelView {
    id: root

    property var rows
    property bool forms: false

    signal picked(int row)

    color: Theme.page

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.s3
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            x: Theme.margin
            y: Theme.s3
            width: parent.width - 2 * Theme.margin

            TextLabel {
                width: parent.width
                bottomPadding: Theme.s3
                role: "body"
                color: Theme.muted
                wrapMode: Text.WordWrap
                text: root.forms ? "Toque un formulario y se lo enviaremos a su correo." : "Toque un beneficio para ver el detalle."
            }

            Repeater {
                model: root.rows

                BeneficiosButton {
                    width: column.width
                    forms: root.forms
                    onTapped: root.picked(index)
                }
            }
        }
    }
}
