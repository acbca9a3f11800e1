import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Social

/// The conversation panel of a chat screen: a header with the partner's (or group's) name and picture and the
/// screen's own actions, over the message pane.
PanelView {
    id: root

    required property ChatPane pane
    property string title
    property string pictureUrl
    property bool showPicture: true
    property string viewerTitle: "Mensaje"
    property string emptyText: "Aún no hay mensajes. Escriba el primero."
    default property alias actions: bar.actions

    signal back
    signal send

    anchors.fill: parent
    color: Theme.page

    RemotePicture {
        id: picture

        url: root.pictureUrl
        size: "108x108"
        cover: true
        round: true
    }

    Header {
        id: bar

        title: root.title
        onBack: root.back()
        lead: Avatar {
            visible: root.showPicture
            anchors.verticalCenter: parent.verticalCenter
            // Without a picture the title takes its place.
            size: root.showPicture ? 108 : 0
            image: picture.image
            initials: root.title.length > 0 ? root.title.charAt(0) : ""
        }
    }

    ChatPaneView {
        anchors.fill: parent
        anchors.topMargin: bar.height
        pane: root.pane
        viewerTitle: root.viewerTitle
        emptyText: root.emptyText
        onSend: root.send()
    }
}
