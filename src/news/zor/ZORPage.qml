import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Device
import Velunda.News

/// A panel of the ZOR section that shows a page in the web view when the section puts it there.
PanelView {
    id: root

    required property ZORManager section
    property string title
    property int area

    color: Theme.page

    Header {
        id: bar

        title: root.title
        onBack: root.section.BackButton()
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: bar.height
        color: Theme.surface

        Spinner {
            anchors.centerIn: parent
            visible: root.section.webArea !== root.area
        }

        WebPage {
            anchors.fill: parent
            visible: root.section.webArea === root.area
            opacity: root.section.webAlpha
            url: visible ? root.section.webUrl : ""
        }
    }
}
