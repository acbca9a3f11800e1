#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "recognition/wizard/AvisoPaso.h"
#include "recognition/wizard/DropdownManager.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Tween;

namespace Reco {

class ChangeVentana;
class Pantalla;
class ReconocimientoManager;
class ReconocerManager;

/// The first form of step 2 of giving: the behaviours come with the programme rather than from the service,
/// and a leader is asked for whatever the team. The comment and the photos are the current form's, which the
/// confirmation reads.
class ReconociendoManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Reco::ChangeVentana* ventana MEMBER ventana)
    Q_PROPERTY(Reco::Pantalla* pasoTres MEMBER pasoTres)
    Q_PROPERTY(Reco::ReconocimientoManager* section MEMBER section)
    OWNED(Reco::DropdownManager, dropdownConcuctaManager, 7, u"Conducta"_qs, u"Elige la conducta"_qs,
          DropdownManager::Tipo::conducta)
    STATE(bool, modoGrupo, false)
    STATE(QVariantList, listaParticipantes)
    /// The screen's warning.
    OWNED(Reco::AvisoPaso, aviso)

public:
    explicit ReconociendoManager(QObject* parent = nullptr);
    ~ReconociendoManager() override;

    static inline QPointer<ReconociendoManager> reconociendoManager;

    ChangeVentana* ventana = nullptr;
    Pantalla* pasoTres = nullptr;
    ReconocimientoManager* section = nullptr;

    /// The behaviours of the value chosen in the first step 1, from the packaged record.
    Q_INVOKABLE void OpcionesCreator();
    Q_INVOKABLE void InitGrupo();
    void ClearParticipantes();
    Q_INVOKABLE void Confirmar();
    Q_INVOKABLE void ResetParametros();

private:
    Routine Relayout();
};

} // namespace Reco
