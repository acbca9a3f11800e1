/*
 * Converts markup into html and a list of link addresses, and turns a tapped href back into an
 * index into that list, on which each subclass acts in its own way.
 */
#include "core/ui/LinkedText.h"

#include "core/ui/ViewsLog.h"
#include "device/Device.h"
#include "device/LinkOpener.h"
#include "engine/RichText.h"

LinkedText::LinkedText(QObject* parent)
    : QObject(parent)
{
    for (auto signal : {&LinkedText::markupChanged, &LinkedText::baseSizeChanged, &LinkedText::widthChanged,
                        &LinkedText::colorChanged})
        connect(this, signal, this, &LinkedText::Restyle);
}

void LinkedText::Restyle()
{
    RichText::Options options;
    options.baseSize = *baseSize;
    options.width = *width;
    options.color = *color;
    RichText::Result styled = RichText::ToStyled(*markup, options);
    // The addresses are stored before the html, so whatever reacts to the new html finds the list
    // that belongs to it.
    m_links = styled.links;
    html = styled.html;
}

void LinkedText::Click(const QString& href)
{
    const int index = RichText::LinkIndex(href);
    // An index outside the current list becomes -1, so subclasses need only rule out negative
    // values before calling at().
    OnClick(index >= 0 && index < m_links.size() ? index : -1);
}

void OpenHyperLink::OnClick(int index)
{
    if (index < 0)
        return;
    qCDebug(lcViews) << Links().at(index);
    Q_EMIT OnOpenLink(Links().at(index));
}

void OpenHyperlinks::OnClick(int index)
{
    if (index < 0)
        return;
    qCDebug(lcViews) << "link" << index << Links().at(index);
    Device::links()->open(Links().at(index));
}

void HyperlinkText::OnClick(int index)
{
    // Set before the signal, since the owner reads it in its handler; a tap off the links stores
    // -1 without a signal.
    linkIndex = index;
    if (index != -1)
        Q_EMIT OnClickHyperlink();
}
