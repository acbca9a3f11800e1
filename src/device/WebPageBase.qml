import QtQuick

// What every form of a web page shows to the page view around it: the address, and whether it is still loading.
Item {
    property url url
    property bool loading: false
}
