import QtQuick
import Velunda.Design

/// A member of the executive team, by its caption; `id` is the member's place in the team.
ListRow {
    required property int id
    required property string caption
    required property bool active

    visible: active
    boxed: true
    icon: "person"
    title: caption
    chevron: true
}
