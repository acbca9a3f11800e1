import QtQuick
import Velunda.Design
import Velunda.Recognition

/// A screen of the programme that is still being built: its header and a notice that says so.
ReconScreenView {
    id: root

    required property ReconocimientoManager section
    property string title

    Header {
        id: bar

        title: root.title
        onBack: root.section.BackButton()
    }

    EmptyState {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: bar.height / 2
        width: parent.width - 2 * Theme.margin
        icon: "construction"
        title: "Pantalla en construcción"
        text: "Esta parte de Reconocimientos aún no está disponible."
    }
}
