/*
 * Fills the behaviour selector from the value chosen in `ReconocerManager`, then checks the
 * answers and hands the chosen behaviour to `ReconociendoManager1`. `OpcionesCreator` has to run
 * after that value is chosen, because it reads the id once. `Confirmar` gathers its answers
 * through static pointers: the modality from `ReconocerManager`, the members, leaders and team
 * from `ReconocerManager1`, and the comment and photo from `ReconociendoManager1`.
 */
#include "recognition/wizard/ReconociendoManager.h"

#include "engine/Tween.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/client/ReconScreens.h"
#include "recognition/home/ChangeVentana.h"
#include "recognition/section/ReconocimientoManager.h"
#include "recognition/wizard/ReconocerManager.h"
#include "recognition/wizard/ReconocerManager1.h"
#include "recognition/wizard/ReconociendoManager1.h"
#include "recognition/wizard/ReglasReconocer.h"

#include <QVariantMap>

namespace Reco {

ReconociendoManager::ReconociendoManager(QObject* parent)
    : QObject(parent)
{
    reconociendoManager = this;
}

ReconociendoManager::~ReconociendoManager() = default;

// The old options go first, so an absent client, an absent step 1 or an id that matches no value
// leaves the selector empty. The first value with the id ends the search.
void ReconociendoManager::OpcionesCreator()
{
    ReconocerManager* pasoUno = ReconocerManager::reconocerManager;
    dropdownConcuctaManager.SetOptions({});
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    if (client && pasoUno) {
        for (const Conductas_Valores& v : client->conductas.valores) {
            if (v.id != *pasoUno->dropdownValor.id)
                continue;
            QList<DropdownItem> options;
            for (const Conductas_Valores_Comportamientos& c : v.comportamientos)
                options.append({c.id_valor_comportamiento, c.nombre_comportamiento});
            dropdownConcuctaManager.SetOptions(options);
            break;
        }
    }
    Relayout();
}

Routine ReconociendoManager::Relayout()
{
    // The selector is cleared a frame after the options change, so a choice made before then is
    // dropped. With exactly one behaviour, position 0 is then taken at once.
    co_await NextFrame();
    dropdownConcuctaManager.Limpiar();
    if (dropdownConcuctaManager.Options().size() == 1)
        dropdownConcuctaManager.Activar(0);
}

void ReconociendoManager::InitGrupo()
{
    ReconocerManager* pasoUno = ReconocerManager::reconocerManager;
    modoGrupo = pasoUno && *pasoUno->tipoUsuario == 1;
}

void ReconociendoManager::ClearParticipantes()
{
    listaParticipantes = QVariantList();
}

void ReconociendoManager::Confirmar()
{
    ReconocerManager1* one = ReconocerManager1::reconocerManager;
    ReconociendoManager1* two = ReconociendoManager1::reconociendoManager;
    if (!one || !two)
        return;
    ReconocerManager* pasoUno = ReconocerManager::reconocerManager;
    ReglasReconocer::PasoDos s;
    s.grupal = pasoUno && *pasoUno->tipoUsuario == 1;
    s.miembros = int(one->Grupo().size());
    s.conducta = *dropdownConcuctaManager.opcionOn;
    s.comentario = *two->comentarioText;
    s.lideres = int(one->LideresIds().size());
    s.equipoId = *one->dropdownEquipo.id;
    // The check gets an extra `true` that the current form does not pass. A non-empty result is
    // the warning itself, and stopping here leaves the current form untouched.
    if (const QString falta = ReglasReconocer::FaltaPasoDos(s, true); !falta.isEmpty()) {
        aviso.Mostrar(falta, 2s);
        return;
    }
    // The confirmation reads the current form: it gets this form's behaviour.
    two->dropdownConcuctaManager.id = *dropdownConcuctaManager.id;
    two->dropdownConcuctaManager.opcionOn = true;
    two->dropdownConcuctaManager.tituloText = *dropdownConcuctaManager.tituloText;
    two->fotoAdjuntaFin = !two->fotoReconocimiento.tex->isNull();
    // `Init` comes after the copies above, so step 3 starts with this form's behaviour and photo
    // flag already in place.
    if (StepThreeScreen* three = ReconScreens::stepThree)
        three->Init();
    if (ventana && pasoTres)
        ventana->Moveon(pasoTres);
    if (section)
        section->ChangeSeccion(4);
}

void ReconociendoManager::ResetParametros()
{
    if (ReconociendoManager1* two = ReconociendoManager1::reconociendoManager) {
        two->ClearPhoto();
        two->comentarioInput = QString();
        two->comentarioText = QString(u"Argumento"_qs);
    }
    dropdownConcuctaManager.Limpiar();
    ClearParticipantes();
}

} // namespace Reco
