pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// Step 3: the alternatives of the category, a detail text and up to three photos.
Column {
    id: root

    property var wizard

    spacing: Theme.s3
    topPadding: Theme.s3

    Repeater {
        model: ["¿Qué aseo necesitas?", "¿Qué hay que reparar?", "¿Qué ropa de cama necesitas?", "¿Qué necesitas lavar?"]

        TextLabel {
            required property string modelData
            required property int index

            width: root.width
            visible: root.wizard.titular === index
            role: "title"
            wrapMode: Text.WordWrap
            text: modelData
        }
    }

    TextLabel {
        width: parent.width
        color: Theme.muted
        wrapMode: Text.WordWrap
        text: "Marca una o más alternativas."
    }

    Repeater {
        model: root.wizard.alternativas

        Column {
            id: alternative

            required property var modelData
            required property bool active
            required property int index
            // A row taken from the pool has no record until it is shown.
            readonly property var row: modelData ?? {
                "texto": "",
                "selected": false,
                "hasInput": false,
                "input": ""
            }

            visible: alternative.active
            width: root.width
            spacing: Theme.s1

            ListRow {
                width: parent.width
                boxed: true
                title: alternative.row.texto
                mark: alternative.row.selected
                icon: alternative.row.selected ? "check_circle" : "radio_button_unchecked"
                onTapped: root.wizard.Clickeado(alternative.index)
            }
            Field {
                width: parent.width
                visible: alternative.row.hasInput
                enabled: alternative.row.selected
                label: "Cuéntanos qué necesitas"
                placeholder: "Al menos 3 letras"
                text: alternative.row.input
                onEdited: text => root.wizard.Editado(alternative.index, text)
            }
        }
    }

    Field {
        width: parent.width
        label: "Detalle (opcional)"
        icon: "notes"
        placeholder: "Agrega lo que el equipo deba saber"
        text: root.wizard.detalleInput
        onEdited: text => root.wizard.detalleInput = text
    }

    TextLabel {
        role: "label"
        text: "Fotos"
    }

    Row {
        spacing: Theme.s3

        Repeater {
            model: [root.wizard.imagen0, root.wizard.imagen1, root.wizard.imagen2]

            PhotoSlot {
                required property var modelData
                required property int index

                width: (root.width - 2 * Theme.s3) / 3
                height: width
                picture: modelData.tex
                has: modelData.rawEnabled
                name: "Foto " + (index + 1)
                onTapped: root.wizard.ElegirFoto(index)
            }
        }
    }

    Button {
        width: parent.width
        text: "Continuar"
        icon: "arrow_forward"
        iconAfter: true
        enabled: root.wizard.sigButton
        onTapped: {
            root.wizard.GuardarAlternativasMarcadas();
            root.wizard.MostrarPaso(4);
        }
    }
}
