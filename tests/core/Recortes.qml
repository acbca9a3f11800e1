import QtQuick
import Velunda.Core
import Pruebas

HomeStub {
    anchors.fill: parent

    CustomCropper {
        objectName: "sinProporcion"
        ratio: 0
    }

    CustomCropper {
        objectName: "muyAncho"
        ratio: 5000
    }

    PhotoManager {
        objectName: "sinAncho"
        res: 0
    }

    InternalCameraView {
        objectName: "enVivo"
        width: 360
        height: 480
    }
}
