import QtQuick
import Velunda.Design
import Velunda.Social

/// One comment: who wrote it and what, and its like.
Item {
    id: root

    required property RespuestaPost row

    height: Math.max(bubble.height, like.height)

    Rectangle {
        id: bubble

        width: parent.width - like.width - Theme.s1
        height: text.implicitHeight + 2 * Theme.s2
        radius: Theme.radiusBubble
        color: Theme.page

        TextLabel {
            id: text

            x: Theme.s3
            y: Theme.s2
            width: parent.width - 2 * Theme.s3
            role: "body"
            text: root.row.comentarioText
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            Accessible.name: root.row.nombre_usuario + ": " + root.row.comentario
        }
    }

    Column {
        id: like

        anchors.right: parent.right
        width: Theme.touch

        IconButton {
            objectName: "likeComentario"
            anchors.horizontalCenter: parent.horizontalCenter
            enabled: root.row.likeEnabled
            icon: root.row.like_comentario ? "favorite" : "favorite_border"
            name: root.row.like_comentario ? "Ya no me gusta el comentario" : "Me gusta el comentario"
            color: root.row.like_comentario ? Theme.copper : Theme.muted
            iconSize: Theme.iconField
            onTapped: root.row.LikePost()
        }

        TextLabel {
            id: cantidad_Like_Text

            objectName: "likesComentario"
            anchors.horizontalCenter: parent.horizontalCenter
            role: "caption"
            text: root.row.countLikes
            color: Theme.muted
        }
    }
}
