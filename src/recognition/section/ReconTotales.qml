import QtQuick
import Velunda.Design
import Velunda.Recognition

/// The totals panel: how many recognitions the user has for each value, with a medal for each value that
/// has any, and the total.
PopUp {
    id: root

    required property ReconPopUp popUp
    required property ReconScMain scMain

    opacity: popUp.alpha
    boxScale: popUp.boxScale
    visible: popUp.active && opacity > 0
    icon: "military_tech"
    iconFill: Theme.copperTint
    iconInk: Theme.copper
    textFormat: Text.PlainText
    text: scMain.totalReconText === "" ? "Aún no tienes reconocimientos por valor" : "Tienes " + scMain.totalReconText + " reconocimientos"
    onScrimTapped: scMain.PanelPopUpClose(popUp)

    Column {
        width: parent.width
        spacing: Theme.s1

        Repeater {
            model: root.scMain.itemTotalReconValor

            delegate: Row {
                id: row

                required property var modelData

                width: parent.width
                height: 132
                spacing: Theme.s2

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "military_tech"
                    color: row.modelData.medalla ? Theme.copper : Theme.disabledInk
                }

                Text {
                    width: parent.width - 2 * Theme.icon - 2 * Theme.s2
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.RichText
                    font.family: Theme.face
                    font.pixelSize: Theme.size.caption
                    color: Theme.ink
                    text: row.modelData.nombreText
                }

                TextLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    role: "rowTitle"
                    color: Theme.copper
                    text: row.modelData.cantidadText
                }
            }
        }

        Button {
            width: parent.width
            text: "Cerrar"
            onTapped: root.scMain.PanelPopUpClose(root.popUp)
        }
    }
}
