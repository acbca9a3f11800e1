import QtQuick
import Velunda.Design

/// A flat drawing that fills its box, keeps its aspect and crops the rest, like the headers of the mock-ups.
///
/// `scene` names one of the drawings packaged here ("mina", "rajo", "casco"...); `source` shows any other SVG
/// or picture, such as one an area keeps in its own folder. `cropY` 1 keeps the ground, 0 the sky.
RoundImage {
    property string scene

    source: scene !== "" ? "qrc:/Velunda/Design/art/" + scene + ".svg" : ""
    radius: 0
    cropY: 0.5
    Accessible.ignored: true
}
