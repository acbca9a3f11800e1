/*
 * Turns a screen's navigation calls into ReconScMain::MoveOn, giving the two panels, the direction
 * (true for forward) and the side (0 or 1). Forward moves leave from pantalla; the special ones
 * first look in canvasGroup for an interactable panel. The plain forward moves switch the wall's
 * slider off, and going back to "Home" switches it on.
 */
#include "recognition/home/ChangeVentana.h"

#include "recognition/client/ReconScreens.h"
#include "recognition/home/ReconScMain.h"

namespace Reco {

namespace {

void SetSlider(bool on)
{
    if (ReconScreens::wall)
        ReconScreens::wall->SetSliderOn(on);
}

} // namespace

ChangeVentana::ChangeVentana(QObject* parent)
    : QObject(parent)
{
}

void ChangeVentana::Moveon(Pantalla* pantalla2)
{
    // Tested before the slider is touched, so a move refused because another is running changes
    // nothing.
    if (!ReconScMain::scMain || ReconScMain::scMain->moverOn)
        return;
    SetSlider(false);
    ReconScMain::scMain->MoveOn(pantalla, pantalla2, true, 0);
}

void ChangeVentana::MoveOff(Pantalla* pantalla2)
{
    Back(pantalla, pantalla2, 0);
}

void ChangeVentana::LeftMoveon(Pantalla* pantalla2)
{
    if (!ReconScMain::scMain || ReconScMain::scMain->moverOn)
        return;
    SetSlider(false);
    ReconScMain::scMain->MoveOn(pantalla, pantalla2, true, 1);
}

void ChangeVentana::LeftMoveOff(Pantalla* pantalla2)
{
    Back(pantalla, pantalla2, 1);
}

void ChangeVentana::SpecialMoveOn(Pantalla* pantalla2)
{
    // The panel found is kept in pantalla, so later plain moves start from it as well; with none
    // found the old one stays.
    if (Pantalla* open = FirstInteractable())
        pantalla = open;
    if (ReconScMain::scMain)
        ReconScMain::scMain->MoveOn(pantalla, pantalla2, true, 1);
}

void ChangeVentana::SpecialMoveOff(Pantalla* pantalla2)
{
    Pantalla* open = FirstInteractable();
    Back(open ? open : pantalla, pantalla2, 0);
}

void ChangeVentana::Back(Pantalla* from, Pantalla* pantalla2, int pos)
{
    if (!ReconScMain::scMain || ReconScMain::scMain->moverOn)
        return;
    if (pantalla2 && pantalla2->name == u"Home"_qs)
        SetSlider(true);
    ReconScMain::scMain->MoveOn(from, pantalla2, false, pos);
}

Pantalla* ChangeVentana::FirstInteractable() const
{
    for (Pantalla* candidate : canvasGroup) {
        if (candidate && *candidate->interactable)
            return candidate;
    }
    return nullptr;
}

} // namespace Reco
