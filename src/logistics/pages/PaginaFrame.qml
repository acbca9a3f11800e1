import QtQuick
import Velunda.Design
import Velunda.Device

/// What both camp-services pages show: the title over the page's frame, which the web view covers.
Item {
    id: root

    property var section

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Item {
        id: iFrameParent

        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: root.section.page.toString() === ""
            spacing: Theme.s3

            Illustration {
                width: parent.width
                height: 420
                radius: Theme.radiusCard
                scene: "campamento"
            }
            TextLabel {
                width: parent.width
                visible: root.section.isWaitingToken
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Preparando la página del campamento…"
            }
        }

        WebPage {
            anchors.fill: parent
            url: root.section.page
            opacity: root.section.pageOpacity
        }
    }

    Header {
        id: header

        width: parent.width
        title: root.section.titleText
        onBack: root.section.backToMain()
    }

    MouseArea {
        anchors.fill: parent
        visible: root.section.isLoadingShown
    }
}
