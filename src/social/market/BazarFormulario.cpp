/*
 * Turns the price text into a number and back through BazarReglas, and hands photo taps either to
 * the host's chooser or straight to PhotoManager. Foto maps a slot number to its item, and the
 * other photo methods go through it.
 */
#include "social/market/BazarFormulario.h"

#include "core/photo/PhotoManager.h"
#include "engine/Tween.h"
#include "social/market/BazarReglas.h"

BazarFormulario::BazarFormulario(Host* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
    panelCargarFoto.EnableCanvas(false);
    panelCargarFoto.EnableCanvasProperties(false);
}

void BazarFormulario::InitValorArticulo()
{
    valorText = BazarReglas::PriceFieldSelected(*valorText);
}

void BazarFormulario::ValorArticulo()
{
    // The number and the regrouped text come from one entry, so valor matches what the field
    // shows.
    const BazarReglas::PriceEntry entry = BazarReglas::PriceFieldDone(*valorText);
    valor = entry.valor;
    valorText = entry.text;
}

void BazarFormulario::SetImage(int slot)
{
    if (PhotoItem* item = Foto(slot))
        m_manager->EnablePhoto(true, item);
}

void BazarFormulario::GetImagenFoto(int tipo)
{
    PhotoManager* picker = PhotoManager::instance.data();
    PhotoItem* slot = Foto(idImagen);
    if (!picker || !slot)
        return;
    // Slots fill in order: slot 2 is refused until slot 1 has rawEnabled set.
    if (idImagen > 0 && !*Foto(idImagen - 1)->rawEnabled)
        return;
    if (tipo != 0)
        picker->TakePhotoGallery(slot);
    else
        picker->TakePhotoCam(slot);
}

void BazarFormulario::ClosePanelFoto()
{
    Tween::Run(this, *cargarFotoY, -402, 0.3s, Curve::InSine, [this](double y) { cargarFotoY = y; });
    // The canvas properties go off only after the 0.5s fade, so the fade can be seen.
    Tween::Run(
        this, *panelCargarFoto.alpha, 0, 0.5s, Curve::OutSine, [this](double a) { panelCargarFoto.alpha = a; },
        [this] { panelCargarFoto.EnableCanvasProperties(false); });
}

PhotoItem* BazarFormulario::Foto(int slot)
{
    switch (slot) {
    case 0:
        return &foto0;
    case 1:
        return &foto1;
    case 2:
        return &foto2;
    case 3:
        return &foto3;
    default:
        return nullptr;
    }
}

void BazarFormulario::ClearFotos()
{
    for (int i = 0; i < 4; ++i)
        Foto(i)->ClearData();
}
