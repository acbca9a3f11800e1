import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Shell

// The login scene: the valley at dusk behind the brand, the form on a white sheet, the splash over them.
LoginManager {
    id: section

    anchors.fill: parent
    updateWarning: update
    inputViewer: readout

    Item {
        id: panel

        width: parent.width
        height: parent.height
        y: section.mainY

        Rectangle {
            anchors.fill: parent
            color: Theme.primary
        }

        // On a tall screen the valley comes down to stand on the sheet, its ground under the sheet's rounded top.
        Illustration {
            objectName: "valley"
            y: Math.max(220, sheet.y + 80 - height)
            width: parent.width
            height: 600
            scene: "mina-noche"
            opacity: section.logoAlpha
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 96
            spacing: Theme.s1
            opacity: section.logoAlpha

            Brand {
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }

        RoundRect {
            id: sheet

            objectName: "sheet"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1180 + section.loginExtraHeight
            radius: Theme.radiusPopUp
            color: Theme.surface

            Column {
                id: form

                x: Theme.margin
                y: Theme.s4
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s2
                opacity: section.loginAlpha
                visible: opacity > 0
                enabled: section.loginInteractable

                TextLabel {
                    role: "title"
                    text: "Iniciar sesión"
                }

                Field {
                    width: parent.width
                    label: "RUT"
                    icon: "badge"
                    placeholder: "12.345.678-9"
                    text: section.rutText
                    onEdited: value => section.rutText = value
                    onEditingChanged: section.RutFocus(editing, placeholder)
                }

                Field {
                    width: parent.width
                    label: "Contraseña"
                    icon: "lock"
                    placeholder: "Tu contraseña"
                    password: true
                    text: section.passText
                    onEdited: value => section.passText = value
                    onEditingChanged: section.PassFocus(editing, placeholder)
                    onEditingFinished: section.SetPass()
                }

                Toggle {
                    width: parent.width
                    text: "Recordar mis datos"
                    checked: section.recordar
                    onToggled: on => section.SetRecordar(on)
                }

                Button {
                    width: parent.width
                    text: "Ingresar"
                    onTapped: section.Login()
                }

                Link {
                    width: parent.width
                    text: "¿Olvidó su contraseña?"
                    onTapped: section.OpenRecordarPass(true)
                }

                TextLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    role: "caption"
                    text: section.versionLabel
                    color: Theme.muted
                }
            }

            Column {
                id: recovery

                x: Theme.margin
                y: Theme.s4
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s2
                opacity: section.recoAlpha
                visible: opacity > 0
                enabled: section.recoInteractable

                TextLabel {
                    role: "title"
                    text: "Recuperar contraseña"
                }

                Illustration {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 300
                    height: 300
                    scene: "buzon"
                }

                TextLabel {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: "Escribe el correo con el que te registraste y te enviaremos las instrucciones para crear una nueva contraseña."
                    color: Theme.muted
                }

                Field {
                    width: parent.width
                    label: "Correo electrónico"
                    icon: "mail"
                    placeholder: "nombre@talvora.cl"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    text: section.recoMailText
                    onEdited: value => section.recoMailText = value
                    onEditingChanged: section.RecoMailFocus(editing, placeholder)
                    onEditingFinished: section.SetRecoMail()
                }

                Button {
                    width: parent.width
                    text: "Enviar correo"
                    onTapped: section.PassOlvidado()
                }
            }

            Link {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.s4 + 24
                width: parent.width
                text: "Volver al inicio de sesión"
                opacity: section.exitRecoAlpha
                visible: opacity > 0
                enabled: section.exitRecoInteractable
                onTapped: section.OpenRecordarPass(false)
            }

            Connecting {
                anchors.centerIn: parent
                loading: section.loginLoading
            }
        }
    }

    // The forced password change.
    PanelView {
        panel: section.newPassPanel
        color: Theme.scrim

        RoundRect {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: passColumn.implicitHeight + 2 * Theme.s4
            radius: Theme.radiusPopUp
            color: Theme.surface
            scale: section.newPassAreaScale

            Column {
                id: passColumn

                x: Theme.s4
                y: Theme.s4
                width: parent.width - 2 * Theme.s4
                spacing: Theme.s2
                visible: !section.newPassWaiting

                Illustration {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 300
                    height: 300
                    scene: "candado"
                }

                TextLabel {
                    role: "title"
                    text: "Crea tu contraseña"
                }

                TextLabel {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: "Por seguridad, antes de entrar debes reemplazar la contraseña que te entregaron."
                    color: Theme.muted
                }

                Field {
                    width: parent.width
                    label: "Nueva contraseña"
                    icon: "lock"
                    placeholder: "Nueva contraseña"
                    password: true
                    text: section.newPassText
                    onEdited: value => section.newPassText = value
                    onEditingChanged: section.NewPassFocus(0, editing, placeholder)
                }

                Field {
                    width: parent.width
                    label: "Repite la contraseña"
                    icon: "lock"
                    placeholder: "Repite la contraseña"
                    password: true
                    text: section.repeatNewPassText
                    onEdited: value => section.repeatNewPassText = value
                    onEditingChanged: section.NewPassFocus(1, editing, placeholder)
                }

                Button {
                    width: parent.width
                    text: "Cambiar contraseña"
                    onTapped: section.SendNewPass()
                }
            }

            Column {
                anchors.centerIn: parent
                spacing: Theme.s3
                visible: section.newPassWaiting

                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    variant: "modal"
                    rotation: -section.newPassAngle
                }

                TextLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Guardando tu contraseña..."
                }
            }
        }
    }

    // The read-out of the field being typed into, above the keyboard's reach; it never takes a tap, so that a
    // tap anywhere ends the editing as it would without it.
    InputViewer {
        id: readout

        enabled: false
    }

    // The splash, with the black cover that fades at start.
    Item {
        width: parent.width
        height: parent.height
        x: section.splashX
        opacity: section.splashAlpha
        visible: opacity > 0
        enabled: section.splashInteractable

        Rectangle {
            anchors.fill: parent
            color: Theme.primary
        }

        TapArea {
            anchors.fill: parent
            blocking: true
        }

        Illustration {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 900
            scene: "mina-noche"
        }

        Brand {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 560
        }

        Connecting {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1040
            loading: section.splashLoginLoading
            ink: Theme.surface
        }

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.s4 * 2
            role: "caption"
            text: section.versionLabel
            color: Theme.surface
        }

        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: section.blackAlpha
            visible: opacity > 0
        }
    }

    // The version check's spinner and message box.
    PanelView {
        panel: section.updateLoadingPanel
        color: Theme.scrim

        Spinner {
            anchors.centerIn: parent
            variant: "modal"
            visible: section.updateSpinnerShown

            RotationAnimation on rotation  {
                running: section.updateSpinnerShown
                from: 360
                to: 0
                duration: 1200
                loops: Animation.Infinite
            }
        }

        RoundRect {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: box.implicitHeight + 2 * Theme.s4
            radius: Theme.radiusPopUp
            color: Theme.surface
            visible: section.updateBoxShown

            Column {
                id: box

                x: Theme.s4
                y: Theme.s4
                width: parent.width - 2 * Theme.s4
                spacing: Theme.s2

                Illustration {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 300
                    height: 300
                    scene: section.updWarningTitle === "Sin conexión" ? "sin-conexion" : "servidor"
                }

                TextLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "title"
                    text: section.updWarningTitle
                }

                TextLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: section.updWarningText
                    color: Theme.muted
                }
            }
        }
    }

    UpdateWarning {
        id: update

        anchors.fill: parent

        PanelView {
            panel: update.panel

            PopUp {
                text: update.warningText
                textFormat: Text.PlainText
                icon: "system_update"
                iconFill: Theme.infoFill
                iconInk: Theme.info
                boxScale: update.boxScale

                Button {
                    text: "Actualizar"
                    width: parent.width
                    onTapped: update.LoadUpdate()
                }
            }
        }
    }
}
