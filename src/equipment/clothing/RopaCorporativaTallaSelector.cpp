/*
 * Keeps a garment row's quantity drop dependent on its size drop. SetData fills both from the
 * garment; after that a size value re-evaluates the quantity's lock, and a cancelled size resets
 * the quantity. The taps hand a drop to the shared pop-up, which writes the choice back into it.
 */
#include "equipment/clothing/RopaCorporativaTallaSelector.h"

#include "equipment/clothing/RopaCorporativaPopup.h"

RopaCorporativaTallaSelector::RopaCorporativaTallaSelector(QObject* parent)
    : QObject(parent)
{
    connect(&tallaDrop, &RopaCorpPopupDropButton::OnValue, this, [this] { EnableCantidadInteract(); });
    connect(&tallaDrop, &RopaCorpPopupDropButton::OnSetCancel, this, [this] { CancelCantidad(); });
}

void RopaCorporativaTallaSelector::SetData(const QString& i, const QString& t, const QString& tP,
                                           const QStringList& tallas, int limit)
{
    id = i;
    titleString = t;
    titleText = t;
    pluralString = tP;
    limitePrenda = limit;
    tallaDrop.list = RopaReglas::TallaOpciones(tallas);
    cantidadDrop.list = RopaReglas::CantidadOpciones(limit);
    // Lock sets both drops alike, so it must run before EnableCantidadInteract, which closes the
    // quantity again while no size is chosen.
    Lock(limit == 0);
    EnableCantidadInteract();
    tallaDrop.SetPopupText(QStringLiteral("Tallas disponibles"));
    cantidadDrop.SetPopupText(QStringLiteral("Número de %1").arg(tP));
    tallaDrop.SetDefault(true);
    cantidadDrop.SetDefault(true);
}

QString RopaCorporativaTallaSelector::GetTallaText() const
{
    return GetTallaIndex() < 0 ? QStringLiteral("ERROR") : tallaDrop.GetTitleValue();
}

bool RopaCorporativaTallaSelector::IsReady()
{
    // A row without a size passes, since its garment is simply not ordered. Quantity 0 passes too;
    // a size with quantity -1 does not.
    if (GetTallaIndex() < 0 || GetCantidad() >= 0)
        return true;
    cantidadDrop.MarkRed();
    return false;
}

void RopaCorporativaTallaSelector::ResetValues()
{
    tallaDrop.SetDefault(false);
    cantidadDrop.SetDefault(false);
}

void RopaCorporativaTallaSelector::Lock(bool tog)
{
    tallaDrop.SetInteractable(!tog);
    cantidadDrop.SetInteractable(!tog);
}

void RopaCorporativaTallaSelector::OpenTalla()
{
    if (RopaCorporativaPopup* popup = RopaCorporativaPopup::GetInstance(); popup && *tallaDrop.interactable)
        popup->SetList(&tallaDrop);
}

void RopaCorporativaTallaSelector::OpenCantidad()
{
    if (RopaCorporativaPopup* popup = RopaCorporativaPopup::GetInstance(); popup && *cantidadDrop.interactable)
        popup->SetList(&cantidadDrop);
}

void RopaCorporativaTallaSelector::EnableCantidadInteract()
{
    // With limit 0 there are no quantity options, so a size alone does not unlock the drop.
    cantidadDrop.SetInteractable(limitePrenda > 0 && GetTallaIndex() >= 0);
}
