#pragma once

#include "core/sections/SectionBase.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/home/ChangeVentana.h"
#include "recognition/home/ReconAudioManager.h"
#include "recognition/home/ReconScMain.h"
#include "recognition/profile/ReconocimientosCreator.h"
#include "recognition/profile/ScMedallasComite.h"
#include "recognition/section/RecoBackButton.h"
#include "recognition/team/MiEquipo.h"
#include "recognition/wall/MuroManager.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>

namespace Reco {

/// The recognition programme: a section that works as a small app of its own, with its home, its screens
/// that slide over each other, its sounds and its own web-service client. It maps the back key onto its
/// navigation levels 0 to 5.
class ReconocimientoManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    /// The navigation level: 0 at the home.
    STATE(int, seccion, 0)
    OWNED(Reco::ReconScWebservices, client)
    OWNED(Reco::ReconScMain, scMain)
    OWNED(Reco::ReconAudioManager, audio)
    /// The wall, the profile lists, the medal announcement and the leader's team.
    OWNED(Reco::MuroManager, muro, &client)
    OWNED(Reco::ReconocimientosCreator, perfil, &client)
    OWNED(Reco::ScMedallasComite, medalla, &client)
    OWNED(Reco::MiEquipo, equipo, &client)
    /// The back action of each level, level 1 first.
    Q_PROPERTY(QQmlListProperty<Reco::RecoBackButton> recoBackButtons READ backButtonList)
    /// The home's moves, which the home's buttons start.
    Q_PROPERTY(Reco::ChangeVentana* homeVentana MEMBER homeVentana)

public:
    explicit ReconocimientoManager(QQuickItem* parent = nullptr);
    ~ReconocimientoManager() override;

    static inline QPointer<ReconocimientoManager> instance;
    static ReconocimientoManager* GetInstance() { return instance; }

    const QString sceneName = QStringLiteral("ReconocimientoZELTA");
    QList<RecoBackButton*> recoBackButtons;
    ChangeVentana* homeVentana = nullptr;

    Q_INVOKABLE void LoadWebservice();
    Q_INVOKABLE void ChangeSeccion(int i);
    Q_INVOKABLE void ResetSeccion();
    /// A home button: the level of the screen opened, and the screen, slid in from the right.
    Q_INVOKABLE void Entrar(int nivel, Reco::Pantalla* pantalla);
    /// A give button: step 1 slides in, with the button's modality taken (1 individual, 2 group, 0 none).
    Q_INVOKABLE void Reconocer(Reco::Pantalla* pasoUno, int modalidad);
    /// The wall's tabs on the home.
    Q_INVOKABLE void MostrarMuro(bool externos);

    Q_INVOKABLE void BackButton() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    QQmlListProperty<RecoBackButton> backButtonList() { return {this, &recoBackButtons}; }
    QMetaObject::Connection m_startData;
};

} // namespace Reco
