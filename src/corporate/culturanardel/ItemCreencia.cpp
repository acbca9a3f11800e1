/*
 * Turns a card by shrinking its horizontal scale to zero, swapping the text there and growing it
 * back, with `isAnimating` refusing taps until both halves are done.
 */
#include "corporate/culturanardel/ItemCreencia.h"

ItemCreencia::ItemCreencia(QObject* parent)
    : QObject(parent)
{
}

void ItemCreencia::SetData(const QStringList& t)
{
    m_textos = QStringList{t.value(0), t.value(1)};
    ResetData();
}

void ItemCreencia::ResetData()
{
    // A turn still running would go on writing `scaleX` and could swap the text after the reset.
    if (m_turn)
        m_turn->Stop();
    isAnimating = false;
    scaleX = 1;
    id = 0;
    text = m_textos.value(0);
}

void ItemCreencia::CambiarTexto()
{
    if (*isAnimating)
        return;
    isAnimating = true;
    // The side changes as the turn starts, but RestoreScale changes the text only at scale zero,
    // where the swap cannot be seen.
    id = *id == 0 ? 1 : 0;
    m_turn = Tween::Run(
        this, *scaleX, 0, rotationSpd, Curve::InSine, [this](double s) { scaleX = s; }, [this] { RestoreScale(); });
}

void ItemCreencia::RestoreScale()
{
    text = m_textos.value(*id);
    m_turn = Tween::Run(
        this, 0, 1, rotationSpd, Curve::OutSine, [this](double s) { scaleX = s; }, [this] { FinishMovement(); });
}
