import QtQuick
import Velunda.Design
import Velunda.News
import NewsTests

ZorStub {
    id: section

    noticias: panel

    Rectangle {
        anchors.fill: parent
        color: Theme.page
        opacity: panel.ownerAlpha

        Button {
            anchors.centerIn: parent
            text: "Noticias del programa"
            onTapped: section.NewsTile()
        }
    }

    ZORNoticias {
        id: panel
    }
}
