import QtQuick
import Velunda.Design

// Rounded pictures in pairs on a white page, at the canvas's full size and at half of it, each pair a whole number
// of pixels apart and both between two pixels of the screen: the test hands the left one a picture to crop and the
// right one the same pixels already cropped.
Rectangle {
    width: 1080
    height: 1920
    color: "white"

    component Pair: Item {
        id: pair

        property string tag
        property int radius

        RoundImage {
            objectName: "cropped" + pair.tag
            x: 20.3
            width: 400
            height: 240
            radius: pair.radius
            cropY: 0.7
        }

        RoundImage {
            objectName: "whole" + pair.tag
            x: 540.3
            width: 400
            height: 240
            radius: pair.radius
            cropY: 0.7
        }
    }

    component Pairs: Item {
        id: pairs

        property string tag

        transformOrigin: Item.TopLeft

        Pair {
            tag: pairs.tag + "0"
            y: 30.3
            radius: 0
        }

        Pair {
            tag: pairs.tag + "1"
            y: 330.3
            radius: 36
        }

        Pair {
            tag: pairs.tag + "2"
            y: 630.3
            radius: 60
        }

        // As tall as the corners: no middle between them.
        Pair {
            tag: pairs.tag + "3"
            y: 930.3
            radius: 118
        }
    }

    Pairs {
        tag: "1"
    }

    Pairs {
        tag: "0"
        y: 1200
        scale: 0.5
    }
}
