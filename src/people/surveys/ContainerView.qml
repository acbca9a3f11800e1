pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.People

/// One of the two containers that take turns showing the questions: the view of the question's kind, and the
/// lock that takes every touch once the last answer is given.
PanelView {
    id: root

    required property EncuestaContainer container

    panel: container.panel

    Flickable {
        anchors.fill: parent
        contentHeight: views.height + Theme.margin
        clip: true

        Item {
            id: views

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: childrenRect.height

            PanelView {
                id: textView

                panel: root.container.input.panel
                anchors.fill: undefined
                width: parent.width
                height: textColumn.height

                // A tap beside the field puts the keyboard away.
                TapArea {
                    anchors.fill: parent
                }

                Column {
                    id: textColumn

                    width: parent.width
                    spacing: Theme.s3

                    QuestionTitle {
                        text: root.container.input.title
                    }

                    Field {
                        width: parent.width
                        placeholder: "Escriba su respuesta"
                        text: root.container.input.text
                        onEdited: value => root.container.input.Edit(value)
                    }

                    TextLabel {
                        anchors.right: parent.right
                        role: "caption"
                        color: Theme.muted
                        text: root.container.input.counterText + " caracteres"
                    }
                }
            }

            Repeater {
                model: [root.container.toggle, root.container.multi]

                delegate: PanelView {
                    id: choice

                    required property EncuestaOptions modelData
                    required property int index

                    panel: modelData.panel
                    anchors.fill: undefined
                    width: views.width
                    height: choiceColumn.height

                    Column {
                        id: choiceColumn

                        width: parent.width
                        spacing: Theme.s2

                        QuestionTitle {
                            text: choice.modelData.title
                        }

                        TextLabel {
                            width: parent.width
                            role: "caption"
                            color: Theme.muted
                            text: choice.index === 0 ? "Elija una alternativa" : "Puede elegir más de una alternativa"
                        }

                        Repeater {
                            model: choice.modelData.optionList

                            delegate: OptionRow {
                                required property EncuestaTogOptionOBJ modelData

                                option: modelData
                                multiple: choice.index === 1
                            }
                        }
                    }
                }
            }
        }
    }

    TapArea {
        anchors.fill: parent
        visible: root.container.lockShown
        blocking: true
    }
}
