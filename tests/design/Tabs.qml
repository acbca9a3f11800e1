import QtQuick
import Velunda.Design

// Five tabs whose captions are long for their share of a phone's width, as a month's results may name them.
Rectangle {
    width: 1080
    height: 1920
    color: Theme.page

    Tabs {
        objectName: "tabs"
        width: parent.width
        model: ["Seguridad", "Indicadores", "Producción", "Costos", "Agua"]
        current: 1
    }
}
