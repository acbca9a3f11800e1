#pragma once

#include <QImage>
#include <QPointer>
#include <QString>

/// What the recognition client calls on the programme's screens, and the little it reads from them. Each screen
/// derives from its interface and registers itself in `ReconScreens` while it exists; a screen that is not
/// there is skipped. Every operation has an empty default, so a screen overrides only what it shows.
namespace Reco {

/// Step 1 of giving: whom and for what.
class StepOneScreen {
public:
    virtual ~StepOneScreen() = default;
    /// The search busy indicator.
    virtual void ShowLoader(bool on) { Q_UNUSED(on) }
    virtual void EquiposCreator() {}
    virtual void GerenciasCreator() {}
    virtual void CrearUsuariosFiltrados() {}
    virtual void CrearUsuariosFiltradosGrupo() {}
    virtual void CrearUsuariosFiltradosExternos() {}
    /// A search found nobody: remove the result rows of the individual or of the group search and show its
    /// not-found notice.
    virtual void ShowNotFound(bool grupo) { Q_UNUSED(grupo) }
    virtual void SetFiltrosExternos() {}
    virtual void CrearFiltroSociedad(bool found) { Q_UNUSED(found) }
    virtual void setItemsValor() {}
    virtual void ResetParametros() {}
    /// Hides the not-found notice when step 1 is entered.
    virtual void HideNotFound() {}
    virtual void SetCanReconocerExternos(bool can) { Q_UNUSED(can) }
    /// The members panel, which the back key closes first.
    virtual bool IsPanelIntegrantes() const { return false; }
    virtual void PanelIntegrantes(bool open) { Q_UNUSED(open) }
    /// Slides step 2 in over step 1.
    virtual void OpenStepTwo() {}
    /// Chooses a modality, as if the user had chosen it.
    virtual void ActivarModalidad(int id) { Q_UNUSED(id) }

    /// The modality option id: 1 individual, 2 group (0 when none is chosen).
    virtual int ModalidadId() const { return 0; }
    /// The chosen team's id; 3 stands for external contractors.
    virtual int EquipoId() const { return 0; }
    /// The ZELTA value family is chosen.
    virtual bool SelectZelta() const { return false; }
    /// The text id of the contractor company chosen in the company selector.
    virtual QString EmpresaIdString() const { return {}; }
};

/// Step 2 of giving: behaviour, comment and photos.
class StepTwoScreen {
public:
    /// One boss of the external recipients.
    struct JefesList {
        QString id;
        QString nombre;
        friend bool operator==(const JefesList&, const JefesList&) = default;
    };
    /// A photo slot: its picture (null until one was taken or picked) and whether it is shown.
    struct Photo {
        QImage tex;
        bool shown = false;
    };

    virtual ~StepTwoScreen() = default;
    virtual void OpcionesNuevasConductas() {}
    virtual void InitGrupo() {}
    virtual void ResetParametros() {}
    /// The bosses of the external recipients, each once, in the order first found.
    virtual QList<JefesList>& Jefes() { return m_jefes; }
    virtual Photo FotoReconocimiento() const { return {}; }
    virtual Photo FotoGrupo() const { return {}; }

private:
    QList<JefesList> m_jefes;
};

/// Step 3 of giving: the confirmation.
class StepThreeScreen {
public:
    virtual ~StepThreeScreen() = default;
    virtual void ShowLoader(bool on) { Q_UNUSED(on) }
    virtual void PanelWarning() {}
    virtual void ReconocimientoConfirmado() {}
    /// The gate that lets a further send start.
    virtual void SetReconocimientoConfirmado(bool open) { Q_UNUSED(open) }
    /// The final confirm button, made usable again when a send ends.
    virtual void SetConfirmUsable(bool usable) { Q_UNUSED(usable) }
    /// Fills the confirmation from the two steps before it.
    virtual void Init() {}
    /// The line of the external recipients' bosses is shown.
    virtual void SetJefes(bool externo) { Q_UNUSED(externo) }
    /// The chosen value as the confirmation titles it.
    virtual void SetInfoText(const QString& text) { Q_UNUSED(text) }
};

/// The wall, its list's data source and its picture cache.
class WallScreen {
public:
    virtual ~WallScreen() = default;
    virtual void ShowLoading(bool on) { Q_UNUSED(on) }
    virtual void CanExternos(bool can) { Q_UNUSED(can) }
    virtual void CambiarEstadoBotones(bool externos) { Q_UNUSED(externos) }
    /// The data source's tab flags, set when a page arrives.
    virtual void SetFlags(bool external, bool lastInternal, bool lastExternal)
    {
        Q_UNUSED(external)
        Q_UNUSED(lastInternal)
        Q_UNUSED(lastExternal)
    }
    /// Rebuilds the rows after a tab's first page.
    virtual void Init() {}
    /// Shows the rows of an appended page.
    virtual void Appended() {}
    /// Forgets every downloaded picture.
    virtual void ClearPictures() {}
    virtual void SetSliderOn(bool on) { Q_UNUSED(on) }
};

/// The received and sent lists of a profile, with its counter and medals.
class ProfileScreen {
public:
    virtual ~ProfileScreen() = default;
    /// The notice that there are no recognitions: shown with its text, or hidden.
    virtual void ShowSinRecibidos(bool on, const QString& text = {})
    {
        Q_UNUSED(on)
        Q_UNUSED(text)
    }
    /// Whether a further page is awaited.
    virtual void SetCargarReconocimientos(bool on) { Q_UNUSED(on) }
    virtual void ResetValor(int cantidad) { Q_UNUSED(cantidad) }
    virtual void Refresh(int count, int tipoReco)
    {
        Q_UNUSED(count)
        Q_UNUSED(tipoReco)
    }
    /// A further page will not come: the list holds all there is.
    virtual void PagingEnded() {}
    /// A request failed: the loading state goes, and a further page may be asked again.
    virtual void ListFailed() {}
    virtual void SetMedallasComite() {}
    virtual void CanReconocerExterno(bool can) { Q_UNUSED(can) }
};

/// The announcement of a new committee medal.
class MedalScreen {
public:
    virtual ~MedalScreen() = default;
    virtual void Init() {}
};

/// The leader's team selection.
class TeamScreen {
public:
    virtual ~TeamScreen() = default;
    virtual void CrearPeriodos() {}
    virtual int CantidadDisponible() const { return m_cantidad; }
    virtual void SetCantidadDisponible(int cantidad) { m_cantidad = cantidad; }
    /// The count arrived or changed: show it and the lock again.
    virtual void CantidadChanged() {}
    virtual void CambioBotonesTeam(bool usable) { Q_UNUSED(usable) }
    virtual void CrearReconocidos() {}
    virtual void CrearSeleccionados() {}
    virtual void CrearReconocimientos() {}
    virtual void CrearPanelEnviar() {}
    /// A select or remove failed: the count goes back to what it was before the tap.
    virtual void SaveFailed(int idUser) { Q_UNUSED(idUser) }
    /// A list or detail request failed: its loading state goes.
    virtual void RequestFailed() {}

private:
    int m_cantidad = 0;
};

/// The screens present in the open programme; each registers itself while it exists.
struct ReconScreens {
    static inline StepOneScreen* stepOne = nullptr;
    /// Step 1 of the first version of the wizard, which the client does not call.
    static inline StepOneScreen* firstStepOne = nullptr;
    static inline StepTwoScreen* stepTwo = nullptr;
    static inline StepThreeScreen* stepThree = nullptr;
    static inline WallScreen* wall = nullptr;
    static inline ProfileScreen* profile = nullptr;
    static inline MedalScreen* medal = nullptr;
    static inline TeamScreen* team = nullptr;
};

} // namespace Reco
