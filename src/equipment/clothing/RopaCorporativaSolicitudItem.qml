import QtQuick
import Velunda.Design

/// An order of the distributor's list: its room and shift, and whether it was delivered.
ListRow {
    property bool entregado

    icon: "bed"
    chipTone: entregado ? "ok" : "warn"
}
