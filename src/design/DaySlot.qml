import QtQuick

/// Holds one cell of a month grid (MonthGrid): the cell's delegate reads its `cell`, `day` and `today` from here.
Loader {
    property int cell
    property int day
    property bool today
}
