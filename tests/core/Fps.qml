import QtQuick
import Velunda.Design
import Velunda.Core

Rectangle {
    color: Theme.page

    FramerateView {
    }
}
