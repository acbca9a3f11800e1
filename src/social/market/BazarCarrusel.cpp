/*
 * Downloads a list of pictures in order, then shows them in two slots that slide in turn. Load
 * clears everything and starts Download, which fills the slots only when the whole list is in.
 * m_generation ties a download to its Load, and isMovingDetallePics admits one step at a time.
 */
#include "social/market/BazarCarrusel.h"

#include "core/download/PictureDownload.h"

BazarCarrusel::BazarCarrusel(QObject* parent)
    : QObject(parent)
{
}

void BazarCarrusel::Clear()
{
    // Makes a download still waiting stop at its next check.
    ++m_generation;
    for (QPointer<Tween>& move : m_moves)
        if (move)
            move->Stop();
    m_textures.clear();
    slot0 = QImage();
    slot1 = QImage();
    slot0Shown = false;
    slot1Shown = false;
    arrows = false;
    isLoadingPics = false;
    isMovingDetallePics = false;
    count = 0;
    current = 0;
}

void BazarCarrusel::Load(const QStringList& urls)
{
    Clear();
    if (urls.isEmpty())
        return;
    isLoadingPics = true;
    Download(urls, m_generation);
}

Routine BazarCarrusel::Download(QStringList urls, int generation)
{
    for (const QString& url : urls) {
        const PictureDownload::PictureReply picture = co_await PictureDownload::Get(url, QSize(968, 968));
        // A later article, or a closed detail, takes no picture of this one.
        if (generation != m_generation)
            co_return;
        // Appended whether or not the download succeeded, so the list ends up as long as the
        // addresses and, since Load refuses an empty list, never empty.
        m_textures.append(picture.image);
    }
    ResetIDValues();
    isLoadingPics = false;
}

void BazarCarrusel::ResetIDValues()
{
    const int n = static_cast<int>(m_textures.size());
    count = n;
    current = 0;
    m_sequence.Reset(n);
    if (n > 1) {
        Place(0, step);
        // With three pictures, slot 0 waits on the right with picture 2 while slot 1 shows picture
        // 0.
        Show(0, m_textures[n - 1]);
        arrows = true;
    }
    Place(1, 0);
    Show(1, m_textures[0]);
}

void BazarCarrusel::NextDetallePic(int add)
{
    const int n = static_cast<int>(m_textures.size());
    if (*isMovingDetallePics || n < 2 || (add != 1 && add != -1))
        return;
    isMovingDetallePics = true;
    // The slots' roles are read before Step advances the sequence, and the new picture after it.
    const int leaving = m_sequence.Shown();
    const int incoming = m_sequence.Waiting();
    Place(incoming, add * step);
    m_sequence.Step(add, n);
    Show(incoming, m_textures[m_sequence.PictureOf(incoming)]);
    current = m_sequence.PictureOf(incoming);
    const auto slide = [this](int slot, double from, double to, std::function<void()> done) {
        m_moves[slot] = Tween::Run(
            this, from, to, 0.5s, Curve::InOutSine, [this, slot](double x) { Place(slot, x); }, std::move(done));
    };
    slide(leaving, 0, -add * step, {});
    // For +1 this slot runs from 968 to 0 while the other goes from 0 to -968; its end admits the
    // next step.
    slide(incoming, add * step, 0, [this] { isMovingDetallePics = false; });
}

void BazarCarrusel::Show(int slot, const QImage& picture)
{
    if (slot == 0) {
        slot0 = picture;
        slot0Shown = true;
    } else {
        slot1 = picture;
        slot1Shown = true;
    }
}

void BazarCarrusel::Place(int slot, double x)
{
    if (slot == 0)
        slot0X = x;
    else
        slot1X = x;
}
