pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Social

/// The fields that the publish and the edit forms share: category, title, description, units, price and photos.
Column {
    id: root

    required property BazarFormulario form
    required property var iconos
    default property alias actions: tail.data

    x: Theme.margin
    width: parent.width - 2 * Theme.margin
    spacing: Theme.s3

    TextLabel {
        role: "label"
        text: "Categoría"
    }

    Grid {
        width: parent.width
        columns: 3
        rowSpacing: Theme.s1

        Repeater {
            model: 6

            BazarCategoria {
                required property int index

                width: root.width / 3
                icono: root.iconos[index + 1]
                texto: ["Muebles", "Tecnología", "Vestuario", "Música", "Deportes", "Otros"][index]
                elegida: root.form.categoria === index + 1
                onTapped: root.form.ChangeCategoria(index + 1)
            }
        }
    }

    Column {
        width: parent.width
        spacing: Theme.s1

        Field {
            width: parent.width
            label: "Título"
            placeholder: "Ej.: Bicicleta de montaña aro 29"
            input.characterLimit: root.form.tituloMax
            text: root.form.titulo
            onEdited: text => root.form.titulo = text
        }

        TextLabel {
            width: parent.width
            role: "caption"
            color: Theme.muted
            horizontalAlignment: Text.AlignRight
            text: root.form.tituloCount
        }
    }

    Column {
        width: parent.width
        spacing: Theme.s1

        Field {
            width: parent.width
            label: "Descripción"
            placeholder: "Estado, medidas, dónde retirarlo"
            input.characterLimit: root.form.descripcionMax
            text: root.form.descripcion
            onEdited: text => root.form.descripcion = text
        }

        TextLabel {
            width: parent.width
            visible: root.form.descripcion !== ""
            role: "body"
            color: Theme.muted
            wrapMode: Text.Wrap
            text: root.form.descripcion
        }

        TextLabel {
            width: parent.width
            role: "caption"
            color: Theme.muted
            horizontalAlignment: Text.AlignRight
            text: root.form.descripcionCount
        }
    }

    Row {
        width: parent.width
        spacing: Theme.s3

        Field {
            width: (parent.width - Theme.s3) * 0.4
            label: "Unidades"
            icon: "inventory_2"
            placeholder: "1"
            inputMethodHints: Qt.ImhDigitsOnly
            input.validator: IntValidator {
                bottom: 0
            }
            text: root.form.cantidadText
            onEdited: text => root.form.cantidadText = text
        }

        Field {
            width: (parent.width - Theme.s3) * 0.6
            label: "Precio"
            icon: "sell"
            placeholder: "15.000"
            inputMethodHints: Qt.ImhDigitsOnly
            text: root.form.valorText
            onEdited: text => root.form.valorText = text
            onEditingChanged: editing ? root.form.InitValorArticulo() : root.form.ValorArticulo()
        }
    }

    TextLabel {
        role: "label"
        text: "Fotos"
    }

    Row {
        width: parent.width
        spacing: Theme.s2

        Repeater {
            model: [root.form.foto0, root.form.foto1, root.form.foto2, root.form.foto3]

            BazarFotoSlot {
                required property int index
                required property var modelData

                width: (root.width - 3 * Theme.s2) / 4
                foto: modelData
                numero: index + 1
                onTapped: root.form.SetImage(index)
            }
        }
    }

    Column {
        id: tail

        width: parent.width
        spacing: Theme.s2
    }
}
