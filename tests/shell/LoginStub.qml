import QtQuick
import PruebasHome

LoginStub {
}
