import QtQuick
import Velunda.Design
import Velunda.Recognition

/// The wall's list below whatever the screen puts above it: pulled down it refreshes, pulled up it shows
/// older recognitions, and scrolled away a button slides in that goes back to the top.
// The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
// qmllint disable unqualified
ListView {
    id: root

    required property MuroManager muro
    property Component cabecera
    readonly property ReconWallListController lista: muro.lista
    readonly property real valor: contentHeight > height ? Math.max(0, Math.min(1, 1 - (contentY - originY) / (contentHeight - height))) : 1

    model: muro
    currentIndex: -1
    spacing: Theme.cardGap
    bottomMargin: Theme.s4
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    onContentYChanged: lista.Moved(contentY, originY, contentY + height - originY - contentHeight, valor, dragging)
    onOriginYChanged: relay()
    onContentHeightChanged: relay()
    onDraggingChanged: dragging ? lista.Dragging(0, 0, valor) : lista.DragEnded(valor)

    /// What lies above or below the rows changed height.
    function relay() {
        if (lista.KeepsTop(contentY, dragging || flicking))
            contentY = originY;
        else if (lista.EasesBack(dragging || flicking))
            returnToBounds();
    }

    header: Column {
        width: ListView.view.width

        ReconWallTipRow {
            width: parent.width
            height: root.lista.headerRoom
            reach: root.lista.headerHeight
            text: root.lista.headerText
            arrow: root.lista.headerArrow
            waiting: root.lista.headerWaiting
        }

        Loader {
            width: parent.width
            sourceComponent: root.cabecera
        }
    }

    delegate: ReconWallRow {
        x: Theme.margin
        width: ListView.view.width - 2 * Theme.margin
        muro: root.muro
    }

    footer: Column {
        width: ListView.view.width
        topPadding: Theme.s2

        ReconWallTipRow {
            width: parent.width
            height: root.lista.footerRoom
            reach: root.lista.footerHeight
            text: root.lista.footerText
            arrow: root.lista.footerArrow
            waiting: root.lista.footerWaiting
            up: true
        }

        Item {
            width: parent.width
            height: root.count === 0 ? 600 : 0
            visible: root.count === 0

            EmptyState {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                visible: root.muro.cargado && !root.muro.cargandoMuro
                scene: "medalla"
                title: "Aún no hay reconocimientos"
                text: "Sé el primero en reconocer a un compañero."
            }

            TextLabel {
                anchors.centerIn: parent
                visible: !root.muro.cargado || root.muro.cargandoMuro
                role: "body"
                color: Theme.muted
                text: "Cargando reconocimientos…"
            }
        }
    }

    Rectangle {
        parent: root
        width: root.width
        height: 6
        y: -root.lista.sombraY
        color: Theme.line
    }

    Button {
        parent: root
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.lista.resetBtnY
        width: 480
        visible: y > -100
        tone: "primary"
        icon: "arrow_upward"
        text: "Volver arriba"
        onTapped: root.positionViewAtBeginning()
    }
}
// qmllint enable unqualified
