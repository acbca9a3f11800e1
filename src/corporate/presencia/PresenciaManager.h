#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "core/ui/Pooler.h"
#include "corporate/common/RowPool.h"
#include "corporate/presencia/PresenciaObject.h"
#include "engine/Settings.h"

#include <QPointer>
#include <QVariantList>

/// The site presence map: plants, companies, buildings, sites, service stations and a site's address and phone
/// with a web map, as six layers that cross-fade, all read from the packaged files.
class PresenciaManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, currentLayer, 0)
    STATE(int, lastLayer, 0)
    STATE(bool, isChangingLayer, false)
    OWNED(GenericPanel, layer0)
    OWNED(GenericPanel, layer1)
    OWNED(GenericPanel, layer2)
    OWNED(GenericPanel, layer3)
    OWNED(GenericPanel, layer4)
    OWNED(GenericPanel, layer5)
    OWNED(RowPool, presenciaStored, QStringList{u"id"_qs, u"presenciaMode"_qs, u"empresaName"_qs, u"isLoading"_qs})
    OWNED(RowPool, empresaStored, QStringList{u"id"_qs, u"presenciaMode"_qs, u"empresaName"_qs, u"isLoading"_qs})
    OWNED(RowPool, sedesStored, QStringList{u"id"_qs, u"eds"_qs, u"sedeName"_qs, u"counter"_qs, u"color"_qs})
    OWNED(RowPool, edsStored, QStringList{u"nombre"_qs, u"id"_qs})
    /// The building buttons of the scene, filled by position.
    OWNED(RowPool, edificiosButtons, QStringList{u"shown"_qs, u"id"_qs, u"edificioCounter"_qs, u"eds"_qs})
    STATE(QString, tempColor)
    STATE(QString, direccionText)
    STATE(QString, telefonoText)
    /// Empty when the site has no position to show.
    STATE(QString, mapUrl)
    STATE(double, mainInfoAlpha, 1)
    STATE(bool, isIFrameOpen, false)
    STATE(bool, isPathMapOpen, false)
    /// 0: the small map, 1: the large route map.
    STATE(int, mapType, 0)
    STATE(double, iFrameAlpha, 0)

public:
    explicit PresenciaManager(QQuickItem* parent = nullptr);
    ~PresenciaManager() override;

    static inline QPointer<PresenciaManager> instance;
    static PresenciaManager* GetInstance() { return instance; }

    /// The public web map whose page takes "@latitude,longitude,zoom" at the end of its path.
    static inline const Setting<QString> webMapUrl{
        "presencia.webMapUrl", QStringLiteral("https://www.google.com/maps/"),
        QStringLiteral("Web map page that a site's \"@lat,lon,19.5z\" is appended to")};
    static constexpr int EdificioButtons = 6;
    static inline const QString path = QStringLiteral("/Testing/Ostrana/PresenciaNacional/");
    /// Where the files are read from: the packaged folder unless a test points elsewhere.
    QString folder = DataPath() + path;
    const QString zoomMap = QStringLiteral(",19.5z");

    int edificioId = 0;
    int sedeId = 0;
    bool isEds = false;
    int infoID = 0;

    void LoadData();
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;

    Q_INVOKABLE void SetLayer(int add);
    Q_INVOKABLE void SetEmpresaListLayer();
    Q_INVOKABLE void SetEmpresaSectionList(int id);
    Q_INVOKABLE void SetSectionSedesList(int id, const QString& color, bool eds);
    Q_INVOKABLE void SelectSede(int id);
    Q_INVOKABLE void SelectEDS(int id);
    /// Row taps: a plant goes on to the companies, a company to its buildings.
    Q_INVOKABLE void OpenSection(int row);
    Q_INVOKABLE void SelectEdificio(int index, const QString& color);

    Q_INVOKABLE void OpenPathMap();
    Q_INVOKABLE void ClosePathMap();
    Q_INVOKABLE void EnableIFrame(bool tog);
    void KillIFrame();

    Q_INVOKABLE void BackButton() override;
    void ForceCloseAllPanels() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    GenericPanel* Layer(int layer);
    void EnableLayer();
    void UnlockChangingLayer();
    void OpenMapIFrame(int type);
    Routine DelayIFrame(double s, int type, int serial);
    void EnableMainInfo(bool tog);
    void LoadImage(int row, const QString& url, bool empresa);
    void KillPresenciaList(int layer);
    void KillSedesList();
    void KillEDS();

    /// Counts the map openings that are still wanted; leaving the information layer makes older ones void.
    int m_mapSerial = 0;
    /// The layer shown before a forward step, to go back to when its file cannot be read.
    int m_layerBeforeLoad = 0;
    QPointer<Tween> m_infoFade;
    QPointer<Tween> m_frameFade;
};
