/*
 * Coordinates the section's screens: a single slide at a time carries a Pantalla between its shown
 * and parked x, paired tweens open or close a pop-up, and an application-wide event filter waits
 * for the touch that exchanges two overlays. MoveOn stores the direction and both screens in
 * members, and TransicionFinalizada reads them when the tween ends, so they must not change while
 * moverOn is set. The totals rows are made once in the constructor; SetTotalReconValor fills their
 * counts by name from the service client, and ShowTotals turns them into the displayed state.
 */
#include "recognition/home/ReconScMain.h"

#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "engine/RichText.h"
#include "engine/Tween.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/home/ReconAudioManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariantMap>

namespace Reco {

ReconScMain::ReconScMain(QObject* parent)
    : QObject(parent)
{
    scMain = this;
    // These names are also keys: SetTotalReconValor compares them exactly with the names the
    // service sends, so a different spelling here would leave that row without its count. Their
    // order is the order of the rows.
    for (const char* nombre : {"Austeridad", "Enfoque", "Rectitud", "Seguridad", "Trabajo en equipo"})
        m_totalRows.append({QString::fromUtf8(nombre), 0});
    ShowTotals(0);
}

ReconScMain::~ReconScMain()
{
    // The object may go while still armed; Qt ignores the call when no filter is installed.
    QCoreApplication::instance()->removeEventFilter(this);
}

const QList<QColor>& ReconScMain::colors()
{
    // MostrarInfo reads index 5 directly, so the list must keep at least six entries.
    static const QList<QColor> values{QColor(0x2E, 0x7F, 0x89), QColor(0xE0, 0x8A, 0x2E), QColor(0x0F, 0x4C, 0x5C),
                                      QColor(0xC2, 0x4B, 0x1A), QColor(0x5A, 0x9E, 0x4B), QColor(0x7B, 0x4E, 0xA3)};
    return values;
}

void ReconScMain::ActivarBotones()
{
    // The list is copied, changed and assigned back whole, so entry 3, which ActivarBotonMiEquipo
    // owns, keeps its value.
    QList<bool> grupal = *showBtnsGrupal;
    showBtnIndividual = !*canReconocer;
    grupal[0] = *canReconocer;
    grupal[1] = *canReconocer;
    // Depends on the user's level alone, not on canReconocer.
    grupal[2] = ProfileManager::GetUserLevel() >= 14;
    showBtnsGrupal = grupal;
}

void ReconScMain::ActivarBotonMiEquipo(bool si)
{
    QList<bool> grupal = *showBtnsGrupal;
    grupal[3] = si;
    showBtnsGrupal = grupal;
    if (si && ReconScreens::team)
        ReconScreens::team->CrearPeriodos();
}

void ReconScMain::MoveOn(Pantalla* pantalla, Pantalla* pantalla2, bool tipo_, int pos)
{
    // A request made during a slide is dropped, not queued, because the members below still
    // describe the running one.
    if (*moverOn || !pantalla || !pantalla2)
        return;
    tipo = tipo_;
    Pantalla* moving = nullptr;
    double from = 0;
    double to = 0;
    Curve curve = Curve::OutSine;
    // Forward, pantalla2 enters over a standing pantalla: with pos 0 it runs from 1080 to 0,
    // otherwise from -1080 to 0. Backward, pantalla leaves and uncovers pantalla2, which is set at
    // puntoA beforehand.
    if (tipo_) {
        if (ReconAudioManager::reconAudioManager)
            ReconAudioManager::reconAudioManager->AudioPlay(ReconAudioManager::pop);
        pantalla2->BringToFront();
        from = pos != 0 ? -puntoB : puntoB;
        to = puntoA;
        pantallaTransicion = pantalla2;
        pantallaTransicion2 = pantalla;
        pantalla2->x = from;
        pantalla2->Show();
        moving = pantalla2;
    } else {
        pantalla->BringToFront();
        pantallaTransicion = pantalla;
        pantallaTransicion2 = pantalla2;
        pantalla2->x = puntoA;
        pantalla2->Show();
        from = *pantalla->x;
        to = pos != 0 ? -puntoB : puntoB;
        curve = Curve::InSine;
        moving = pantalla;
    }
    // The screen may be destroyed while the tween runs, so each step tests a guarded pointer.
    QPointer<Pantalla> target = moving;
    Tween::Run(
        this, from, to, 0.5s, curve,
        [target](double x) {
            if (target)
                target->x = x;
        },
        [this] { TransicionFinalizada(); });
    // Raised again because the moving screen has just been brought to the front.
    if (pntallaParticulas)
        pntallaParticulas->BringToFront();
    moverOn = true;
}

void ReconScMain::TransicionFinalizada()
{
    moverOn = false;
    // The covered screen is parked at puntoB whichever side the slide came from. A backward slide
    // has already carried its screen away, so hiding is enough.
    if (tipo) {
        if (pantallaTransicion2) {
            pantallaTransicion2->Hide();
            pantallaTransicion2->x = puntoB;
        }
    } else if (pantallaTransicion) {
        pantallaTransicion->Hide();
    }
}

void ReconScMain::Reconocido()
{
    // The first call only arms the filter; the next one, from eventFilter or a direct caller,
    // disarms it and swaps the two x positions.
    if (!*isReconocido) {
        isReconocido = true;
        QCoreApplication::instance()->installEventFilter(this);
        return;
    }
    QCoreApplication::instance()->removeEventFilter(this);
    if (pantallaHome && pantallaReconocido) {
        const double x = *pantallaHome->x;
        pantallaHome->x = *pantallaReconocido->x;
        pantallaReconocido->x = x;
    }
    if (panelOscuro)
        panelOscuro->Hide();
    isReconocido = false;
}

bool ReconScMain::eventFilter(QObject* watched, QEvent* event)
{
    // The first touch anywhere after arming performs the swap; the touch itself goes on as usual.
    if (*isReconocido && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin))
        Reconocido();
    return QObject::eventFilter(watched, event);
}

void ReconScMain::PanelPopUp(ReconPopUp* panel)
{
    if (!panel)
        return;
    QPointer<ReconPopUp> p = panel;
    // Zeroed before the pop-up becomes active, so the box is not shown at full size before it
    // grows.
    panel->boxScale = 0;
    panel->active = true;
    Tween::Run(
        panel, *panel->alpha, 1, 0.3s, Curve::InCirc,
        [p](double a) {
            if (p)
                p->alpha = a;
        },
        nullptr, 0.2s);
    Tween::Run(
        panel, 0, 1, 0.3s, Curve::Spring,
        [p](double s) {
            if (p)
                p->boxScale = s;
        },
        nullptr, 0.2s);
}

void ReconScMain::PanelPopUpClose(ReconPopUp* panel)
{
    if (!panel)
        return;
    QPointer<ReconPopUp> p = panel;
    panel->boxScale = 1;
    // Tells the fade's end callback which pop-up to deactivate; until then it stays active so that
    // the closing can be seen.
    panelpopUp = panel;
    Tween::Run(panel, 1, 0, 0.3s, Curve::InBack, [p](double s) {
        if (p)
            p->boxScale = s;
    });
    Tween::Run(
        panel, *panel->alpha, 0, 0.3s, Curve::InSine,
        [p](double a) {
            if (p)
                p->alpha = a;
        },
        [this] {
            if (panelpopUp)
                panelpopUp->active = false;
        },
        0.15s);
}

void ReconScMain::ChangeColor(int id)
{
    if (id >= 0 && id < colors().size())
        spriteColor = colors()[id];
}

void ReconScMain::GetTotalReconValor()
{
    if (panelTotalRecon)
        panelTotalRecon->BringToFront();
}

void ReconScMain::SetTotalReconValor()
{
    const ReconScWebservices* client = ReconScWebservices::scWebservices;
    if (!client)
        return;
    // Adds matched names only: Enfoque 3, Rectitud 2 and an unknown name with 4 give 5.
    int sum = 0;
    for (const TotalValorStuct_totalValor& entry : client->totalValorStuct.TotalValor) {
        const auto row = std::find_if(m_totalRows.begin(), m_totalRows.end(),
                                      [&entry](const ItemTotalReconValor& r) { return r.nombre == entry.nombre; });
        if (row == m_totalRows.end())
            continue;
        row->cantidad = entry.total;
        sum += entry.total;
    }
    ShowTotals(sum);
}

void ReconScMain::MostrarTotales(ReconPopUp* panel)
{
    SetTotalReconValor();
    GetTotalReconValor();
    PanelPopUp(panel);
}

void ReconScMain::ShowTotals(int sum)
{
    QVariantList rows;
    for (const ItemTotalReconValor& row : m_totalRows) {
        const QString markup = u"<size=28><font=Display-Bold>"_qs + row.nombre + u"</font></size>\n"_qs
            + QString::number(row.cantidad) + u" Reconocimientos"_qs;
        // A zero count leaves `cantidadText` empty and `medalla` false, though `nombreText` still
        // states the 0.
        rows.append(QVariantMap{{u"nombre"_qs, row.nombre},
                                {u"cantidad"_qs, row.cantidad},
                                {u"nombreText"_qs, RichText::ToStyled(markup).html},
                                {u"cantidadText"_qs, row.cantidad > 0 ? QString::number(row.cantidad) : QString()},
                                {u"medalla"_qs, row.cantidad > 0}});
    }
    itemTotalReconValor = rows;
    totalReconText = sum > 0 ? QString::number(sum) : QString();
    totalConMedalla = sum > 0;
}

void ReconScMain::SetEscene()
{
    SceneLoader::SetNewScene(0, false);
}

} // namespace Reco
