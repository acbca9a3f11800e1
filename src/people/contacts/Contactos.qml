import QtQuick
import Velunda.Design
import Velunda.People

ContactosManager {
    id: section

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Item {
        id: page

        anchors.fill: parent
        opacity: section.listAlpha
        visible: opacity > 0

        Header {
            id: bar

            title: "Contactos"
            onBack: section.BackButton()
        }

        // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
        // qmllint disable unqualified
        ListView {
            id: list

            // The header's search button, which a search's result comes to rest under.
            property Item searchButton: null

            objectName: "contactos"
            anchors.fill: parent
            anchors.topMargin: bar.height
            clip: true
            model: section.contactos
            bottomMargin: Theme.margin
            header: Column {
                width: list.width
                padding: Theme.margin
                spacing: Theme.s2

                Field {
                    width: parent.width - 2 * Theme.margin
                    icon: "search"
                    placeholder: "Buscar colegas"
                    text: section.searchText
                    onEdited: text => section.searchText = text
                    onAccepted: section.GetUser()
                }

                Picker {
                    width: parent.width - 2 * Theme.margin
                    label: "Buscar por"
                    model: section.paramOptions
                    currentIndex: section.paramIndex
                    host: page
                    onPicked: index => section.paramIndex = index
                }

                Repeater {
                    model: [{
                            "n": 1,
                            "label": "Cargo"
                        }, {
                            "n": 2,
                            "label": "Vicepresidencia"
                        }, {
                            "n": 3,
                            "label": "Superintendencia"
                        }, {
                            "n": 4,
                            "label": "Gerencia"
                        }]

                    delegate: ContactoDropDown {
                        required property var modelData

                        width: list.width - 2 * Theme.margin
                        manager: section
                        host: page
                        filtro: modelData.n
                        label: modelData.label
                    }
                }

                Binding {
                    target: list
                    property: "searchButton"
                    value: buscar
                }

                Button {
                    id: buscar

                    width: parent.width - 2 * Theme.margin
                    text: "Buscar"
                    icon: "search"
                    onTapped: section.GetUser()
                }
            }

            // Once a search's result is laid out it comes into view, under the search button; the rest of the
            // form is one swipe up.
            function showResults() {
                if (count === 0)
                    return positionViewAtEnd();
                positionViewAtIndex(0, ListView.Beginning);
                contentY = Math.max(originY, contentY - headerItem.height + list.searchButton.y - Theme.s2);
            }

            Connections {
                target: section.contactos

                function onModelReset() {
                    // Qt 6.4's qmllint takes Qt.callLater for a property that may not be a method; it is one.
                    Qt.callLater(list.showResults); // qmllint disable type
                }
            }

            delegate: ContactoItem {
                width: list.width
                spin: section.rowSpin
                onTapped: section.Seleccionar(index)
            }

            footer: Item {
                width: list.width
                height: section.hasSearched && list.count === 0 ? empty.height + Theme.margin : 0

                EmptyState {
                    id: empty

                    visible: parent.height > 0
                    width: parent.width - 2 * Theme.margin
                    anchors.horizontalCenter: parent.horizontalCenter
                    scene: "grupo"
                    title: "Sin resultados"
                    text: "Pruebe con otro texto o quite un filtro."
                }
            }
        }
        // qmllint enable unqualified
    }

    ContactDetail {
        manager: section
    }
}
