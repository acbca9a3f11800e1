import QtQuick
import Velunda.Corporate

/// A topic of the about-us menu: its title, line and icon; `id` is the topic (its place in the menu).
MenuTile {
    required property var modelData
    required property int index
    readonly property int id: index

    title: modelData.title
    subtitle: modelData.subtitle
    icon: modelData.icon
}
