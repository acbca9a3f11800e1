/*
 * Fills one module tile, fetches its picture and passes a tap to the host. The name and the glyph
 * are set at once, and the picture follows in rawImage when its download ends; a failed download
 * is only logged.
 */
#include "shell/push/PushSectionListButton.h"

#include "core/download/PictureDownload.h"
#include "engine/Log.h"

VELUNDA_LOG_CATEGORY(lcPushTile, "push")

namespace {

// The glyph of a module's tile, shown until (or instead of) its picture.
QString IconFor(int module)
{
    static const QHash<int, QString> icons = {
        {5, u"newspaper"_qs},
        {2, u"emoji_events"_qs},
        {9, u"chat"_qs},
        {3, u"engineering"_qs},
        {4, u"directions_bus"_qs},
        {6, u"hotel"_qs},
        {7, u"checkroom"_qs},
        {8, u"forum"_qs},
        {10, u"contacts"_qs},
        {11, u"cake"_qs},
        {12, u"live_tv"_qs},
        {13, u"event"_qs},
        {14, u"calendar_month"_qs},
        {15, u"health_and_safety"_qs},
        {16, u"poll"_qs},
        {17, u"photo_library"_qs},
        {18, u"redeem"_qs},
        {19, u"storefront"_qs},
    };
    // A module not in the table gets the notifications glyph.
    return icons.value(module, u"notifications"_qs);
}

} // namespace

PushSectionListButton::PushSectionListButton(Host* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

void PushSectionListButton::SetDataWS(int idx, int i, const QString& t, const QString& image)
{
    id = i;
    index = idx;
    moduloName = t;
    // Only the caption loses the line-break tag: "Salud<br>Laboral" is shown as "Salud Laboral",
    // while moduloName keeps it.
    caption = QString(t).replace(u"<br>"_qs, u" "_qs);
    icon = IconFor(i);
    if (!image.isEmpty())
        ImageModule(image);
}

Routine PushSectionListButton::ImageModule(QString image)
{
    co_await NextFrame();
    const PictureDownload::PictureReply picture =
        co_await PictureDownload::Get(image, QSize(120, 120), Picture::Fit::Cover, true);
    if (picture.ok())
        rawImage = picture.image;
    else
        qCWarning(lcPushTile).noquote() << image + u": "_qs + picture.errorText;
}

void PushSectionListButton::SelectButton()
{
    // The host gets the tile's position, not the module's id, which it reads back through GetID.
    if (m_manager)
        m_manager->SelectMakeSection(*index, *moduloName);
}
