pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// The page indicator of a paged view: a pill for the page shown, dots for the others.
Row {
    id: root

    property int count: 0
    property int current: 0

    spacing: Theme.s1
    Accessible.role: Accessible.Indicator
    Accessible.name: "Página " + (current + 1) + " de " + count

    Repeater {
        model: root.count

        RoundRect {
            required property int index

            width: index === root.current ? 66 : 24
            height: 24
            radius: 12
            color: index === root.current ? Theme.primary : Theme.outline
            opacity: index === root.current ? 1 : 0.6

            Behavior on width  {
                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
    }
}
