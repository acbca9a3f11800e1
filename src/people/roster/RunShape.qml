import QtQuick

/// One background of a roster day: rounded at the start of a run, at its end, at both for a single day, square
/// in its middle.
Item {
    id: root

    /// 0 start, 1 middle, 2 end, 3 single.
    property int tipoDia: 3
    property color color

    Rectangle {
        anchors.fill: parent
        radius: height / 3
        color: root.color
    }

    Rectangle {
        // The square side: the run goes on past it.
        visible: root.tipoDia !== 3
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        x: root.tipoDia === 0 ? parent.width / 2 : 0
        width: root.tipoDia === 1 ? parent.width : parent.width / 2
        color: root.color
    }
}
