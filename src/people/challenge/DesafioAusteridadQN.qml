pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.People

DesafioAusQnManager {
    id: section

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Item {
        anchors.fill: parent
        opacity: section.mainListAlpha
        visible: opacity > 0

        Header {
            id: bar

            title: "Desafío Austeridad"
            onBack: section.BackButton()

            IconButton {
                icon: "support_agent"
                name: "Mesa de ayuda"
                color: Theme.surface
                onTapped: section.EnablePanelMesaAyuda(true)
            }
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: bar.height
            contentHeight: main.height + 2 * Theme.margin
            clip: true

            Column {
                id: main

                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.cardGap

                Illustration {
                    width: parent.width
                    height: 420
                    scene: "solar"
                    radius: Theme.radiusCard
                }

                TextLabel {
                    width: parent.width
                    role: "title"
                    wrapMode: Text.WordWrap
                    text: "Cada ahorro cuenta"
                }

                TextLabel {
                    width: parent.width
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
                    text: "Proponga una idea para gastar menos energía, agua o materiales en su área. El equipo del desafío revisa cada propuesta."
                }

                Button {
                    width: parent.width
                    icon: "lightbulb"
                    text: "Proponer una iniciativa"
                    onTapped: section.EnableDesafio(true)
                }

                TextLabel {
                    width: parent.width
                    role: "label"
                    text: "Encargados del desafío"
                }

                DesafioAusContactoItems {
                    manager: section
                }

                TextLabel {
                    width: parent.width
                    role: "caption"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    text: "¿Dudas con su propuesta? Escriba o llame a los encargados."
                }
            }
        }
    }

    PanelView {
        id: formPanel

        panel: section.desafioPanel
        color: Theme.page

        Header {
            id: formBar

            title: "Nueva iniciativa"
            subtitle: "Paso " + (section.idPanel + 1) + " de 8"
            onBack: section.BackButton()
        }

        // Eight steps in two rows, each button as large as a gloved thumb.
        Grid {
            id: stepButtons

            anchors.top: formBar.bottom
            anchors.topMargin: Theme.s3
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            columns: 4
            columnSpacing: Theme.s2
            rowSpacing: Theme.s2

            Repeater {
                model: ["Idea", "Área", "Valor", "Impacto", "Tamaño", "Dificultad", "Notas", "Listo"]

                delegate: DesafioPanelNumber {
                    width: (stepButtons.width - 3 * Theme.s2) / 4
                    reached: section.stepReached[index] === true
                    current: index === section.idPanel
                    onTapped: step => section.SetPanel(step)
                }
            }
        }

        Flickable {
            id: stepScroll

            anchors.top: stepButtons.bottom
            anchors.topMargin: Theme.s3
            anchors.bottom: next.top
            anchors.bottomMargin: Theme.s3
            width: parent.width
            contentHeight: stepColumn.height + Theme.margin
            clip: true

            Connections {
                target: section

                function onFormScrollResetChanged() {
                    stepScroll.contentY = 0;
                }
            }

            Column {
                id: stepColumn

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s3

                StepTitle {
                    visible: section.idPanel === 0
                    title: "Su iniciativa"
                    text: "Póngale un nombre y cuéntenos en qué consiste."
                }
                Field {
                    width: parent.width
                    visible: section.idPanel === 0
                    label: "Nombre de la iniciativa"
                    placeholder: "Ej.: Apagar luminarias del patio de día"
                    text: section.iniciativaTitulo
                    onEdited: value => section.Edit(0, value)
                }
                Field {
                    width: parent.width
                    visible: section.idPanel === 0
                    label: "Descripción"
                    placeholder: "¿Qué propone hacer?"
                    text: section.iniciativaDesc
                    onEdited: value => section.Edit(1, value)
                }

                StepTitle {
                    visible: section.idPanel === 1
                    title: "Área"
                    text: "¿En qué área se aplicaría?"
                }
                Dropdown {
                    width: parent.width
                    visible: section.idPanel === 1
                    placeholder: "Elija un área"
                    drop: section.areaDrop
                    host: formPanel
                }

                StepTitle {
                    visible: section.idPanel === 2
                    title: "Valor"
                    text: "¿Con qué valor de Talvora se relaciona?"
                }
                Dropdown {
                    width: parent.width
                    visible: section.idPanel === 2
                    placeholder: "Elija un valor"
                    drop: section.valorDrop
                    host: formPanel
                }
                Field {
                    width: parent.width
                    visible: section.idPanel === 2
                    label: "¿Por qué?"
                    placeholder: "Cuéntenos la relación con el valor"
                    text: section.valorDesc
                    onEdited: value => section.Edit(4, value)
                }

                StepTitle {
                    visible: section.idPanel === 3
                    title: "Impacto"
                    text: "¿Qué ahorro o mejora produciría?"
                }
                Field {
                    width: parent.width
                    visible: section.idPanel === 3
                    placeholder: "Ej.: 200 kWh menos al mes"
                    text: section.impactoDesc
                    onEdited: value => section.Edit(5, value)
                }

                StepTitle {
                    visible: section.idPanel === 4
                    title: "Tamaño del impacto"
                    text: "De 5 (muy grande) a 1 (pequeño)."
                }
                RatingRow {
                    visible: section.idPanel === 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    group: section.impactoToggle
                }

                StepTitle {
                    visible: section.idPanel === 5
                    title: "Dificultad"
                    text: "De 5 (muy difícil) a 1 (muy fácil) de llevar a cabo."
                }
                RatingRow {
                    visible: section.idPanel === 5
                    anchors.horizontalCenter: parent.horizontalCenter
                    group: section.dificultadToggle
                }

                StepTitle {
                    visible: section.idPanel === 6
                    title: "Comentarios"
                    text: "Algo más que el equipo del desafío deba saber."
                }
                Field {
                    width: parent.width
                    visible: section.idPanel === 6
                    placeholder: "Escriba un comentario"
                    text: section.auxDesc
                    onEdited: value => section.Edit(8, value)
                }

                StepTitle {
                    visible: section.idPanel === 7
                    title: "Todo listo"
                    text: "Revise los pasos si quiere cambiar algo y envíe su iniciativa."
                }
                Illustration {
                    visible: section.idPanel === 7
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 420
                    height: 420
                    scene: "listo"
                }
            }
        }

        Button {
            id: next

            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            visible: section.idPanel !== 7
            icon: "arrow_forward"
            iconAfter: true
            text: "Siguiente"
            enabled: section.nextEnabled
            onTapped: section.SetPanel()
        }

        Button {
            anchors.fill: next
            visible: section.idPanel === 7
            icon: "send"
            text: "Enviar iniciativa"
            onTapped: section.SetFormulario()
        }
    }

    PanelView {
        panel: section.mesaPanel

        Scrim {
            onTapped: section.EnablePanelMesaAyuda(false)
        }

        Rectangle {
            id: mesa

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: Math.min(mesaColumn.height + 2 * Theme.cardPadding, parent.height - 2 * Theme.header)
            anchors.verticalCenter: parent.verticalCenter
            radius: Theme.radiusPopUp
            color: Theme.surface

            TapArea {
                anchors.fill: parent
                blocking: true
            }

            Flickable {
                anchors.fill: parent
                anchors.margins: Theme.cardPadding
                contentHeight: mesaColumn.height
                clip: true

                Column {
                    id: mesaColumn

                    width: parent.width
                    spacing: Theme.s3

                    Row {
                        spacing: Theme.s2

                        IconDisc {
                            icon: "support_agent"
                        }

                        TextLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            role: "title"
                            text: "Mesa de ayuda"
                        }
                    }

                    TextLabel {
                        width: parent.width
                        role: "body"
                        color: Theme.muted
                        wrapMode: Text.WordWrap
                        text: "Los encargados le ayudan a preparar su propuesta."
                    }

                    DesafioAusContactoItems {
                        manager: section
                    }

                    Button {
                        width: parent.width
                        text: "Cerrar"
                        onTapped: section.EnablePanelMesaAyuda(false)
                    }
                }
            }
        }
    }
}
