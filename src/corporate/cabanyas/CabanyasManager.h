#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "corporate/common/CorporateMedia.h"
#include "engine/Settings.h"

#include <QList>
#include <QVariantList>

/// The holiday cabins guide: numbered information panels, the policies whose entries open on their own, a switch
/// between the video and the information, the booking steps, a block that a toggle opens, and the map link.
class CabanyasManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    OWNED(GenericPanel, panel1)
    OWNED(GenericPanel, panel2)
    OWNED(GenericPanel, panel3)
    OWNED(GenericPanel, politicasPanel)
    OWNED(GenericPanel, reservaPanel)
    STATE(int, currentPanelID, 0)
    STATE(bool, isAnimating, false)
    STATE(bool, isPoliticas, false)
    /// Each policy entry's open flag and height.
    STATE(QVariantList, politicasActive)
    STATE(QVariantList, politicasHeights)
    INPUT(double, politicasHeight, 320)
    INPUT(int, politicas, 4)
    STATE(bool, videoShown, false)
    /// The video's page while the web view plays it: the video is shown on the cabins panel and nothing lies over
    /// it. Empty otherwise, and then there is no web view.
    DERIVED(QString, videoPage,
            *videoShown&&* currentPanelID == 1 && !*isPoliticas && !*isReserva ? CorporateMedia::Resolve(*videoURL)
                                                                               : QString())
    STATE(bool, infoShown, false)
    STATE(double, infoAlpha, 1)
    /// Whether the info block lays out its children; off for one frame when it is shown.
    STATE(bool, infoLayout, true)
    STATE(bool, isReserva, false)
    STATE(int, currentPaso, -1)
    INPUT(int, pasos, 4)
    STATE(bool, isOpcion2, false)
    STATE(double, opcion2BlockHeight, 0)
    STATE(bool, opcion2Interactable, false)
    STATE(bool, toggleInteractable, true)
    STATE(bool, isResettingFitters, false)
    /// Whether the page's fitters are on, by position.
    STATE(QVariantList, fitters)
    INPUT(double, opcion2Height, 520)

public:
    explicit CabanyasManager(QQuickItem* parent = nullptr);
    ~CabanyasManager() override;

    static constexpr int Panels = 3;
    static constexpr int Fitters = 3;
    /// The cabins' place on a public web map.
    static inline const Setting<QString> mapURL{
        "cabanyas.mapUrl",
        QStringLiteral("https://www.openstreetmap.org/?mlat=-23.4650&mlon=-70.6100#map=14/-23.4650/-70.6100"),
        QStringLiteral("Map page of the company's holiday cabins")};
    /// The cabins' video, a page played in the in-app web view; a path is taken on the media server.
    static inline const Setting<QString> videoURL{"cabanyas.videoUrl", QStringLiteral("corporate/cabanyas/video.html"),
                                                  QStringLiteral("Page of the holiday cabins' video")};

    Q_INVOKABLE void SetPanels(int id);
    void EnablePanel(bool tog, GenericPanel& p);
    void EndAnimation() { isAnimating = false; }
    Q_INVOKABLE void EnablePolitica(bool tog);
    Q_INVOKABLE void SetPolitica(int id);
    Q_INVOKABLE void SelectCabanyaInfo(int mode);
    Q_INVOKABLE void EnableReserva(bool tog);
    Q_INVOKABLE void InitReserva();
    Q_INVOKABLE void AddPaso();
    Q_INVOKABLE void SkipPaso(int id);
    void SetPaso(int v, bool add);
    Q_INVOKABLE void EnableOpcion2(bool tog);
    Q_INVOKABLE void OpenMap();
    Q_INVOKABLE void BackButton() override;
    void ForceCloseAllPanels() override;
    void Kill() override;

protected:
    void OnStarted() override;
    void OnDeactivated() override;

private:
    GenericPanel* Panel(int id);
    Routine ScalePolitica(int id, bool open);
    Routine ShowInfo();
    Routine ResetFitters();
    QList<int> m_politicaRuns;
};
