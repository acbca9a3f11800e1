import QtQuick
import Corporativo

CorporateHome {
    objectName: "home"
    anchors.fill: parent
}
