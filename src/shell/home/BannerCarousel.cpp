/*
 * Loads the home screen's news banners and shows them through two slots that take turns: one
 * stands in view while the other waits aside to bring in the next banner. GetBanners passes the
 * parsed list to SetList, which resets the pictures and title widths and starts LoadPictures; that
 * in turn starts Timer when there is more than one banner. Timer moves the carousel through
 * SetImageSequence, which swaps the roles of the slots and refills both. imageSequenceID and
 * dataSequenceID must change together, as a slot finds its item by reading one through the other.
 */
#include "shell/home/BannerCarousel.h"

#include "core/data/DataConverters.h"
#include "core/data/DateValues.h"
#include "core/net/PhpManager.h"
#include "core/sections/MainManager.h"
#include "device/AnalyticsEvents.h"
#include "device/Device.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/RichText.h"
#include "engine/Settings.h"
#include "shell/home/NoticiaStart.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>
#include <QUrl>

// The threshold is info, so the debug line about a failed picture stays silent unless the category
// is turned up.
Q_LOGGING_CATEGORY(lcBanners, "velunda.banners", QtInfoMsg)

namespace {

const Setting<double> bannerSeconds{
    QStringLiteral("home.bannerSeconds"), 0.0,
    QStringLiteral("Seconds between two slides of the home's banners (0: the home screen's own pace)")};

const Setting<QString> placeholderUrl{
    QStringLiteral("home.bannerPlaceholder"), QStringLiteral("../../media/comun/faena.png"),
    QStringLiteral("Picture of a banner that has none; a relative address is taken from the web services' base")};

QString Resolved(const QString& address)
{
    return QUrl(*PhpManager::webservices).resolved(QUrl(address)).toString();
}

} // namespace

void SequenceObject::SetData(int id, const QImage& tx, const QString& t, const QString& d)
{
    const std::optional<QDateTime> date = DateValues::ConvertFechaJSON(d);
    titulo = RichText::ToStyled(t).html;
    currentID = id;
    tex = tx;
    hasData = true;
    if (date) {
        dia = QString::number(date->date().day());
        mes = DateValues::GetMonthShort(date->date().month());
    } else {
        dia = QString();
        mes = QString();
    }
    // Without a picture `loading` keeps its value, so a slot filled before its download is done
    // still counts as loading.
    if (!tx.isNull())
        loading = false;
}

BannerCarousel::BannerCarousel(QObject* parent)
    : QObject(parent)
{
    // Slot 0 starts in view, slot 1 one slide distance to its right.
    slot1.SetOffset(sequenceOffsetX);
}

int BannerCarousel::ItemOf(int s) const
{
    if (s < 0 || s > 1 || *count == 0)
        return -1;
    if (*count == 1)
        return s == 1 ? 0 : -1;
    // At the start slot 0 reads dataSequenceID[1], item 1, and slot 1 reads dataSequenceID[0],
    // item 0.
    return dataSequenceID[imageSequenceID[s]];
}

Routine BannerCarousel::GetBanners()
{
    const Form form{{"is_test", PhpManager::TestFlag()}};
    const Reply reply = co_await Http::Post(PhpManager::GetSecuenciaBanner(), form.encoded());
    Log::Reply(lcBanners(), u"Banners: ", reply.body);
    if (reply.failed())
        co_return;
    const std::optional<HomeObject::MainImageScrollData> data =
        Json::Read<HomeObject::MainImageScrollData>(reply.text());
    if (!data)
        co_return;
    SetList(*data);
}

void BannerCarousel::SetList(HomeObject::MainImageScrollData data)
{
    scrollData = std::move(data);
    // Titles are converted once here, so the slots, the news start and the analytics all get the
    // converted form.
    for (HomeObject::MainImageScrollItem& item : scrollData.Noticias)
        item.titulo = DataConverters::GenerateNoticiaTitleSplitFinal(item.titulo);
    textures = QList<QImage>(scrollData.Noticias.size());
    rectWidths = QList<double>(scrollData.Noticias.size(), 0);
    count = static_cast<int>(scrollData.Noticias.size());
    LoadPictures();
}

Routine BannerCarousel::LoadPictures()
{
    const int n = *count;
    if (!isScrollTest) {
        for (int k = 0; k < n; ++k) {
            QImage small(8, 8, QImage::Format_RGB32);
            small.fill(QColor(0xC9, 0xE4, 0xE6));
            const QString imagen = scrollData.Noticias[k].imagen;
            const QString address = imagen.isEmpty() ? Resolved(*placeholderUrl) : imagen;
            const Reply reply = co_await Http::Get(address, {}, Http::Body::Media);
            QImage picture;
            if (reply.ok())
                picture = Decode(reply.body);
            if (!picture.isNull())
                small = picture;
            else
                qCDebug(lcBanners) << "Banner picture failed:" << reply.errorText;
            textures[k] = small;
            // With two or more banners a step of 0 refills both slots without moving them, so a
            // picture can appear before the rest of the list is fetched.
            SetImageSequence(0);
        }
    }
    if (n > 1) {
        for (int s = 0; s < 2; ++s) {
            Fill(s, dataSequenceID[imageSequenceID[s]]);
            MeasureTitle(s, dataSequenceID[imageSequenceID[s]]);
        }
        Timer();
    } else if (n == 1) {
        // A single banner stands in slot 1, which is put in view.
        Fill(1, 0);
        slot1.SetOffset(0);
        slot0.SetOffset(sequenceOffsetX);
        MeasureTitle(1, 0);
    }
}

QImage BannerCarousel::Decode(const QByteArray& bytes) const
{
    // Scaled while it is read, so that the full picture is never held; the slot crops it to its box.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    const QSize box = *pictureSize;
    // Only a picture larger than the box both ways is scaled, so none is enlarged. Expanding keeps
    // the box covered: 4000x3000 for a box of 1080x600 is read as 1080x810. While the scene has
    // given no size, the picture is read in full.
    if (full.isValid() && !box.isEmpty() && full.width() > box.width() && full.height() > box.height())
        reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatioByExpanding));
    return reader.read();
}

void BannerCarousel::Fill(int s, int k)
{
    if (k < 0 || k >= scrollData.Noticias.size())
        return;
    const HomeObject::MainImageScrollItem& item = scrollData.Noticias[k];
    Slot(s)->SetData(item.id, textures.value(k), item.titulo, item.fecha);
}

Routine BannerCarousel::MeasureTitle(int s, int k)
{
    // The scene needs a frame to lay out the new title; read at once, textWidth could still be
    // that of the previous one. The index is tested after the wait because the list may have
    // changed meanwhile.
    co_await NextFrame();
    if (k < 0 || k >= rectWidths.size())
        co_return;
    const double w = Slot(s)->GetTextWidth() + 34.25;
    rectWidths[k] = w;
    Slot(s)->SetTituloRectWidth(w);
}

Routine BannerCarousel::Timer()
{
    for (;;) {
        // While a section covers the home screen the carousel holds still: a hidden slide still costs a frame.
        if (MainManager* home = MainManager::instance; home && *home->canvasAlpha == 0) {
            co_await Signal(home, &MainManager::canvasAlphaChanged);
            continue;
        }
        co_await NextFrame();
        sequenceTimer += Clock::FrameTime.count();
        if (sequenceTimer > Pace())
            SetImageSequence(1);
    }
}

double BannerCarousel::Pace() const
{
    const double configured = *bannerSeconds;
    return configured > 0 ? configured : *sequenceTimerRange;
}

void BannerCarousel::SetImageSequence(int add)
{
    const int n = *count;
    if (n < 2)
        return;
    // Reset before the test below, so a request dropped during a slide still restarts the wait for
    // the next automatic one.
    sequenceTimer = 0;
    if (*isSequenceMoving)
        return;
    isSequenceMoving = true;
    if (add != 0) {
        // With two entries, +1 and -1 both swap them: {1, 0} becomes {0, 1}. Entry 0 then names
        // the slot that leaves and entry 1 the one that enters.
        for (int& entry : imageSequenceID) {
            entry += add;
            if (entry > 1)
                entry = 0;
            else if (entry < 0)
                entry = 1;
        }
        SequenceObject* leaving = Slot(imageSequenceID[0]);
        SequenceObject* entering = Slot(imageSequenceID[1]);
        entering->SetOffset(sequenceOffsetX * add);
        for (auto& slide : m_slides)
            if (slide)
                slide->Stop();
        m_slides[0] = Tween::Run(this, *leaving->offsetX, -sequenceOffsetX * add, 0.5s, Curve::InOutSine,
                                 [leaving](double x) { leaving->SetOffset(x); });
        m_slides[1] = Tween::Run(
            this, *entering->offsetX, 0, 0.5s, Curve::InOutSine, [entering](double x) { entering->SetOffset(x); },
            [this] { OnEndImageSequenceMoving(); });
        // dataSequenceID holds the leaving item, then the entering one. Going forward through
        // three banners, {0, 1} becomes {1, 2}, then {2, 0}. Turning back swaps them, {2, 0} to
        // {0, 2}, because the banner that just left is the one to return and the one in view must
        // stay first.
        if (add == lastDirection) {
            for (int& entry : dataSequenceID) {
                entry += add;
                if (entry > n - 1)
                    entry = 0;
                else if (entry < 0)
                    entry = n - 1;
            }
        } else {
            std::swap(dataSequenceID[0], dataSequenceID[1]);
            lastDirection = add;
        }
    }
    for (int s = 0; s < 2; ++s) {
        const int k = dataSequenceID[imageSequenceID[s]];
        // Raised first, because SetData lowers it only when the picture is there.
        Slot(s)->loading = true;
        Fill(s, k);
        if (add == 0)
            isSequenceMoving = false;
        if (rectWidths.value(k) <= 0)
            MeasureTitle(s, k);
        else
            Slot(s)->SetTituloRectWidth(rectWidths[k]);
    }
}

// `idBanner` is the number of the slot, 0 or 1, not the banner's own id.
void BannerCarousel::OpenBannerNoticia(int idBanner)
{
    const int k = ItemOf(idBanner);
    // A tap on a slot that shows nothing (no banners yet, or the hidden slot of a single banner) does nothing.
    if (k < 0 || k >= scrollData.Noticias.size())
        return;
    const HomeObject::MainImageScrollItem& item = scrollData.Noticias[k];
    // Set before EnterSection, so that the item, its picture and the plate's width are in place
    // when the section is entered.
    NoticiaStart::SetNoticiaStart({item.id, item.formato_app, item.titulo, item.fecha, textures.value(k), item.visto,
                                   Slot(idBanner)->GetInfoWidth()});
    if (AnalyticsEvents* analytics = Device::analytics())
        analytics->send(QStringLiteral("Noticias - "), item.titulo, 0);
    if (MainManager* home = MainManager::instance)
        home->EnterSection(5, false, QStringLiteral("Noticias"));
}
