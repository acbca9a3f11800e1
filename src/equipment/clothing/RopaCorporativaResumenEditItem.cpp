/*
 * Shows one order line and holds its edit in two drops beside the saved values. SetData fills the
 * line, SetEditOptions builds the options and calls Restore, the shared pop-up changes the drops,
 * and Commit copies them back into the line. Until Commit, talla and currentCantidad keep what the
 * line had, which is what lets Restore undo an edit.
 */
#include "equipment/clothing/RopaCorporativaResumenEditItem.h"

#include "equipment/clothing/RopaCorporativaPopup.h"

RopaCorporativaResumenEditItem::RopaCorporativaResumenEditItem(QObject* parent)
    : QObject(parent)
{
    connect(&tallaDrop, &RopaCorpPopupDropButton::OnValue, this,
            [this] { cantidadDrop.SetInteractable(tallaDrop.GetIndex() >= 0 && !cantidadDrop.list.isEmpty()); });
    connect(&tallaDrop, &RopaCorpPopupDropButton::OnSetCancel, this, [this] { cantidadDrop.SetDefault(false); });
}

void RopaCorporativaResumenEditItem::SetData(const QString& idP, const QString& p, const QString& pP, const QString& t,
                                             int cC)
{
    id = idP;
    pluralString = pP;
    talla = t;
    currentCantidad = cC;
    titleText = p;
    line = true;
    Show();
}

void RopaCorporativaResumenEditItem::Show()
{
    tallaText = QStringLiteral("Talla %1").arg(talla);
    cantidadText = QString::number(currentCantidad);
}

void RopaCorporativaResumenEditItem::SetEditOptions(const RopaObject::Prenda* prenda)
{
    // A size that is no longer offered is still this line's: it stays among the options, so that an edit that
    // leaves the line alone posts it as it was.
    QStringList tallas = prenda ? prenda->tallas : QStringList();
    if (!tallas.contains(talla))
        tallas.append(talla);
    // Without a garment or a positive limit, the line's own quantity serves as the limit. The max
    // below keeps the current quantity selectable when the limit is lower: limit 2 with 3 ordered
    // offers 0 to 3.
    const int limite = prenda && prenda->limite > 0 ? prenda->limite : currentCantidad;
    tallaDrop.list = RopaReglas::TallaOpciones(tallas);
    cantidadDrop.list = RopaReglas::CantidadOpciones(std::max(limite, currentCantidad));
    tallaDrop.SetPopupText(QStringLiteral("Tallas disponibles"));
    cantidadDrop.SetPopupText(QStringLiteral("Número de %1").arg(pluralString));
    Restore();
}

void RopaCorporativaResumenEditItem::Restore()
{
    int t = -1;
    for (const RopaReglas::RopaCorpPopupOBJ& o : tallaDrop.list)
        if (RopaReglas::SinTalla(o.title) == talla)
            t = o.index;
    tallaDrop.SetValue(t);
    // Quantity options start at 0, so the index is the quantity itself; without a matching size it
    // is cleared.
    cantidadDrop.SetValue(t >= 0 ? currentCantidad : -1);
}

RopaReglas::Eleccion RopaCorporativaResumenEditItem::Eleccion() const
{
    return {id, tallaDrop.GetTitleValue(), cantidadDrop.GetIndex()};
}

void RopaCorporativaResumenEditItem::Commit()
{
    // An edit without a size leaves the line's values as they were.
    if (tallaDrop.GetIndex() < 0)
        return;
    talla = RopaReglas::SinTalla(tallaDrop.GetTitleValue());
    currentCantidad = std::max(cantidadDrop.GetIndex(), 0);
    Show();
}

bool RopaCorporativaResumenEditItem::IsReady()
{
    // A quantity is demanded only once a size is chosen, and 0 counts as one.
    if (tallaDrop.GetIndex() < 0 || cantidadDrop.GetIndex() >= 0)
        return true;
    cantidadDrop.MarkRed();
    return false;
}

void RopaCorporativaResumenEditItem::OpenTalla()
{
    if (RopaCorporativaPopup* popup = RopaCorporativaPopup::GetInstance())
        popup->SetList(&tallaDrop);
}

void RopaCorporativaResumenEditItem::OpenCantidad()
{
    if (RopaCorporativaPopup* popup = RopaCorporativaPopup::GetInstance(); popup && *cantidadDrop.interactable)
        popup->SetList(&cantidadDrop);
}
