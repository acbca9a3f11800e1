pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Corporate

QuienesSomosManager {
    id: section

    panelHeight: 360

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    // The managements.
    Item {
        anchors.fill: parent
        opacity: section.mainListAlpha

        Header {
            id: bar

            z: 1
            title: "Quiénes somos"
            subtitle: "Nuestras gerencias"
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: bar.height
            contentHeight: gerencias.implicitHeight + 2 * Theme.s3
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: gerencias

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s2

                Illustration {
                    x: (parent.width - width) / 2
                    width: 420
                    height: 420
                    scene: "grupo"
                }

                TextLabel {
                    width: parent.width
                    bottomPadding: Theme.s2
                    role: "body"
                    wrapMode: Text.WordWrap
                    text: "Conozca a los equipos que hacen posible la operación: elija una gerencia para ver sus superintendencias y a su gente."
                }

                Repeater {
                    model: section.mainList

                    QuienesSomosGerenciaObj {
                        width: gerencias.width
                        onTapped: section.OpenGerencia(index)
                    }
                }
            }
        }
    }

    // A management's superintendencies.
    PanelView {
        z: 2
        panel: section.gerenciaPanel
        color: Theme.page

        Header {
            id: gerenciaBar

            z: 1
            title: section.gerenciaText
            subtitle: "Superintendencias"
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: gerenciaBar.height
            contentHeight: equipos.implicitHeight + 2 * Theme.s3
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: equipos

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s2

                Repeater {
                    model: section.equipoList

                    QuienesSomosEquipoObj {
                        width: equipos.width
                        onTapped: section.OpenSuperintendencia(index)
                    }
                }

                // The footer, after the last row.
                TextLabel {
                    width: parent.width
                    topPadding: Theme.s2
                    role: "caption"
                    color: Theme.muted
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: section.equipoList.activeCount === 0 ? "Esta gerencia aún no tiene superintendencias publicadas." : "Toque una superintendencia para ver su equipo."
                }
            }
        }
    }

    // A superintendency's contact cards.
    PanelView {
        z: 3
        panel: section.contactosPanel
        color: Theme.page

        Header {
            id: contactosBar

            z: 1
            title: "Equipo"
            subtitle: section.gerenciaText
            onBack: section.BackButton()
        }

        Flickable {
            id: equipoScroll

            anchors.fill: parent
            anchors.topMargin: contactosBar.height
            contentHeight: contactos.implicitHeight + 2 * Theme.s3
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Connections {
                function onEquipoSerialChanged() {
                    equipoScroll.contentY = 0;
                }

                target: section
            }

            Column {
                id: contactos

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s2

                Card {
                    width: parent.width

                    Column {
                        width: parent.width
                        spacing: 12

                        TextLabel {
                            width: parent.width
                            role: "title"
                            wrapMode: Text.WordWrap
                            text: section.titleText
                        }

                        TextLabel {
                            visible: section.objetivoText !== ""
                            role: "label"
                            color: Theme.primary
                            text: "Objetivo"
                        }

                        TextLabel {
                            width: parent.width
                            visible: text !== ""
                            role: "body"
                            wrapMode: Text.WordWrap
                            text: section.objetivoText
                        }
                    }
                }

                Repeater {
                    model: section.contactoList

                    QuienesSomosContacto {
                        width: contactos.width
                        onToggled: section.EnableCard(index)
                        onCall: section.OpenPhone(index)
                        onMail: section.OpeneMail(index)
                    }
                }
            }
        }
    }
}
