/*
 * Runs a drop-down's title, open flag and animated height. A choice enters through Activar, which
 * builds a temporary DropItemTalla that calls back into Opcion; opening and closing both end in
 * Animar, which moves altura towards the new height. OnStarted reads defaultSize and titulo1, so
 * both must be filled in before it runs.
 */
#include "equipment/epp/DropManagerEPP.h"

#include "engine/RichText.h"
#include "engine/Tween.h"

using namespace std::chrono_literals;

void DropItemTalla::Activar(bool on) const
{
    if (on && tallaManager)
        tallaManager->Opcion(id, titulo);
}

DropManagerEPP::DropManagerEPP(QObject* parent)
    : QObject(parent)
{
}

void DropManagerEPP::OnStarted()
{
    altura = *defaultSize;
    SetTitulo(QStringLiteral("<font=Text-Medium>") + *titulo1);
}

void DropManagerEPP::SetTitulo(const QString& markup)
{
    tituloText = markup;
    tituloHtml = RichText::ToStyled(markup).html;
}

void DropManagerEPP::Animar(double to)
{
    // A press during the animation stops the running tween, so two never write altura at once, and
    // the new one starts from the height reached so far.
    if (m_tween)
        m_tween->Stop();
    m_tween = Tween::Run(this, *altura, to, 0.4s, Curve::OutSine, [this](double v) { updateNewValue(float(v)); });
}

void DropManagerEPP::Seleccionar()
{
    if (!*opcionOn)
        SetTitulo(QStringLiteral("<font=Display-Bold>") + *titulo1);
    if (*isOn) {
        MoveOff();
        return;
    }
    isOn = true;
    Animar(*defaultSize + *opcionesHeight);
}

void DropManagerEPP::MoveOff()
{
    if (!*opcionOn)
        SetTitulo(QStringLiteral("<font=Text-Medium>") + *titulo1);
    MoveOff2();
}

void DropManagerEPP::MoveOff2()
{
    isOn = false;
    Animar(*defaultSize);
}

void DropManagerEPP::Opcion(int idItem, const QString& tituloItem)
{
    id = idItem;
    SetTitulo(QStringLiteral("<b>") + tituloItem);
    // Must be set before MoveOff, which would otherwise put titulo1 back over the chosen option's
    // title.
    opcionOn = true;
    MoveOff();
}

void DropManagerEPP::SetOpciones(const QStringList& names)
{
    opciones = names;
    id = 0;
    opcionOn = false;
    if (*isOn)
        MoveOff2();
    SetTitulo(QStringLiteral("<font=Text-Medium>") + *titulo1);
}

DropItemTalla DropManagerEPP::Item(int index)
{
    return DropItemTalla{this, index, opciones->value(index)};
}

void DropManagerEPP::Activar(int index, bool on)
{
    if (index >= 0 && index < opciones->size())
        Item(index).Activar(on);
}
