import QtQuick
import Velunda.Design
import Velunda.Logistics

HoteleriaQNManager {
    id: section

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920
    x: section.baseX

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    // The hub: counters and the way into each sub-screen.
    Header {
        id: header

        width: parent.width
        title: "Hotelería"
        subtitle: "Servicios del campamento"
        onBack: section.backToMain()
    }

    Flickable {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: hub.height
        clip: true

        Column {
            id: hub

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s4
            bottomPadding: Theme.s4
            spacing: Theme.cardGap

            Illustration {
                width: parent.width
                height: 420
                radius: Theme.radiusCard
                scene: "campamento"
            }
            HubEntry {
                width: parent.width
                icon: "add_home_work"
                title: "Nueva solicitud"
                subtitle: "Pide aseo, mantención o ropa de cama para tu habitación"
                onTapped: {
                    section.HabilitarModulo(HoteleriaQNManager.ModNuevaSolicitud);
                    section.scNuevaSolicitud.IniciarNuevaSolicitud();
                }
            }
            HubEntry {
                width: parent.width
                icon: "assignment"
                title: "Mis solicitudes"
                subtitle: section.scMisSolicitudes.numeroContadorActivas + " activas · " + section.scMisSolicitudes.numeroContadorFinalizadas + " finalizadas"
                mark: section.scMisSolicitudes.iconoActivo
                onTapped: {
                    section.HabilitarModulo(HoteleriaQNManager.ModMisSolicitudes);
                    section.scMisSolicitudes.CrearLista(true);
                }
            }
            HubEntry {
                width: parent.width
                icon: "forum"
                title: "Consultas y sugerencias"
                subtitle: "Escribe al equipo de hotelería"
                mark: section.scConsultaySugerencia.iconoPendientes
                onTapped: {
                    section.HabilitarModulo(HoteleriaQNManager.ModConsultasYSugerencias);
                    section.scConsultaySugerencia.CargarListaConSug();
                }
            }
            HubEntry {
                width: parent.width
                icon: "verified_user"
                title: "Buenas prácticas"
                subtitle: "Convivencia, reglamento y advertencias"
                onTapped: {
                    section.HabilitarModulo(HoteleriaQNManager.ModBuenasPracticas);
                    section.scBuenasPracticas.Iniciar();
                }
            }
        }
    }

    NuevaSolicitudScreen {
        x: section.nuevaSolicitudX
        width: parent.width
        height: parent.height
        visible: x < parent.width
        section: section
        wizard: section.scNuevaSolicitud
    }
    MisSolicitudesScreen {
        x: section.misSolicitudesX
        width: parent.width
        height: parent.height
        visible: x < parent.width
        section: section
        lista: section.scMisSolicitudes
    }
    ConsultasScreen {
        x: section.consultasYSugerenciasX
        width: parent.width
        height: parent.height
        visible: x < parent.width
        section: section
        manager: section.scConsultaySugerencia
    }
    BuenasPracticasScreen {
        x: section.buenasPracticasX
        width: parent.width
        height: parent.height
        visible: x < parent.width
        section: section
        hub: section.scBuenasPracticas
    }
    EvalueScreen {
        x: section.evalueSolicitudX
        width: parent.width
        height: parent.height
        visible: x < parent.width
        rating: section.scEvalueSolicitud
        onLeave: section.backToMain()
    }

    // The photo-source chooser.
    Item {
        anchors.fill: parent
        visible: section.photoPanelShown

        Scrim {
            onTapped: section.EnablePhotoEdit(false)
        }

        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: section.photoCardY
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: sheet.height + 2 * Theme.s4
            radius: Theme.radiusPopUp
            color: Theme.surface

            TapArea {
                anchors.fill: parent
                blocking: true
            }

            Column {
                id: sheet

                x: Theme.s4
                y: Theme.s4
                width: parent.width - 2 * Theme.s4
                spacing: Theme.s2

                TextLabel {
                    width: parent.width
                    role: "rowTitle"
                    text: "Agregar foto"
                    horizontalAlignment: Text.AlignHCenter
                }
                Button {
                    width: parent.width
                    text: "Tomar foto"
                    icon: "photo_camera"
                    onTapped: section.SetPhotoMode(0)
                }
                Button {
                    width: parent.width
                    text: "Elegir de la galería"
                    icon: "photo_library"
                    onTapped: section.SetPhotoMode(1)
                }
                Button {
                    width: parent.width
                    tone: "outline"
                    text: "Cancelar"
                    onTapped: section.SetPhotoMode(-1)
                }
            }
        }
    }

    // The section's own loading overlay: nothing below takes a touch while it is up.
    MouseArea {
        x: section.overlayX
        width: parent.width
        height: parent.height
        visible: section.overlayAlpha > 0 && x < parent.width
        opacity: section.overlayAlpha
    }
}
