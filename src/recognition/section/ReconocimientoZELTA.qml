import QtQuick
import Velunda.Recognition

ReconocimientoManager {
    id: section

    homeVentana: homeMoves
    scMain.pantallaHome: home
    scMain.panelTotalRecon: totalesCapa
    recoBackButtons: [
        RecoBackButton {
            onBackButtonEvent: nivelUnoMoves.SpecialMoveOff(home)
        },
        RecoBackButton {
            onBackButtonEvent: pasoUnoMoves.MoveOff(home)
        },
        RecoBackButton {
            onBackButtonEvent: pasoDosMoves.MoveOff(pasoUno)
        },
        RecoBackButton {
            onBackButtonEvent: pasoTresMoves.MoveOff(pasoDos)
        }
    ]

    Pantalla {
        id: home

        name: "Home"
    }

    Pantalla {
        id: perfil

        name: "Perfil"
        aparcada: true
    }

    Pantalla {
        id: miEquipo

        name: "MiEquipo"
        aparcada: true
    }

    Pantalla {
        id: pasoUno

        name: "Reconocer"
        aparcada: true
    }

    Pantalla {
        id: pasoDos

        name: "Reconociendo"
        aparcada: true
    }

    Pantalla {
        id: pasoTres

        name: "Confirmar"
        aparcada: true
    }

    Pantalla {
        id: totalesCapa

        name: "Totales"
    }

    ChangeVentana {
        id: homeMoves

        pantalla: home
    }

    ChangeVentana {
        id: nivelUnoMoves

        pantalla: perfil
        canvasGroup: [perfil, miEquipo]
    }

    ChangeVentana {
        id: pasoUnoMoves

        pantalla: pasoUno
    }

    ChangeVentana {
        id: pasoDosMoves

        pantalla: pasoDos
    }

    ChangeVentana {
        id: pasoTresMoves

        pantalla: pasoTres
    }

    ReconPopUp {
        id: totales
    }

    MiMuroSlider {
        id: miMuro

        miMuroPanel: perfil
        onOpened: section.ChangeSeccion(1)
    }

    Connections {
        function onAbrirPerfil() {
            section.Entrar(1, perfil);
        }

        target: section.muro
    }

    ReconHome {
        objectName: "recoHome"
        pantalla: home
        section: section
        slider: miMuro
        onAbrirPerfil: section.muro.AbrirPropio(1)
        onAbrirMiEquipo: section.Entrar(1, miEquipo)
        onReconocer: modalidad => section.Reconocer(pasoUno, modalidad)
        onAbrirTotales: section.scMain.MostrarTotales(totales)
    }

    ReconPerfilView {
        objectName: "recoPerfil"
        pantalla: perfil
        section: section
    }

    MiEquipoView {
        objectName: "recoMiEquipo"
        pantalla: miEquipo
        section: section
    }

    ReconocerPaso {
        id: pasoUnoView

        objectName: "recoPasoUno"
        visible: shown && !RecoAjustes.primeraVersion
        pantalla: pasoUno
        section: section
        ventana: pasoUnoMoves
        pasoDos: pasoDos
    }

    ReconociendoPaso {
        id: pasoDosView

        objectName: "recoPasoDos"
        visible: shown && !RecoAjustes.primeraVersion
        pantalla: pasoDos
        section: section
        ventana: pasoDosMoves
        pasoTres: pasoTres
    }

    ConfirmarPaso {
        objectName: "recoPasoTres"
        pantalla: pasoTres
        section: section
        pasoDos: pasoDosView.manager
        onTerminado: pasoTresMoves.MoveOff(home)
    }

    // The first form of the wizard, in the places of the current steps 1 and 2 when the setting asks for it.
    Loader {
        anchors.fill: parent
        z: pasoUno.z
        active: RecoAjustes.primeraVersion
        // The file stays unbound: Qt 6.4's Loader fails to make a bound component.
        // qmllint disable unqualified
        sourceComponent: PrimerReconocerPaso {
            pantalla: pasoUno
            section: pasoUnoView.section
            actual: pasoUnoView.manager
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        z: pasoDos.z
        active: RecoAjustes.primeraVersion
        // The file stays unbound: Qt 6.4's Loader fails to make a bound component.
        // qmllint disable unqualified
        sourceComponent: PrimerReconociendoPaso {
            pantalla: pasoDos
            section: pasoUnoView.section
            ventana: pasoDosMoves
            siguiente: pasoTres
            actual: pasoDosView.manager
        }
        // qmllint enable unqualified
    }

    ReconTotales {
        z: totalesCapa.z
        popUp: totales
        scMain: section.scMain
    }

    ReconDetalle {
        z: 1000
        popUp: section.muro.ventanaInfo
        color: section.muro.panelColor
        informacion: section.muro.informacionText
        reconocido: section.muro.infoReconocido
        grupo: section.muro.infoGrupo
        grupoVisible: section.muro.infoGrupoVisible
        conducta: section.muro.conductaText
        reconocedor: section.muro.reconocedor
        comentario: section.muro.comentarioText
        comentarioVisible: section.muro.comentarioVisible
        espaditas: section.muro.espaditas
        foto: section.muro.fotoPerfil
        fotoLista: section.muro.fotoPerfilLista
        iniciales: section.muro.fotoIniciales
        fotoGrupo: section.muro.fotoGrupo
        fotoInfo: section.muro.fotoInfo
        likeText: section.muro.likeText
        likeVisible: section.muro.likeObj
        onCerrar: section.muro.CerrarInfo()
        onLike: section.muro.Liked(true)
        onVerFoto: section.muro.ControlarFotoPopUp()
    }

    ReconPinchableScrollRect {
        z: 1001
        muro: section.muro
    }

    TutorialReconocidos {
        z: 1002
        muro: section.muro
    }

    MedallaAnuncio {
        z: 1003
        medalla: section.medalla
    }
}
