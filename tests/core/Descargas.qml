import QtQuick
import Velunda.Design
import Velunda.Core
import Pruebas

HomeStub {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Column {
        x: Theme.margin
        y: Theme.header
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s3

        TextLabel {
            role: "title"
            text: "Informe del turno"
        }

        Rectangle {
            width: parent.width
            height: Theme.s3
            radius: height / 2
            color: Theme.tint

            Rectangle {
                width: parent.width * descarga.progressBar
                height: parent.height
                radius: height / 2
                color: Theme.action
            }
        }

        TextLabel {
            text: descarga.progressText
        }

        TextLabel {
            role: "caption"
            color: Theme.muted
            text: descarga.bytesText
        }
    }

    FastDownloader {
        id: descarga

        objectName: "descarga"
        useOrginalName: true
    }
}
