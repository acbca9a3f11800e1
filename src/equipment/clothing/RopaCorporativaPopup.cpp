#include "equipment/clothing/RopaCorporativaPopup.h"

#include <QVariantMap>

RopaCorporativaPopup::RopaCorporativaPopup(QQuickItem* parent)
    : PanelWarning(parent)
{
}

RopaCorporativaPopup::~RopaCorporativaPopup() = default;

void RopaCorporativaPopup::OnCreated()
{
    PanelWarning::OnCreated();
    instance = this;
}

void RopaCorporativaPopup::SetList(RopaCorpPopupDropButton* drop)
{
    if (!drop)
        return;
    m_drop = drop;
    m_currentIndex = drop->GetIndex();
    titleText = drop->textPopup;
    verTallas = drop->textPopup == QStringLiteral("Tallas disponibles");
    Rebuild();
    EnablePanel(true);
}

void RopaCorporativaPopup::Rebuild()
{
    QVariantList rows;
    if (m_drop)
        for (const RopaReglas::Opcion& option : m_drop->list)
            rows.append(QVariantMap{{"title", option.title}, {"marked", option.index == m_currentIndex}});
    items = rows;
}

void RopaCorporativaPopup::SetTog(int idx)
{
    m_currentIndex = idx == m_currentIndex ? -1 : idx;
    Rebuild();
}

void RopaCorporativaPopup::SetDropValue()
{
    if (m_drop)
        m_drop->SetValue(m_currentIndex);
    m_drop = nullptr;
    EnablePanel(false);
}

void RopaCorporativaPopup::CancelDrop()
{
    m_currentIndex = -1;
    m_drop = nullptr;
    EnablePanel(false);
}

void RopaCorporativaPopup::EnablePanel(bool tog)
{
    delete m_reenable;
    isShown = tog;
    if (!tog) {
        ForceClose();
        return;
    }
    listAlpha = 0;
    SetWarning(QString(), false, true, false);
    m_reenable = new QObject(this);
    DelayReenableScroll(m_reenable, this);
}

Routine RopaCorporativaPopup::DelayReenableScroll(QObject* token, RopaCorporativaPopup* popup)
{
    co_await Wait(0.55s);
    popup->scrollTop = *popup->scrollTop + 1;
    const Tween::Apply fade = [popup](double a) { popup->listAlpha = a; };
    co_await Tween::Move(token, 0, 1, 0.25s, Curve::OutSine, fade);
}
