import QtQuick
import Velunda.Design

// Rounded boxes on a white page, at the canvas's full size and at half of it as in the desktop's window: a disc, a
// pop-up's box and a chip with no outline, and a card whose outline gives only its colour.
Rectangle {
    width: 1080
    height: 1920
    color: "white"

    component Boxes: Item {
        id: boxes

        property string tag

        transformOrigin: Item.TopLeft

        RoundRect {
            objectName: "disc" + boxes.tag
            x: 48
            width: 126
            height: 126
            radius: 63
            color: Theme.tint
        }

        RoundRect {
            objectName: "box" + boxes.tag
            x: 222
            width: 420
            height: 300
            radius: Theme.radiusPopUp
            color: Theme.tint
        }

        RoundRect {
            objectName: "chip" + boxes.tag
            x: 690
            width: 240
            height: 72
            radius: 36
            color: Theme.tint
        }

        RoundRect {
            objectName: "card" + boxes.tag
            x: 690
            y: 120
            width: 240
            height: 180
            radius: Theme.radiusCard
            color: "white"
            border.color: Theme.primary
        }
    }

    Boxes {
        tag: "1"
        y: 48
    }

    Boxes {
        tag: "0"
        y: 648
        scale: 0.5
    }
}
