import QtQuick
import Velunda.Design
import Velunda.Core

// A screen of the shared views: an accordion, a text with links and pages that snap.
Rectangle {
    anchors.fill: parent
    color: Theme.page

    HyperlinkText {
        id: links

        objectName: "enlaces"
        markup: "Lea el <link=\"reglamento\">Reglamento interno</link> y el <link=\"turnos\">calendario de turnos</link> antes de subir a faena."
        baseSize: 42
        color: Theme.action
    }

    Column {
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s3

        AccordionEntry {
            objectName: "acordeon"
            width: parent.width
            tituloText: "¿Qué hago si suena la alarma de evacuación?"
            contenidoText: "Deje su equipo en un lugar seguro, siga la ruta señalizada hasta el punto de encuentro más cercano y espere las instrucciones de su supervisor. No vuelva al área hasta que se autorice el reingreso."
        }

        LinkText {
            objectName: "texto"
            width: parent.width
            links: links
        }

        Rectangle {
            id: nota

            objectName: "nota"
            width: parent.width
            height: 60
            radius: Theme.radiusCard
            color: Theme.copperTint

            TextLabel {
                id: notaTexto

                objectName: "notaTexto"
                x: Theme.s3
                width: parent.width - 2 * Theme.s3
                role: "body"
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                text: "Turno de noche"
            }

            TextAutoSize {
                objectName: "ajuste"
                text: notaTexto
            }
        }

        Item {
            id: lista

            objectName: "lista"
            width: parent.width
            height: 10
            clip: true

            Column {
                width: parent.width
                spacing: Theme.s1

                Repeater {
                    model: ["Casco", "Lentes", "Guantes"]

                    TextLabel {
                        required property string modelData

                        role: "body"
                        text: modelData
                    }
                }
            }

            FixerMultiFittierSizer {
                objectName: "fijador"
            }
        }

        TextSizer {
            objectName: "etiqueta"
            width: 240
            height: 72
            text: etiquetaTexto
            padding: Qt.size(2 * Theme.s2, 2 * Theme.s1)
            maxSize: Qt.size(600, 400)

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusCard
                color: Theme.okFill
            }

            TextLabel {
                id: etiquetaTexto

                x: Theme.s2
                y: Theme.s1
                role: "chip"
                color: Theme.ok
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                text: "Vigente"
            }
        }

        ButtonBaseDrag {
            objectName: "arrastre"
            width: parent.width
            height: 600

            SwipePages {
                id: swipe

                objectName: "paginas"
                anchors.fill: parent
                pages: 3

                Repeater {
                    model: ["Turno A", "Turno B", "Turno C"]

                    Rectangle {
                        required property string modelData

                        width: swipe.pageWidth
                        height: swipe.height
                        radius: Theme.radiusCard
                        color: Theme.tint

                        TextLabel {
                            anchors.centerIn: parent
                            role: "title"
                            text: parent.modelData
                        }
                    }
                }
            }

            PageDots {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.s3
                count: swipe.pages
                current: swipe.indexPos
            }
        }
    }
}
