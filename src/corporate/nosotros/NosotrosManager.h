#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "core/ui/LinkedText.h"
#include "corporate/common/RowPool.h"
#include "corporate/nosotros/NosotrosObject.h"

#include <QImage>
#include <QList>
#include <QPointer>

/// About the company: a menu of five topics (location, who we are, history, owners, executive team), each a
/// panel fetched again whenever it is opened, and the panel of one member of the executive team.
class NosotrosManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    OWNED(GenericPanel, mainPanel)
    OWNED(GenericPanel, ubicacionPanel)
    OWNED(GenericPanel, quienesPanel)
    OWNED(GenericPanel, historiaPanel)
    OWNED(GenericPanel, propiedadPanel)
    OWNED(GenericPanel, equipoPanel)
    OWNED(GenericPanel, equipoInfoPanel)
    /// The topic open, -1 none.
    STATE(int, currentPanel, -1)
    STATE(bool, isLoadingData, false)
    STATE(bool, isAnimating, false)
    STATE(QString, ubicacionTitle)
    STATE(QString, ubicacionInfo)
    STATE(QString, quienesTitle)
    STATE(QString, quienesInfo)
    STATE(QString, quienesVision)
    STATE(QString, quienesMision)
    STATE(QString, culturaTitulo)
    STATE(QString, excelenciaTitulo)
    STATE(QString, cobreTitulo)
    STATE(QImage, culturaImg)
    STATE(QImage, excelenciaImg)
    STATE(QImage, cobreImg)
    /// The year rows: label, icon place and milestones (each a map of `fecha` and `texto`).
    OWNED(RowPool, historia, QStringList{u"anio"_qs, u"icono"_qs, u"hitos"_qs})
    STATE(QString, propiedadInfo)
    OWNED(OpenHyperLink, varnInfo)
    OWNED(OpenHyperLink, oltessaMMInfo)
    OWNED(OpenHyperLink, oltessaCorpInfo)
    /// The executive team's buttons: position and caption.
    OWNED(RowPool, equipo, QStringList{u"id"_qs, u"caption"_qs})
    /// The member shown in the info panel, -1 none.
    STATE(int, currentEquipo, -1)
    STATE(bool, isEquipoInfoPanel, false)
    STATE(QString, equipoEncargadoText)
    STATE(QString, equipoNameText)
    STATE(QString, equipoInfoText)
    STATE(QImage, equipoEncargadoPic)
    STATE(double, equipoEncargadoRatio, 1)
    /// Set to bring the member panel's text back to its top.
    STATE(int, equipoScrollReset, 0)

public:
    explicit NosotrosManager(QQuickItem* parent = nullptr);
    ~NosotrosManager() override;

    static inline QPointer<NosotrosManager> instance;
    static NosotrosManager* GetInstance() { return instance; }
    /// How many year icons the screen has; a later year shows none.
    static constexpr int historiaAnioSprites = 6;

    NosotrosObject::UbicacionData ubicacionData;
    NosotrosObject::QuienesData quienesData;
    NosotrosObject::HistoriaData historiaData;
    NosotrosObject::PropiedadData propiedadData;
    NosotrosObject::EquipoData equipoData;

    /// A menu button's tap: the topic id and the button's title.
    Q_INVOKABLE void SetSection(int id, const QString& title);
    void OpenSection(int id);
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;
    /// An executive-team button's tap.
    Q_INVOKABLE void SetEquipo(int id, const QString& title);
    void SetEquipoInfo(int id);
    Q_INVOKABLE void EnablePanel(bool tog, int id);
    void EnableEquipoInfoPanel(bool tog);
    void OpenURL(const QString& u);
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

    /// A member's downloaded photo, by position in the list; null while it has not arrived.
    QImage MemberPhoto(int position) const { return equipoData.equipo_list.value(position).img_tex; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    GenericPanel* PanelOf(int id);
    void SetUbicacion(const QString& json);
    void SetQuienes(const QString& json);
    void SetHistoria(const QString& json);
    void SetPropiedad(const QString& json);
    void SetEquipoList(const QString& json);
    Routine LoadPicture(QString url, int which);
    void LoadMemberPhoto(const QString& url, int position, int serial);
    Routine ShowMemberPhoto(int id);
    Routine LayoutMember();
    Routine UpdateFitters();
    void KillHistoria();
    void KillEquipo();

    /// Each team reply's photos belong to it: a photo of an earlier reply changes nothing.
    int m_teamSerial = 0;
    QList<QMetaObject::Connection> m_links;
};
