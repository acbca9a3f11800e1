import QtQuick

/// Content made when it is first wanted rather than with its scene, for what most visits never open: a screen
/// or a pop-up that waits hidden. It fills its parent; give it its content as `sourceComponent`.
///
/// It is made, at once and in the same frame, as `wanted` turns true, and goes when `wanted` is false unless
/// `hold` keeps it: `hold: true` keeps it for good once made (content whose items its owner holds on to), a
/// panel's `shown` until the panel has faded out. `wanted` follows the owner's own state of being open, never a
/// panel's opacity, which stands at 1 until the owner starts and hides it.
Loader {
    id: root

    /// The content is needed now.
    property bool wanted: false
    /// Once made, the content stays while this is true.
    property bool hold: false

    anchors.fill: parent
    active: false
    onWantedChanged: root.active = root.wanted || root.active && root.hold
    onHoldChanged: root.active = root.wanted || root.active && root.hold
    Component.onCompleted: root.active = root.wanted
}
