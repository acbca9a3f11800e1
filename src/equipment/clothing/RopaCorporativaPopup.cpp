/*
 * Lends one option list to whichever drop control opened it. SetList takes hold of the control and
 * copies its index, SetTog moves the mark and rebuilds the rows, and SetDropValue or CancelDrop
 * lets the control go and closes the panel.
 */
#include "equipment/clothing/RopaCorporativaPopup.h"

#include <QVariantMap>

RopaCorporativaPopup::RopaCorporativaPopup(QQuickItem* parent)
    : RopaPopupPanel(parent)
{
}

RopaCorporativaPopup::~RopaCorporativaPopup() = default;

void RopaCorporativaPopup::OnCreated()
{
    RopaPopupPanel::OnCreated();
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
        for (const RopaReglas::RopaCorpPopupOBJ& option : m_drop->list)
            rows.append(QVariantMap{{"title", option.title}, {"marked", option.index == m_currentIndex}});
    items = rows;
}

void RopaCorporativaPopup::SetTog(int idx)
{
    // Tapping the marked row unmarks it: with 2 marked, a tap on 2 gives -1, which SetDropValue
    // then writes as no choice.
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
