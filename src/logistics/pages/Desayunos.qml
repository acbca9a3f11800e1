import QtQuick
import Velunda.Logistics

DesayunosQNManager {
    id: section

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920
    x: section.baseX

    PaginaFrame {
        section: section
    }
}
