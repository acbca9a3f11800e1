/*
 * Shows, hides and parks a panel, and stacks panels by a counter they all share.
 */
#include "recognition/home/Pantalla.h"

namespace Reco {

namespace {
int topZ = 0;
}

Pantalla::Pantalla(QObject* parent)
    : QObject(parent)
{
}

void Pantalla::Show()
{
    alpha = 1;
    blocksInput = true;
    interactable = true;
}

void Pantalla::Hide()
{
    alpha = 0;
    blocksInput = false;
    interactable = false;
}

void Pantalla::SetParked(bool parked)
{
    if (!parked)
        return;
    x = 1080;
    Hide();
}

void Pantalla::BringToFront()
{
    // The first panel raised gets 1, above the default 0.
    z = ++topZ;
}

} // namespace Reco
