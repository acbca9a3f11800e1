#pragma once

#include "core/photo/PhotoItem.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "recognition/client/ReconObject.h"
#include "recognition/client/ReconScreens.h"
#include "recognition/wizard/AvisoPaso.h"
#include "recognition/wizard/DropdownAnim.h"
#include "recognition/wizard/DropdownManager.h"
#include "recognition/wizard/ReconocerItem.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Tween;

namespace Reco {

class ChangeVentana;
class Pantalla;
class ReconocimientoManager;

/// Step 2 of giving a recognition: the recipient or the group, the chosen value and its behaviours, the comment
/// ("Argumento"), the recognition and group photos and, for contractors, their bosses. Its confirm button checks
/// them and opens the confirmation.
class ReconociendoManager1 : public QObject, public StepTwoScreen, public OpcionesPaso {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Reco::ChangeVentana* ventana MEMBER ventana)
    Q_PROPERTY(Reco::Pantalla* pasoTres MEMBER pasoTres)
    Q_PROPERTY(Reco::ReconocimientoManager* section MEMBER section)
    OWNED(Reco::DropdownManager, dropdownConcuctaManager, 7, u"Conducta"_qs, u"Elige la conducta"_qs,
          DropdownManager::Tipo::conducta)
    OWNED(PhotoItem, fotoReconocimiento)
    OWNED(PhotoItem, fotoGrupo)

    /// Group mode: the members panel, its title and the group-photo slot show.
    STATE(bool, modoGrupo, false)
    STATE(QVariantList, listaParticipantes)
    /// The family's colour of the members panel, set by step 1.
    STATE(QColor, colorPanelIntegrantes)
    STATE(QString, valorText)
    /// The two recipient texts, in the programme's markup.
    STATE(QString, nombreUsuarioText)
    STATE(QString, nombreUsuarioText2)
    /// The recipient's picture; empty for a group, which shows the group picture.
    STATE(QUrl, fotoPerfil)
    /// The recipient's initials, shown while there is no picture (contractors have none).
    STATE(QString, inicialesUsuario)
    /// The group photo stands in for the group picture once one is set.
    STATE(bool, fotoPerfil2Grupo, false)
    // The bosses line.
    STATE(bool, buscarJefe, true)
    STATE(bool, jefeExternoShown, false)
    STATE(QString, jefeExterno)
    // The comment.
    STATE(QString, comentarioText, u"Argumento"_qs)
    INPUT(QString, comentarioInput)
    INPUT(int, limite, 300)
    STATE(QString, caracteresText, u"0/300"_qs)
    STATE(bool, panelComentario, false)
    STATE(double, comentarioAlpha, 0)
    STATE(double, comentarioY, 50)
    // The photos.
    STATE(bool, deletePic, false)
    STATE(bool, fotoAdjuntaFin, false)
    STATE(bool, isPhotoEdit, false)
    STATE(bool, isPhotoEditAnimating, false)
    STATE(double, photoAlpha, 0)
    STATE(double, photoOffset, -2000)
    STATE(double, photoContainerY, -482.4)
    /// Which slot the chooser fills: false the recognition photo, true the group photo.
    STATE(bool, eligiendoGrupo, false)
    /// The screen's warning.
    OWNED(Reco::AvisoPaso, aviso)

    // The expanding options panel, shown in place of the behaviour selector: the family's values, and the
    // behaviours of the value in view.
    OWNED(Reco::DropdownAnim, dropdownValores, 0, this)
    OWNED(Reco::DropdownAnim, dropdownComportamiento, 1, this)
    /// The name of the value in view in the options panel.
    STATE(QString, valorNombre)
    STATE(QString, comportamientoText, u"Comportamiento"_qs)
    /// The behaviour selector is shown; `comDropdown2` the options panel instead.
    STATE(bool, compDropdown, true)
    STATE(bool, comDropdown2, false)

    // The family's look, set by step 1 when it opens this step.
    STATE(bool, templateZelta1, false)
    /// The colour of the value banner (the second template's image).
    STATE(QColor, colorTemplate, QColor(13, 15, 94))
    /// The colour of the two photo buttons.
    STATE(QColor, colorBotonesFoto, QColor(0, 157, 196))
    /// The family's back arrow: the first for VOVEV, the second for ZELTA.
    STATE(bool, flechaAtras1, true)
    STATE(bool, flechaAtras2, false)

    /// The window's height; on a tall screen the confirm area of an individual recognition is taller.
    INPUT(double, alturaPantalla, 0)
    /// The confirm area's height; 0 keeps the screen's own.
    DERIVED(double, confirmarAlto, *alturaPantalla >= 2000 && !*modoGrupo ? 300.0 : 0.0)

public:
    explicit ReconociendoManager1(QObject* parent = nullptr);
    ~ReconociendoManager1() override;

    static inline QPointer<ReconociendoManager1> reconociendoManager;

    ChangeVentana* ventana = nullptr;
    Pantalla* pasoTres = nullptr;
    ReconocimientoManager* section = nullptr;

    /// The recipient chosen in step 1.
    void Init(const ReconocerItem& item);
    /// A member row for the member just added to the group.
    void AddIntegrante(const ReconocerItem& miembro);
    /// Removes the participant row of the member `key`.
    void EliminarIntegrante(int key);
    void ClearParticipantes();
    /// Both recipient texts at once, as step 1 writes them for a group.
    void SetNombres(const QString& texto);
    /// The behaviour selector's titles: "Conducta" or "Comportamiento".
    void SetTituloConducta(const QString& titulo);

    void CrearValor();
    void CrearVovev();

    // The participant row's remove button: the member leaves the group.
    Q_INVOKABLE void KillItem(int key);
    Q_INVOKABLE void ArgumentoOn();
    Q_INVOKABLE void ArgumentoOff();
    Q_INVOKABLE void EditComentario();
    Q_INVOKABLE void EnablePhotoEdit(bool tog);
    /// The chooser for the recognition photo.
    Q_INVOKABLE void EditRecoPhoto();
    /// The chooser for the group photo.
    Q_INVOKABLE void EditGrupoPhoto();
    /// The chooser's buttons: 0 the camera, 1 the gallery, into the slot it was opened for.
    Q_INVOKABLE void ElegirFoto(int mode);
    Q_INVOKABLE void SetRecoPhotoMode(int mode);
    Q_INVOKABLE void SetGrupoPhotoMode(int mode);
    Q_INVOKABLE void ClearPhoto();
    Q_INVOKABLE void Confirmar();

    /// The options panel in place of the behaviour selector, and back.
    Q_INVOKABLE void MostrarOpciones();
    Q_INVOKABLE void DesactivarDropdown();
    // The option rows, by their place in their panel.
    Q_INVOKABLE void seleccionarValor(int index);
    Q_INVOKABLE void seleccionarComportamiento(int index);
    /// The family's templates, tints and arrow.
    void SetFamilia(bool zelta);

    // What the client calls.
    void OpcionesNuevasConductas() override;
    void InitGrupo() override;
    Q_INVOKABLE void ResetParametros() override;
    QList<JefesList>& Jefes() override { return m_jefes; }
    Photo FotoReconocimiento() const override { return {*fotoReconocimiento.tex, *fotoReconocimiento.rawEnabled}; }
    Photo FotoGrupo() const override { return {*fotoGrupo.tex, *fotoGrupo.rawEnabled}; }

private:
    struct ItemGrupo {
        int key = 0;
        QString nombre;
    };
    void PublicarParticipantes();
    void LineaJefes();
    void BuildBehaviours(const ValoresNew* valor);
    /// The value `id` of the last value-options answer, if it is there.
    const ValoresNew* Valor(int id) const;
    void CrearOpciones(int valorElegido);
    /// The behaviour selector offers the behaviours of the value group `v`.
    void OpcionesDeGrupo(int v);
    Routine Relayout();
    Routine Reset();
    void EnableClearPhotoItems();
    void SetFotoEndGrupo();

    QList<JefesList> m_jefes;
    QList<ItemGrupo> m_participantes;
};

} // namespace Reco
