import QtQuick
import NewsTests

NewsHome {
    anchors.fill: parent
}
