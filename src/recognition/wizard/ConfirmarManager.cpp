/*
 * Gathers what steps 1 and 2 hold into a summary, sends it through the web client and shows the
 * outcome. The steps and the client are reached through static pointers, which are checked before
 * use because a screen may not exist. Init has to run after the earlier steps are filled in, as it
 * copies their texts; the send reads most of its values from them afresh, but takes the family
 * from the `reco` that Init set. The client answers through the StepThreeScreen overrides, ending
 * in either ReconocimientoConfirmado or PanelWarning.
 */
#include "recognition/wizard/ConfirmarManager.h"

#include "engine/Sound.h"
#include "engine/Tween.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/home/ReconAudioManager.h"
#include "recognition/home/ReconScMain.h"
#include "recognition/section/ReconocimientoManager.h"
#include "recognition/wizard/ReconocerManager1.h"
#include "recognition/wizard/ReconociendoManager1.h"
#include "recognition/wizard/ReglasReconocer.h"

#include <QStringList>

namespace Reco {

ConfirmarManager::ConfirmarManager(QObject* parent)
    : QObject(parent)
{
    confirmarManager = this;
    ReconScreens::stepThree = this;
}

ConfirmarManager::~ConfirmarManager()
{
    // Cleared only while it still points here: if a newer screen has registered itself before this
    // one is destroyed, its registration must survive.
    if (ReconScreens::stepThree == this)
        ReconScreens::stepThree = nullptr;
}

void ConfirmarManager::Init()
{
    ReconocerManager1* one = ReconocerManager1::reconocerManager;
    ReconociendoManager1* two = ReconociendoManager1::reconociendoManager;
    if (!one || !two)
        return;
    const bool zelta = *one->selectZelta;
    conducta = (zelta ? u"<size=40>Conducta</size>\n\n"_qs : u"<size=40>Comportamiento</size>\n\n"_qs)
        + *two->dropdownConcuctaManager.tituloText;
    infoText = *two->valorText;
    panelZelta = zelta;
    // This number goes out with the send and also picks the thank-you text, so it has to agree
    // with the panel shown.
    reco = zelta ? 1 : 2;
    argumento = u"<size=40>Argumento</size>\n\n"_qs + *two->comentarioText;
    fotoAdjunta = *two->fotoAdjuntaFin;
    // Type 1 is a group, whose members are listed one to a line. For an individual the old list is
    // only hidden, not emptied.
    if (*one->tipoUsuario == 1) {
        QString text = u"<b>Integrantes:</b>\n"_qs;
        for (const ReconocerItem& m : one->Grupo())
            text += u"· "_qs + m.nombre_usuario + u'\n';
        integrantesText = text;
        integrantesShown = true;
    } else {
        integrantesShown = false;
    }
}

void ConfirmarManager::SetJefes(bool externo)
{
    if (!externo) {
        jefesShown = false;
        return;
    }
    QStringList nombres;
    if (ReconociendoManager1* two = ReconociendoManager1::reconociendoManager) {
        for (const StepTwoScreen::JefesList& j : two->Jefes())
            nombres.append(j.nombre);
    }
    // The names are joined with commas, as in "Jefe(s): <b>Ana, Luis</b>"; with no bosses chosen
    // the label stands alone.
    jefes = u"Jefe(s): <b>"_qs + nombres.join(u", "_qs) + u"</b>"_qs;
    jefesShown = true;
}

void ConfirmarManager::ConfirmarReconocimiento()
{
    // Turned off before anything else, so a second press can't send the same recognition again.
    botonConfirmar = false;
    // Not awaited: it runs up to its wait and returns here, and the text changes half a second
    // later while the send is under way.
    TextosGracias();
    if (!reconocimientoConfirmado)
        return;
    ReconocerManager1* one = ReconocerManager1::reconocerManager;
    ReconociendoManager1* two = ReconociendoManager1::reconociendoManager;
    ReconScWebservices* client = ReconScWebservices::scWebservices;
    // Nothing has been sent at this point, so the button is given back for another try.
    if (!one || !two || !client) {
        botonConfirmar = true;
        return;
    }
    const int equipo = *one->dropdownEquipo.id;
    QStringList ids;
    // For team 3 the leaders are the bosses chosen in step 2; for the other teams they come from
    // step 1. The same test is handed to ReglasReconocer::Lideres, so the two must stay in step.
    if (equipo == 3) {
        for (const StepTwoScreen::JefesList& j : two->Jefes())
            ids.append(j.id);
    } else {
        ids = one->LideresIds();
    }
    const QString lideres = ReglasReconocer::Lideres(ids, equipo == 3);
    const int reconocedor = ReconScWebservices::datosUsuario.id_usuario;
    const QString comentario = *two->comentarioText;
    const int conductaId = *two->dropdownConcuctaManager.id;
    // A group goes out as one comma-separated string of user ids, such as "12,40,7", along with
    // the chosen management's id. An individual is the user held by the main screen, or 0 when
    // there is no main screen.
    if (*one->tipoUsuario == 1) {
        QStringList miembros;
        for (const ReconocerItem& m : one->Grupo())
            miembros.append(QString::number(m.id_usuario));
        client->SetReconocimientoGrupoInternalExternal(equipo, miembros.join(u','), reconocedor, comentario, lideres,
                                                       conductaId, *one->dropdownGerencias.id, *reco);
    } else {
        const int recipient = ReconScMain::scMain ? ReconScMain::scMain->id_Usuario : 0;
        client->SetReconocimientoIndividualInternalExternal(equipo, recipient, reconocedor, comentario, lideres,
                                                            conductaId, *reco);
    }
    // The search buttons are put back only once the send went through: a failed send keeps the person.
}

Routine ConfirmarManager::TextosGracias()
{
    co_await Wait(0.5s);
    // Family 2 maps to text 0 and any other to text 1; `reco` is read after the wait, not when the
    // send was pressed.
    textPanelGracias = *reco == 2 ? 0 : 1;
}

void ConfirmarManager::ReconocimientoConfirmado()
{
    if (ReconocerManager1* one = ReconocerManager1::reconocerManager)
        one->FindBtns(false);
    particulas = true;
    // An earlier thank-you leaves the scale at 1, and closing resets only the opacity, so it is
    // zeroed before the panel shows or the panel would appear at full size.
    graciasScale = 0;
    gracias = true;
    const Tween::Apply fade = [this](double a) { graciasAlpha = a; };
    const Tween::Apply scale = [this](double s) { graciasScale = s; };
    Tween::Run(this, 0, 1, 0.5s, Curve::Spring, fade);
    Tween::Run(this, 0, 1, 0.5s, Curve::InCirc, scale);
    Sound::Play(ReconAudioManager::Clip(ReconAudioManager::complete_success_sound));
}

void ConfirmarManager::PanelWarning()
{
    // The gate opens again once the warning has gone.
    aviso.Mostrar(u"No pudimos enviar tu reconocimiento. Inténtalo nuevamente."_qs, 3s,
                  [this] { reconocimientoConfirmado = true; });
}

void ConfirmarManager::CerrarReconocimiento()
{
    particulas = false;
    gracias = false;
    graciasAlpha = 0;
    if (section)
        section->ResetSeccion();
}

} // namespace Reco
