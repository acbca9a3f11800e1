/*
 * Turns taps on the cabins guide into state that the page binds to, with gradual changes left to
 * tweens and routines. Panel slides go through EnablePanel, where isAnimating blocks a second
 * slide until EndAnimation. Policy entries, booking steps and the option block each keep their own
 * state. OnStarted places the panels and sizes the lists; until then SetPolitica ignores every id.
 */
#include "corporate/cabanyas/CabanyasManager.h"

#include "core/sections/SceneLoader.h"
#include "corporate/common/PanelMotion.h"
#include "corporate/common/SmoothResize.h"
#include "device/Device.h"
#include "device/LinkOpener.h"

CabanyasManager::CabanyasManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

CabanyasManager::~CabanyasManager() = default;

void CabanyasManager::OnStarted()
{
    SectionBase::OnStarted();
    MoveMainRectAtStart();
    for (GenericPanel* p : {&panel1, &panel2, &panel3, &politicasPanel, &reservaPanel})
        p->Init(baseOffsetX);
    currentPaso = -1;
    // The parentheses matter: they give as many false values as there are policies, 4 by default,
    // where braces would make a list of two values.
    politicasActive = QVariantList(*politicas, false);
    politicasHeights = QVariantList(*politicas, 0.0);
    fitters = QVariantList(Fitters, true);
    videoShown = false;
    infoShown = false;
}

GenericPanel* CabanyasManager::Panel(int id)
{
    switch (id) {
    case 1:
        return &panel1;
    case 2:
        return &panel2;
    case 3:
        return &panel3;
    default:
        return nullptr;
    }
}

void CabanyasManager::SetPanels(int id)
{
    if (*isAnimating)
        return;
    GenericPanel* p = Panel(id);
    if (!p)
        return;
    currentPanelID = id;
    EnablePanel(true, *p);
}

void CabanyasManager::EnablePanel(bool tog, GenericPanel& p)
{
    if (*isAnimating)
        return;
    isAnimating = true;
    // InSine applies only to the way out; Slide brings a panel in with OutSine.
    PanelMotion::Slide(this, &p, tog, baseOffsetX, Curve::InSine, [this] { EndAnimation(); });
}

void CabanyasManager::EnablePolitica(bool tog)
{
    isPoliticas = tog;
    EnablePanel(tog, politicasPanel);
}

void CabanyasManager::SetPolitica(int id)
{
    if (id < 0 || id >= (*politicasActive).size())
        return;
    QVariantList active = *politicasActive;
    const bool open = !active[id].toBool();
    active[id] = open;
    politicasActive = active;
    if (m_politicaRuns.size() <= id)
        m_politicaRuns.resize(id + 1, 0);
    // A new run number ends the resize still running for this entry. If the count was 0, two quick
    // taps make it 1 and then 2, so the first routine, holding 1, stops at its next step.
    ++m_politicaRuns[id];
    ScalePolitica(id, open);
}

Routine CabanyasManager::ScalePolitica(int id, bool open)
{
    const int run = m_politicaRuns[id];
    const auto alive = [this, id, run] { return run == m_politicaRuns[id]; };
    const auto apply = [this, id](double h) {
        QVariantList heights = *politicasHeights;
        heights[id] = h;
        politicasHeights = heights;
    };
    // With the default height of 320, opening passes 160 halfway through the 0.25 s.
    co_await SmoothResize(open ? 0 : *politicasHeight, open ? *politicasHeight : 0, 0.25, alive, apply);
}

void CabanyasManager::SelectCabanyaInfo(int mode)
{
    if (mode == 1) {
        // Alpha drops to 0 before the block is shown, which hides the frame that ShowInfo spends
        // with the layout off.
        infoAlpha = 0;
        videoShown = false;
        infoShown = true;
        ShowInfo();
    } else if (mode == 0) {
        videoShown = true;
        infoShown = false;
    }
}

Routine CabanyasManager::ShowInfo()
{
    infoLayout = false;
    co_await NextFrame();
    infoLayout = true;
    infoAlpha = 1;
}

void CabanyasManager::EnableReserva(bool tog)
{
    isReserva = tog;
    EnablePanel(tog, reservaPanel);
    SetPaso(0, false);
}

void CabanyasManager::SetPaso(int v, bool add)
{
    // With 4 steps, AddPaso goes from -1 to 0 and on to 3, where 3 + 1 reaches the count and the
    // call is ignored.
    if (add && *currentPaso + 1 >= *pasos)
        return;
    const int paso = add ? *currentPaso + v : v;
    if (paso < 0 || paso >= *pasos)
        return;
    currentPaso = paso;
}

void CabanyasManager::AddPaso()
{
    SetPaso(1, true);
}

void CabanyasManager::SkipPaso(int id)
{
    SetPaso(id, false);
}

void CabanyasManager::InitReserva()
{
    currentPaso = -1;
}

void CabanyasManager::EnableOpcion2(bool tog)
{
    if (*isResettingFitters)
        return;
    // Held until ResetFitters ends, so that two resets cannot write the fitters at once.
    isResettingFitters = true;
    isOpcion2 = tog;
    opcion2BlockHeight = tog ? *opcion2Height : 0;
    opcion2Interactable = tog;
    toggleInteractable = false;
    fitters = QVariantList(Fitters, false);
    ResetFitters();
}

Routine CabanyasManager::ResetFitters()
{
    co_await NextFrame();
    // One fitter comes back per frame. With three of them and the wait before the loop, the toggle
    // is usable again after four frames.
    for (int i = 0; i < Fitters; ++i) {
        QVariantList on = *fitters;
        on[i] = true;
        fitters = on;
        co_await NextFrame();
    }
    toggleInteractable = true;
    isResettingFitters = false;
}

void CabanyasManager::OpenMap()
{
    Device::links()->open(*mapURL);
}

void CabanyasManager::BackButton()
{
    if (*isStarting)
        return;
    SectionBase::BackButton();
    // Back closes one layer at a time: policies, then booking, then the numbered panel. Closing
    // that one sets currentPanelID to 0, so the next press leaves the section.
    if (*currentPanelID < 1) {
        ExitSection(true, true);
    } else if (*isPoliticas) {
        isPoliticas = false;
        EnablePanel(false, politicasPanel);
    } else if (*isReserva) {
        isReserva = false;
        EnablePanel(false, reservaPanel);
        SetPaso(0, false);
    } else {
        if (GenericPanel* p = Panel(*currentPanelID))
            EnablePanel(false, *p);
        currentPanelID = 0;
    }
}

void CabanyasManager::ForceCloseAllPanels()
{
    // The section leaves: the video's web view goes with it.
    videoShown = false;
}

void CabanyasManager::OnDeactivated()
{
    videoShown = false;
    SectionBase::OnDeactivated();
}

void CabanyasManager::Kill()
{
    SceneLoader::CloseScene(u"Cabanyas"_qs);
}
