#pragma once

#include "engine/Routine.h"
#include "recognition/client/ReconObject.h"
#include "recognition/client/ReconScreens.h"
#include "recognition/client/ReconTeamWebservices.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <initializer_list>
#include <utility>

namespace Reco {

class ReconScMain;

/// The recognition programme's client of its web service: every request of the programme is one of its
/// operations, which sends it, keeps the reply's record in a field of its own and tells the screen that shows
/// it. Replies are judged by the words the service answers with; nothing is timed out or retried.
///
/// A request belongs to the client: when the programme closes, the client goes and no reply is handled after.
/// The requests of the leader's team selection are those of the `ReconTeamWebservices` that it derives from.
class ReconScWebservices : public Reco::ReconTeamWebservices {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The section makes its client")
    /// A dry run: the two sends only log their recipients.
    Q_PROPERTY(bool prueba MEMBER prueba NOTIFY pruebaChanged)

public:
    explicit ReconScWebservices(QObject* parent = nullptr);
    ~ReconScWebservices() override;

    static inline QPointer<ReconScWebservices> scWebservices;
    /// The signed-in user as the service knows him; outlives the programme.
    static inline DatosUsuario datosUsuario;

    // Replies, each the last of its request (a wall or profile page may be appended instead).
    UsuariosStruct filtroUsuarios;
    UsuariosExternoStruct filtroUsuariosExternos;
    TotalValorStuct totalValorStuct;
    MedallasComite medallasComite;
    MedalsReco medalsReco;
    MedallaComite medallaComite;
    Equipos equipos;
    Lideres lideres;
    Gerencias_ gerencias_;
    Conductas conductas;
    /// The value family last asked for: 1 ZELTA, 2 VOVEV.
    int valorSeleccionado = 0;
    ReconocimientosInternalExternal reconocimientos_Nuevos_Internal_External;
    ReconocimientosInternalExternal reconocimientos_Nuevos_Internal_External_Recibidos;
    TotalReconocimientos recoTotales;
    NewConductas conductasNew;
    Jefe jefeExterno;
    FiltrosEmpresas empresasExternas;
    CanReconocerExternos canReconocerEx;
    CanReconocerButton canR;

    /// The programme's home, given the may-give answer and the leader answer.
    QPointer<ReconScMain> scMain;
    bool prueba = false;

    /// The seven start-up requests, all at once.
    void ActivateWebservice();

    // Start-up checks.
    Routine GetReconocer();
    Routine CanREXT();

    // Recipient search and criteria.
    Routine GetEquipos();
    void GetDropGrupo();
    Routine GetGerencia();
    Routine FiltrarUsuarios(QString nombre, QString apellido, QString nombre_trabajo, QString nombre_sociedad,
                            int id_nivel, int id_equipo);
    Routine FiltrarUsuariosGrupo(QString nombre, QString apellido, QString nombre_trabajo, QString nombre_sociedad,
                                 int id_nivel, int id_equipo);
    Routine FiltarUsuariosExternos(QString nombre, QString empresa);
    Routine BuscarFiltrosUsuarioExterno(QString nombre);
    void SearchExterno(const QString& nombre);
    Routine BuscarJefeUsuarioExterno(QString idUser);
    void BuscarJefeEx(const QString& idUser);
    Routine GetLideres(QString nombre);
    Routine GetExternalValorModalidad(int id_modalidad, int id_equipo);
    Routine GetValorModalidad(int id_modalidad, int id_equipo);

    // Sending.
    Routine VerificarReconocimiento(int id_reconocido, int id_reconocedor);
    Routine SetReconocimientoIndividualInternalExternal(int id_interno_externo, int id_reconocido, int id_reconocedor,
                                                        QString comentario, QString id_lider, int id_modalidad_conducta,
                                                        int zelta_vovev);
    Routine SetReconocimientoGrupoInternalExternal(int id_interno_externo, QString idUsuarios, int id_reconocedor,
                                                   QString comentario, QString id_lider, int id_modalidad_conducta,
                                                   int groupID, int zelta_vovev);

    // Lists, likes, totals and medals.
    Routine GetInternalReconocimientos();
    Routine GetExternalReconocimientos();
    Routine GetMasInternalReconocimientos();
    Routine GetMasExternalReconocimientos();
    Routine GetReconRecibidos(int id);
    Routine GetMoreReconRecibidos(int id, QString lastId);
    Routine GetReconEnviados(int id, int mode);
    Routine GetMoreReconEnviados(int id, int mode, QString lastID);
    Routine GetTotalReconocimientos(int tipo, int mode);
    Routine DarLike(int id_recon, int id_usuario);
    Routine IsMedal(int usuarioId);
    void UpdateMedalla();
    Routine UpdateandoMedal(int idMedalla);
    Routine GetMedallas(int usuarioId);

    /// Whether the user leads a team, which lets the team selection open.
    Routine GetInfoLeader();

    /// A GET address: `url`, then "?" and the pairs in order; values are written as given.
    static QString Query(const QString& url, std::initializer_list<std::pair<const char*, QString>> pairs);

Q_SIGNALS:
    void pruebaChanged();
    /// The wall list was replaced or grew.
    void wallChanged();

private:
    enum class Wall { Internal, External };
    /// A wall page: the first replaces what is held, a further one is appended.
    Routine WallPage(Wall kind, bool first);
    /// The teams or the management units: the list into `field`, then step 1 builds its options.
    template <class T>
    Routine OptionList(QString url, T* field, void (StepOneScreen::*built)());
    Routine UserSearch(QString nombre, int id_equipo, bool grupo);
    /// A list GET: the kind (0 wall, 1 received, 2 sent), whose, after which record, how many, internal or not.
    static QString ListUrl(int tipo, const QString& id, const QString& uid, int limite, int interno_externo);
    /// A profile list's first page, which replaces what is held, and its further pages, which append.
    Routine ProfileFirstPage(QString url, int tipoReco, QString none, QString logPrefix);
    Routine ProfileMorePages(QString url, int tipoReco, QString logPrefix);
    Routine ValueOptions(QString route, int id_modalidad, int id_equipo);
    QString OwnId() const override;

    /// Each first wall page, and each profile list opened, makes earlier replies of its kind stale.
    int m_wallTicket = 0;
    int m_profileTicket = 0;
};

} // namespace Reco
