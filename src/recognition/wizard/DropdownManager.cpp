/*
 * Drives one selector from header tap to taken option. Seleccionar opens or closes the panel, and
 * Activar turns a switched row into a choice: it runs alTomar, then Opcion, which stores the id
 * and title, closes through MoveOff, reports the selector's ID and opens nextDropdown if that is
 * still unanswered. The flag opcionOn decides whether opening and closing may replace the header
 * text with a placeholder.
 */
#include "recognition/wizard/DropdownManager.h"

#include "recognition/home/ReconScMain.h"

#include <QVariantMap>

namespace Reco {

DropdownManager::DropdownManager(int ID_, QString titulo1_, QString titulo2_, Tipo tipo_, QObject* parent)
    : QObject(parent)
    , ID(ID_)
    , titulo1(std::move(titulo1_))
    , titulo2(std::move(titulo2_))
    , tipo(tipo_)
{
    Init();
}

void DropdownManager::SetOptions(QList<DropdownItem> options)
{
    m_options = std::move(options);
    QVariantList shown;
    for (const DropdownItem& o : m_options)
        shown.append(QVariantMap{{"titulo", o.titulo}, {"id", o.id}});
    opciones = shown;
}

void DropdownManager::Init()
{
    tituloText = u"<font=Text-Medium>"_qs + titulo1;
}

void DropdownManager::Seleccionar()
{
    // Written even when this tap closes the panel; MoveOff then puts titulo1 back.
    if (!*opcionOn)
        tituloText = u"<font=Display-Bold>"_qs + titulo2;
    const bool opening = !*isOn;
    if (!opening) {
        MoveOff();
        return;
    }
    isOn = true;
    if (closeDropdown) {
        closeDropdown->tituloText = u"<font=Text-Medium>"_qs + closeDropdown->titulo1;
        closeDropdown->opcionOn = false;
        closeDropdown->MoveOff();
    }
}

void DropdownManager::MoveOff()
{
    if (!*opcionOn)
        tituloText = u"<font=Text-Medium>"_qs + titulo1;
    isOn = false;
}

void DropdownManager::Opcion(int idItem, const QString& tituloItem)
{
    id = idItem;
    tituloText = u"<b>"_qs + tituloItem;
    // Set before MoveOff, which would otherwise write the placeholder over the option's title.
    opcionOn = true;
    MoveOff();
    if (reportar)
        reportar(ID);
    if (nextDropdown && !*nextDropdown->opcionOn)
        nextDropdown->Seleccionar();
}

void DropdownManager::Activar(int index, bool on)
{
    if (index < 0 || index >= m_options.size())
        return;
    // A copy: the reactions below may rebuild the options.
    const DropdownItem option = m_options.at(index);
    // Stored even when the row is switched off; the rest needs on.
    if (!option.idString.isEmpty())
        idString = option.idString;
    if (!on)
        return;
    if (tipo == Tipo::conducta)
        id_modalidad_conducta = option.id_modalidad_conducta;
    // Runs before Opcion changes the id and the header.
    if (alTomar)
        alTomar(option);
    Opcion(option.id, option.titulo);
    if (option.idItem >= 0 && ReconScMain::scMain)
        ReconScMain::scMain->ChangeColor(option.idItem);
}

void DropdownManager::ActivarId(int idItem)
{
    // If two options share an id, the first is taken.
    for (int i = 0; i < m_options.size(); ++i) {
        if (m_options.at(i).id == idItem) {
            Activar(i);
            return;
        }
    }
}

void DropdownManager::Limpiar()
{
    id = 0;
    opcionOn = false;
    isOn = false;
    Init();
}

} // namespace Reco
