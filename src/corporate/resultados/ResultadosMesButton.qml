import QtQuick
import Velunda.Design

/// A month with results: its label; tapped, it opens that month's results.
ListRow {
    required property string titulo
    required property int mes
    required property int anio
    required property bool active

    visible: active
    boxed: true
    icon: "insights"
    title: titulo
}
