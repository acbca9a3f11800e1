import QtQuick
import Velunda.Design

Gallery {
    id: page

    readonly property var scenes: ["mina", "rajo", "solar", "campamento", "bus", "noche"]
    readonly property var spots: ["casco", "guantes", "chaleco", "botas", "calendario", "chat", "medalla", "trofeo", "corazon", "grupo", "ubicacion", "documentos", "bandeja", "buzon", "alerta", "listo", "sin-conexion", "servidor", "candado", "actualizar", "camion"]

    title: "Ilustraciones"
    column.spacing: Theme.s2

    Grid {
        columns: 2
        spacing: Theme.s2

        Repeater {
            model: page.scenes

            Illustration {
                required property string modelData

                width: 480
                height: 240
                radius: Theme.radiusCard
                scene: modelData
            }
        }
    }

    Grid {
        columns: 6
        spacing: Theme.s2

        Repeater {
            model: page.spots

            Illustration {
                required property string modelData

                width: 144
                height: 144
                scene: modelData
            }
        }
    }
}
