/*
 * Holds the choice of pavilion and room for an order. SetJson stores the parsed reply and fills
 * the pavilion drop; a pick there fires OnValue, which rebuilds the room drop from that pavilion's
 * own list. The getters turn the two drop indexes back into entries of pabellonData, so the drops
 * must list entries in the same order as the data.
 */
#include "equipment/clothing/RopaCorporativaInfoEntrega.h"

#include "equipment/clothing/RopaCorporativaPopup.h"

RopaCorporativaInfoEntrega::RopaCorporativaInfoEntrega(QObject* parent)
    : QObject(parent)
{
    // A QPointer, so it turns null by itself once this object is destroyed.
    instance = this;
    pabellonDrop.SetPopupText(QStringLiteral("Pabellones"));
    habitacionDrop.SetPopupText(QStringLiteral("Habitaciones"));
    // Rooms belong to a pavilion, so this drop stays locked until GenerateHabitacion finds some.
    habitacionDrop.SetInteractable(false);
    connect(&pabellonDrop, &RopaCorpPopupDropButton::OnValue, this, [this] { GenerateHabitacion(); });
}

RopaCorporativaInfoEntrega::~RopaCorporativaInfoEntrega() = default;

bool RopaCorporativaInfoEntrega::SetJson(const QString& j)
{
    const std::optional<RopaObject::PabellonData> data = Json::Read<RopaObject::PabellonData>(j);
    // An unreadable reply returns before anything is assigned, so the earlier data and lists stay
    // in use.
    if (!data)
        return false;
    pabellonData = *data;
    GeneratePabellon();
    return true;
}

void RopaCorporativaInfoEntrega::GeneratePabellon()
{
    pabellonDrop.ClearList();
    for (int i = 0; i < pabellonData.habitaciones.size(); ++i)
        pabellonDrop.list.append({i, pabellonData.habitaciones[i].nombre});
    habitacionDrop.SetInteractable(false);
}

void RopaCorporativaInfoEntrega::GenerateHabitacion()
{
    habitacionDrop.ClearList();
    const int p = pabellonDrop.GetIndex();
    bool rooms = false;
    if (p >= 0 && p < pabellonData.habitaciones.size()) {
        const QList<RopaObject::Habitacion>& list = pabellonData.habitaciones[p].habitaciones;
        for (int i = 0; i < list.size(); ++i)
            habitacionDrop.list.append({i, list[i].habitacion});
        rooms = !list.isEmpty();
    }
    // A pavilion without rooms, or no valid pick, leaves the drop locked, and IsReady then has no
    // room to find.
    habitacionDrop.SetInteractable(rooms);
    habitacionDrop.SetDefault(true);
}

// Checks both indexes against the current data and gives null if either is out of range. The
// pointer leads into pabellonData, so it must not be kept across a SetJson.
const RopaObject::Habitacion* RopaCorporativaInfoEntrega::Habitacion() const
{
    const int p = pabellonDrop.GetIndex();
    const int h = habitacionDrop.GetIndex();
    if (p < 0 || p >= pabellonData.habitaciones.size())
        return nullptr;
    const QList<RopaObject::Habitacion>& list = pabellonData.habitaciones[p].habitaciones;
    return h >= 0 && h < list.size() ? &list[h] : nullptr;
}

bool RopaCorporativaInfoEntrega::IsReady() const
{
    return Habitacion() != nullptr;
}

QString RopaCorporativaInfoEntrega::GetPabellonName() const
{
    const int p = pabellonDrop.GetIndex();
    return p >= 0 && p < pabellonData.habitaciones.size() ? pabellonData.habitaciones[p].nombre : QString();
}

QString RopaCorporativaInfoEntrega::GetPabellonID() const
{
    const int p = pabellonDrop.GetIndex();
    return p >= 0 && p < pabellonData.habitaciones.size() ? pabellonData.habitaciones[p].id_pabellon : QString();
}

QString RopaCorporativaInfoEntrega::GetHabitacionName() const
{
    const RopaObject::Habitacion* h = Habitacion();
    return h ? h->habitacion : QString();
}

QString RopaCorporativaInfoEntrega::GetHabitacionID() const
{
    const RopaObject::Habitacion* h = Habitacion();
    return h ? h->id_habitacion : QString();
}

void RopaCorporativaInfoEntrega::ResetValues()
{
    pabellonDrop.SetDefault(false);
    habitacionDrop.SetDefault(false);
}

void RopaCorporativaInfoEntrega::OpenPabellon()
{
    // A locked drop does not open, and neither does one without a popup to show it.
    if (RopaCorporativaPopup* popup = RopaCorporativaPopup::GetInstance(); popup && *pabellonDrop.interactable)
        popup->SetList(&pabellonDrop);
}

void RopaCorporativaInfoEntrega::OpenHabitacion()
{
    if (RopaCorporativaPopup* popup = RopaCorporativaPopup::GetInstance(); popup && *habitacionDrop.interactable)
        popup->SetList(&habitacionDrop);
}
