pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Device
import Velunda.Corporate

CabanyasManager {
    id: section

    readonly property var politicasTitulos: ["Quiénes pueden usarlas", "Estadía y horarios", "Mascotas y visitas", "Cancelaciones"]
    readonly property var politicasTextos: ["Trabajadores con contrato indefinido y su grupo familiar directo, hasta seis personas por cabaña. El titular debe estar presente durante toda la estadía.", "Máximo cuatro noches seguidas. Entrada desde las 15:00 y salida hasta las 12:00; las llaves se retiran en la portería del recinto.", "No se admiten mascotas. Las visitas pueden ingresar hasta las 22:00 y quedan registradas en la portería.", "Puede anular sin costo hasta siete días antes. Después se descuenta una noche de la remuneración del mes siguiente."]
    readonly property var pasosTitulos: ["Revise las fechas", "Postule", "Confirmación", "Pago y llaves"]
    readonly property var pasosCortos: ["Fechas", "Postule", "Confirme", "Llaves"]
    readonly property var pasosTextos: ["Consulte en Bienestar las fechas disponibles. En temporada alta, de diciembre a febrero, las cabañas se asignan por sorteo.", "Envíe su postulación a bienestar@talvora.cl con su RUT, las fechas y el número de personas, al menos 15 días antes.", "Recibirá un correo con la cabaña asignada dentro de cinco días hábiles. Responda para confirmar su reserva.", "El valor se descuenta por planilla. Retire las llaves en la portería con su credencial el día de llegada."]

    politicasHeight: 320
    politicas: 4
    pasos: 4
    opcion2Height: 520

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        z: 1
        title: "Cabañas"
        subtitle: "Bahía Talvora, Mejillones"
        onBack: section.BackButton()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: menu.implicitHeight + 2 * Theme.s3
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: menu

            x: Theme.margin
            y: Theme.s3
            width: parent.width - 2 * Theme.margin
            spacing: Theme.cardGap

            Illustration {
                width: parent.width
                height: 360
                scene: "campamento"
                radius: Theme.radiusCard
            }

            TextLabel {
                width: parent.width
                role: "body"
                wrapMode: Text.WordWrap
                text: "Ocho cabañas frente al mar para descansar con su familia entre turno y turno, a una hora de Antofagasta."
            }

            MenuTile {
                width: parent.width
                title: "Nuestras cabañas"
                subtitle: "Video, información, políticas y reservas"
                icon: "cottage"
                onTapped: {
                    section.SetPanels(1);
                    section.SelectCabanyaInfo(0);
                }
            }

            MenuTile {
                width: parent.width
                color: Theme.copper
                title: "Equipamiento"
                subtitle: "Qué encontrará en cada cabaña"
                icon: "kitchen"
                onTapped: section.SetPanels(2)
            }

            MenuTile {
                width: parent.width
                color: Theme.action
                title: "Temporadas y valores"
                subtitle: "Cuánto cuesta cada noche"
                icon: "payments"
                onTapped: section.SetPanels(3)
            }
        }
    }

    // Panel 1: the cabins.
    CabanyaPanel {
        z: 2
        panel: section.panel1
        title: "Nuestras cabañas"
        onBack: section.BackButton()

        Tabs {
            width: parent.width
            model: ["Video", "Información"]
            current: section.infoShown ? 1 : section.videoShown ? 0 : -1
            onPicked: index => section.SelectCabanyaInfo(index)
        }

        // The video: its page in the in-app web view, over the cabins' drawing while it loads.
        Rectangle {
            width: parent.width
            height: width * 9 / 16
            radius: Theme.radiusCard
            color: Theme.deep
            visible: section.videoShown
            clip: true

            Illustration {
                anchors.fill: parent
                scene: "campamento"
                radius: Theme.radiusCard
            }

            Spinner {
                anchors.centerIn: parent
                variant: "modal"
                visible: section.videoPage !== ""
            }

            WebPage {
                anchors.fill: parent
                visible: section.videoPage !== ""
                url: section.videoPage
            }
        }

        Column {
            width: parent.width
            spacing: Theme.s2
            visible: section.infoShown
            opacity: section.infoAlpha

            Repeater {
                model: [["bed", "Tres dormitorios y dos baños"], ["deck", "Terraza con vista al mar"], ["outdoor_grill", "Quincho y estacionamiento"]]

                ListRow {
                    required property var modelData

                    width: parent.width
                    boxed: true
                    icon: modelData[0]
                    title: modelData[1]
                }
            }
        }

        Row {
            width: parent.width
            spacing: Theme.s2

            Button {
                width: (parent.width - Theme.s2) / 2
                text: "Políticas"
                icon: "gavel"
                onTapped: section.EnablePolitica(true)
            }

            Button {
                width: (parent.width - Theme.s2) / 2
                text: "Reservas"
                icon: "event_available"
                onTapped: section.EnableReserva(true)
            }
        }

        Button {
            width: parent.width
            tone: "outline"
            text: "Ver en el mapa"
            icon: "map"
            onTapped: section.OpenMap()
        }

        Toggle {
            width: parent.width
            text: "Agregar tinaja caliente"
            checked: section.isOpcion2
            enabled: section.toggleInteractable
            onToggled: on => section.EnableOpcion2(on)
        }

        Rectangle {
            width: parent.width
            height: section.opcion2BlockHeight
            radius: Theme.radiusCard
            color: Theme.copperTint
            enabled: section.opcion2Interactable
            clip: true

            Column {
                x: Theme.s3
                y: Theme.s3
                width: parent.width - 2 * Theme.s3
                spacing: Theme.s2

                TextLabel {
                    width: parent.width
                    role: "rowTitle"
                    text: "Tinaja caliente"
                }

                TextLabel {
                    width: parent.width
                    role: "body"
                    wrapMode: Text.WordWrap
                    text: "Tinaja de madera a leña para seis personas, con la leña incluida. Se agenda al retirar las llaves y se usa entre las 18:00 y las 23:00. Valor: $ 15.000 por noche."
                }
            }
        }
    }

    CabanyaPanel {
        z: 2
        panel: section.panel2
        title: "Equipamiento"
        onBack: section.BackButton()

        Repeater {
            model: [["kitchen", "Cocina equipada", "Refrigerador, horno, microondas, hervidor y vajilla para seis personas."], ["bed", "Ropa de cama", "Sábanas y frazadas para todas las camas. Traiga sus toallas."], ["wifi", "Conexión", "Wifi en la sala de estar y televisión satelital."], ["local_fire_department", "Calefacción", "Estufa a gas en la sala y calefactores en los dormitorios."]]

            ListRow {
                required property var modelData

                width: parent.width
                boxed: true
                icon: modelData[0]
                title: modelData[1]
                subtitle: modelData[2]
            }
        }
    }

    CabanyaPanel {
        z: 2
        panel: section.panel3
        title: "Temporadas y valores"
        onBack: section.BackButton()

        Repeater {
            model: [["Temporada alta", "Diciembre a febrero, fiestas patrias y feriados largos", "$ 25.000 la noche"], ["Temporada media", "Marzo, julio y noviembre", "$ 18.000 la noche"], ["Temporada baja", "El resto del año", "$ 12.000 la noche"]]

            ListRow {
                required property var modelData

                width: parent.width
                boxed: true
                icon: "calendar_month"
                title: modelData[0]
                subtitle: modelData[1]
                trailing: modelData[2]
            }
        }
    }

    // The policies.
    CabanyaPanel {
        z: 3
        panel: section.politicasPanel
        title: "Políticas de uso"
        onBack: section.BackButton()

        Repeater {
            model: section.politicas

            PoliticasButtons {
                required property int index

                width: parent.width
                title: section.politicasTitulos[index]
                text: section.politicasTextos[index]
                isActive: section.politicasActive[index] ?? false
                openHeight: section.politicasHeights[index] ?? 0
                onTapped: section.SetPolitica(index)
            }
        }
    }

    // The booking guide.
    CabanyaPanel {
        z: 3
        panel: section.reservaPanel
        title: "Cómo reservar"
        onBack: section.BackButton()

        Steps {
            width: parent.width
            model: section.pasosCortos
            current: Math.max(0, section.currentPaso)
        }

        Repeater {
            model: section.pasos

            Card {
                id: entry

                required property int index

                width: parent.width
                visible: index === section.currentPaso

                Column {
                    width: parent.width
                    spacing: Theme.s2

                    TextLabel {
                        width: parent.width
                        role: "title"
                        text: (entry.index + 1) + ". " + section.pasosTitulos[entry.index]
                    }

                    TextLabel {
                        width: parent.width
                        role: "body"
                        wrapMode: Text.WordWrap
                        text: section.pasosTextos[entry.index]
                    }
                }
            }
        }

        Button {
            width: parent.width
            text: "Siguiente paso"
            icon: "arrow_forward"
            iconAfter: true
            enabled: section.currentPaso + 1 < section.pasos
            onTapped: section.AddPaso()
        }

        Button {
            width: parent.width
            tone: "outline"
            text: "Volver al inicio"
            onTapped: section.SkipPaso(0)
        }
    }
}
