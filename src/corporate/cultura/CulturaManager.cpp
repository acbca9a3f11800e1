/*
 * Starts one endless drift routine per picture, then reads a JSON file whose entries drive the
 * rest of the page. SetJSON keeps the entries in `data`, from which come the button colours and
 * whatever a later tap shows. OpenSection sends a tap either to EnableText, for an entry's text,
 * or to MostrarPdf, for the last entry's document. Showing and hiding the text both span a frame,
 * so they share a serial that lets the newest request win.
 */
#include "corporate/cultura/CulturaManager.h"

#include "core/sections/SceneLoader.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/CorporateMedia.h"
#include "device/Device.h"
#include "device/LinkOpener.h"

#include <QUrl>

using namespace CulturaObject;

CulturaManager::CulturaManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

CulturaManager::~CulturaManager() = default;

void CulturaManager::OnStarted()
{
    SectionBase::OnStarted();
    panelAlpha = 0;
    panelInteractable = false;
    QVariantList clouds;
    // The clouds start 50 apart: three of them stand at -50, 0 and 50.
    for (int i = 0; i < *nubes; ++i)
        clouds.append(-50.0 + 50.0 * i);
    nubesX = clouds;
    AnimateObject(-1, *edificioSpeed);
    for (int i = 0; i < *nubes; ++i)
        AnimateObject(i, *nubeSpeed);
    LoadData();
}

void CulturaManager::LoadData()
{
    LoadJSON(folder, u"CulturaJson.json"_qs);
}

double CulturaManager::Drift(double x, double speed)
{
    // With speed 14 and a frame of 0.1 s, a picture at -69 goes to -70.4 and comes back at exactly
    // 70; the overshoot is not carried over.
    x -= speed * Clock::FrameTime.count();
    return x < -70 ? 70 : x;
}

Routine CulturaManager::AnimateObject(int cloud, double speed)
{
    // For as long as the page lives.
    for (;;) {
        co_await NextFrame();
        if (cloud < 0) {
            edificioX = Drift(*edificioX, speed);
            continue;
        }
        // The list is copied, changed and written back whole. No await lies between the read and
        // the write, so the clouds' routines do not undo each other's steps.
        QVariantList clouds = *nubesX;
        if (cloud < clouds.size())
            clouds[cloud] = Drift(clouds[cloud].toDouble(), speed);
        nubesX = clouds;
    }
}

void CulturaManager::SetJSON(const QString& json)
{
    if (IsClosing())
        return;
    const auto read = Json::Read<CulturaData>(json);
    if (!read) {
        qCDebug(lcCorporate) << "Cannot load JSON";
        ErrorJSON();
        return;
    }
    data = *read;
    QStringList colors;
    // The list gets MainButtons colours even from a shorter file: with three entries, positions 3
    // to 7 are empty strings.
    for (int i = 0; i < MainButtons; ++i)
        colors.append(i < data.material.size() ? data.material[i].color : QString());
    buttonColors = colors;
    MoveMainRectAtStart();
}

void CulturaManager::OpenSection(int id)
{
    // A button whose entry the file lacks opens nothing.
    if (id >= 0 && id <= 6 && id < data.material.size())
        EnableText(true, id);
    else if (id == 7)
        MostrarPdf();
}

void CulturaManager::CloseText()
{
    EnableText(false, 0);
}

Routine CulturaManager::EnableText(bool tog, int id)
{
    // A call that wakes from its await and finds a newer serial gives up. Without this, closing a
    // text and opening another within the frame would let the old close hide the new text's exit
    // button.
    const int serial = ++m_textSerial;
    if (tog) {
        textShown = false;
        culturaText = data.material.value(id).content;
        exitButtonShown = true;
        co_await NextFrame();
        if (serial != m_textSerial)
            co_return;
        textShown = true;
        panelAlpha = 1;
        panelInteractable = true;
    } else {
        panelAlpha = 0;
        panelInteractable = false;
        co_await NextFrame();
        if (serial != m_textSerial)
            co_return;
        exitButtonShown = false;
    }
}

void CulturaManager::MostrarPdf()
{
    if (data.material.isEmpty())
        return;
    // The document is whichever entry comes last, so in a file of eight it is entry 7.
    const QString url = CorporateMedia::Resolve(data.material.constLast().content);
    if (url.isEmpty()) {
        qCDebug(lcCorporate) << "No document to open";
        return;
    }
    Device::links()->open(url);
}

void CulturaManager::BackButton()
{
    if (*isStarting)
        return;
    ExitSection(true, true);
}

void CulturaManager::Kill()
{
    SceneLoader::CloseScene(u"Cultura"_qs);
}
