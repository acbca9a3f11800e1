/*
 * Carries the traffic between the recognition screens and their service. A typical method builds a
 * query or form, awaits the reply, maps its JSON into a record kept in this object and then tells
 * the screen that shows it. Screens are reached through the ReconScreens pointers, which may be
 * null and may change during a wait, so they are tested again after each one. m_wallTicket and
 * m_profileTicket number the lists being shown, and a reply whose number is no longer current is
 * dropped. ActivateWebservice has to run first, because it sets the user id that later requests
 * send.
 */
#include "recognition/client/ReconScWebservices.h"

#include "core/data/DataConverters.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "recognition/client/ReconPackaged.h"
#include "recognition/client/ReconPhpManager.h"
#include "recognition/home/NotificationsManager.h"
#include "recognition/home/ReconScMain.h"

#include <QLoggingCategory>
#include <QStringList>
#include <algorithm>
#include <functional>

VELUNDA_LOG_CATEGORY(lcReco, "recognition")

namespace Reco {

namespace {

// Searches the whole body, byte for byte and with regard to case, so a word inside somebody's
// comment matches as well. Look for rows first where a body may hold free text.
bool Contains(const Reply& reply, const char* word)
{
    return reply.body.contains(word);
}

/// A body whose list maps to rows is data, whatever words its texts hold; the word tests judge only the rest.
template <class T, class List>
std::optional<T> Rows(const Reply& reply, List T::*list)
{
    // The list is named by a pointer to member, which lets one function serve all the reply
    // records that wrap a list.
    std::optional<T> read = Json::Read<T>(reply.body);
    // An empty list does not count as rows. The caller then decides between a word of the service
    // and a valid but empty answer.
    if (read && !((*read).*list).isEmpty())
        return read;
    return std::nullopt;
}

/// A search's answer into `held`: its rows, or the service's "no encontrado", which empties the results of the
/// individual or the group search. False when there is nothing to build rows from.
template <class T, class List>
bool TakeSearch(const Reply& reply, List T::*list, T& held, bool grupo)
{
    // Rows are looked for before the words, so a person whose data happens to contain "no
    // encontrado" is still found.
    std::optional<T> read = Rows(reply, list);
    if (!read && Contains(reply, "no encontrado")) {
        held = {};
        if (ReconScreens::stepOne)
            ReconScreens::stepOne->ShowNotFound(grupo);
        // False although `held` has changed: the screen has already been told, and the caller must
        // not build rows.
        return false;
    }
    // This second reading accepts what Rows refuses, a readable answer with an empty list; the
    // caller then builds an empty result.
    if (!read)
        read = Json::Read<T>(reply.body);
    // An unreadable body leaves the results of the previous search in `held`.
    if (!read)
        return false;
    held = *read;
    // True also promises that step one exists, which is why the callers use its pointer without
    // another test.
    return ReconScreens::stepOne != nullptr;
}

const QString felicidades = QStringLiteral("¡Felicidades! Has recibido un reconocimiento");

} // namespace

ReconScWebservices::ReconScWebservices(QObject* parent)
    : ReconTeamWebservices(parent)
{
    scWebservices = this;
    // The packaged texts are parsed once, here. One that does not map gives an empty record, so
    // the screens find no rows instead of the program stopping.
    totalValorStuct = Json::Read<TotalValorStuct>(Packaged::totalValor).value_or(TotalValorStuct{});
    medallasComite = Json::Read<MedallasComite>(Packaged::medallas).value_or(MedallasComite{});
    conductas = Json::Read<Conductas>(Packaged::conductas).value_or(Conductas{});
}

ReconScWebservices::~ReconScWebservices() = default;

// Appends the pairs in the order given, the first after "?" and the others after "&": "x.php" with
// tipo 1 and uid 0 gives "x.php?tipo=1&uid=0". The url must not hold a query yet. Values go in
// exactly as passed, so typed text has to go through PhpManager::QueryValue beforehand.
QString ReconScWebservices::Query(const QString& url, std::initializer_list<std::pair<const char*, QString>> pairs)
{
    QString out = url;
    QChar separator = u'?';
    for (const auto& [key, value] : pairs) {
        out += separator + QString::fromLatin1(key) + u'=' + value;
        separator = u'&';
    }
    return out;
}

// Gives the signed-in user's id only once ActivateWebservice has stored it.
QString ReconScWebservices::OwnId() const
{
    return QString::number(datosUsuario.id_usuario);
}

// Starts the section's opening requests. The id is stored first because CanREXT, IsMedal,
// GetInfoLeader and the wall send it. None of the calls is awaited, so the replies may come in any
// order and no request may count on the result of another.
void ReconScWebservices::ActivateWebservice()
{
    datosUsuario.id_usuario = ProfileManager::GetID();
    GetReconocer();
    GetInternalReconocimientos();
    GetEquipos();
    GetGerencia();
    CanREXT();
    IsMedal(datosUsuario.id_usuario);
    GetInfoLeader();
}

// Start-up checks.

Routine ReconScWebservices::GetReconocer()
{
    // Takes the id straight from the profile and so does not depend on datosUsuario.
    const QString url =
        Query(ReconPhpManager::can_reconocer(), {{"id_usuario", QString::number(ProfileManager::GetID())}});
    const Reply reply = co_await Http::Get(url);
    Log::Reply(lcReco, u"Puede Reconocer?: "_qs, reply.body);
    const std::optional<CanReconocerButton> read = Json::Read<CanReconocerButton>(reply.body);
    // Without a readable answer the give buttons stay as they are.
    if (!read)
        co_return;
    canR = *read;
    if (scMain) {
        scMain->SetCanReconocer(canR.reconocimientos);
        scMain->ActivarBotones();
    }
}

// Asks whether contractors may be recognised and passes the news to the screens that are open at
// that moment. A failed or unreadable reply changes nothing.
Routine ReconScWebservices::CanREXT()
{
    const Form form{{"id_usuario", datosUsuario.id_usuario}};
    const Reply reply = co_await Http::Post(ReconPhpManager::canReconocerExternal(), form.encoded());
    if (reply.failed()) {
        qCDebug(lcReco).noquote() << u"ha ocurrido un error: "_qs + reply.errorText;
        co_return;
    }
    Log::Reply(lcReco, u"usuario puede reconocer?: "_qs, reply.body);
    const std::optional<CanReconocerExternos> read = Json::Read<CanReconocerExternos>(reply.body);
    if (!read)
        co_return;
    canReconocerEx = *read;
    if (ReconScreens::wall)
        ReconScreens::wall->CanExternos(true);
    if (ReconScreens::stepOne)
        ReconScreens::stepOne->SetCanReconocerExternos(canReconocerEx.reconocer);
    if (ReconScreens::profile)
        ReconScreens::profile->CanReconocerExterno(true);
}

// Recipient search and criteria.

template <class T>
Routine ReconScWebservices::OptionList(QString url, T* field, void (StepOneScreen::*built)())
{
    // The address is a parameter by value because the coroutine goes on after its caller has
    // returned. `field` points into this object, which therefore has to outlive the request.
    const Reply reply = co_await Http::Get(url);
    if (!reply.ok())
        co_return;
    const std::optional<T> read = Json::Read<T>(reply.body);
    if (!read)
        co_return;
    *field = *read;
    // The list is stored before the screen's builder is called, so the builder finds the new
    // entries.
    if (ReconScreens::stepOne)
        (ReconScreens::stepOne->*built)();
}

// Fills `equipos`, then has step one build its team choices.
Routine ReconScWebservices::GetEquipos()
{
    return OptionList(ReconPhpManager::get_equipos(), &equipos, &StepOneScreen::EquiposCreator);
}

void ReconScWebservices::GetDropGrupo()
{
    GetEquipos();
}

// Works like GetEquipos, for the management units.
Routine ReconScWebservices::GetGerencia()
{
    return OptionList(ReconPhpManager::get_gerencia(), &gerencias_, &StepOneScreen::GerenciasCreator);
}

// Only the name and the team take part in the search; the other arguments are accepted and
// ignored.
Routine ReconScWebservices::FiltrarUsuarios(QString nombre, QString apellido, QString nombre_trabajo,
                                            QString nombre_sociedad, int id_nivel, int id_equipo)
{
    Q_UNUSED(apellido)
    Q_UNUSED(nombre_trabajo)
    Q_UNUSED(nombre_sociedad)
    Q_UNUSED(id_nivel)
    co_await UserSearch(nombre, id_equipo, false);
}

// The same search for a group: it sends `tipo_reconocimiento` 2 instead of 1 and fills the group's
// result list.
Routine ReconScWebservices::FiltrarUsuariosGrupo(QString nombre, QString apellido, QString nombre_trabajo,
                                                 QString nombre_sociedad, int id_nivel, int id_equipo)
{
    Q_UNUSED(apellido)
    Q_UNUSED(nombre_trabajo)
    Q_UNUSED(nombre_sociedad)
    Q_UNUSED(id_nivel)
    co_await UserSearch(nombre, id_equipo, true);
}

// Searches staff for both kinds of recognition. The hits replace filtroUsuarios, which the two
// kinds share, so a group search overwrites the hits of an individual one.
Routine ReconScWebservices::UserSearch(QString nombre, int id_equipo, bool grupo)
{
    if (ReconScreens::stepOne)
        ReconScreens::stepOne->ShowLoader(true);
    // For the name "ana" and team 4 in a group, the query ends in
    // "&num_trab=4&tipo_reconocimiento=2".
    const QString url = Query(ReconPhpManager::get_nuevo_buscarUsers(),
                              {{"nombre_reconocido", PhpManager::QueryValue(nombre)},
                               {"nivel", QString::number(ProfileManager::GetUserLevel())},
                               {"num_trab", QString::number(id_equipo)},
                               {"tipo_reconocimiento", QString::number(grupo ? 2 : 1)}});
    qCDebug(lcReco).noquote() << u"Nombre filtro: "_qs + url;
    const Reply reply = co_await Http::Get(url);
    // The loader goes before the reply is judged, so that none of the exits below can leave it
    // turning.
    if (ReconScreens::stepOne)
        ReconScreens::stepOne->ShowLoader(false);
    if (!reply.ok())
        co_return;
    Log::Reply(lcReco, u"Filtro usuarios:"_qs, reply.body);
    if (!TakeSearch(reply, &UsuariosStruct::usuario, filtroUsuarios, grupo))
        co_return;
    // Step one is known to exist here, since TakeSearch returned true.
    if (grupo)
        ReconScreens::stepOne->CrearUsuariosFiltradosGrupo();
    else
        ReconScreens::stepOne->CrearUsuariosFiltrados();
}

// Searches contractors by name and company with a posted form. The hits go to
// filtroUsuariosExternos, apart from the staff hits.
Routine ReconScWebservices::FiltarUsuariosExternos(QString nombre, QString empresa)
{
    if (ReconScreens::stepOne)
        ReconScreens::stepOne->ShowLoader(true);
    const Form form{{"nombre_usuario", nombre}, {"empresa", empresa}};
    const Reply reply = co_await Http::Post(ReconPhpManager::buscarUsuarioExterno(), form.encoded());
    if (ReconScreens::stepOne)
        ReconScreens::stepOne->ShowLoader(false);
    if (!reply.ok())
        co_return;
    Log::Reply(lcReco, u"Filtro usuarios:"_qs, reply.body);
    // The mode is read after the reply, so the hits go to the list that is in use by then. With no
    // step one this is true, and TakeSearch then returns false before the missing screen is used.
    const bool individual = !ReconScreens::stepOne || ReconScreens::stepOne->ModalidadId() == 1;
    if (!TakeSearch(reply, &UsuariosExternoStruct::externos, filtroUsuariosExternos, !individual))
        co_return;
    if (individual)
        ReconScreens::stepOne->CrearUsuariosFiltradosExternos();
    else
        ReconScreens::stepOne->CrearUsuariosFiltradosGrupo();
}

// Looks up contractor companies while a name is being typed. The last character is cut off, and
// the test for an empty text comes first because chopped(1) needs at least one character.
Routine ReconScWebservices::BuscarFiltrosUsuarioExterno(QString nombre)
{
    // The search field shows one zero-width space after what was typed.
    const QString name = nombre.isEmpty() ? QString() : nombre.chopped(1);
    qCDebug(lcReco).noquote() << u"buscando empresa "_qs + name;
    const Form form{{"name", name}};
    const Reply reply = co_await Http::Post(ReconPhpManager::filtroUsuarioExterno(), form.encoded());
    if (!reply.ok())
        co_return;
    Log::Reply(lcReco, u"Empresas: "_qs, reply.body);
    const std::optional<FiltrosEmpresas> read = Json::Read<FiltrosEmpresas>(reply.body);
    if (!read)
        co_return;
    // The new matches replace the old ones, also when there are none.
    empresasExternas = *read;
    if (ReconScreens::stepOne)
        ReconScreens::stepOne->SetFiltrosExternos();
}

// Starts the look-up and returns at once; the matches reach the screen later through
// SetFiltrosExternos.
void ReconScWebservices::SearchExterno(const QString& nombre)
{
    BuscarFiltrosUsuarioExterno(nombre);
}

// Finds the boss of one contractor and offers that boss in step two. The result also stays in
// jefeExterno, from which the individual send takes its `jefe` field, so this has to finish before
// a contractor's recognition is sent.
Routine ReconScWebservices::BuscarJefeUsuarioExterno(QString idUser)
{
    // A look-up that fails must not leave an earlier contractor's boss behind.
    jefeExterno = {};
    const Form form{{"id_externo", idUser}};
    const Reply reply = co_await Http::Post(ReconPhpManager::buscarJefeUsuarioExterno(), form.encoded());
    if (!reply.ok())
        co_return;
    Log::Reply(lcReco, u"Filtro usuarios:"_qs, reply.body);
    const std::optional<Jefe> read = Json::Read<Jefe>(reply.body);
    if (!read)
        co_return;
    jefeExterno = *read;
    // A readable reply is not enough: both a token and an id other than 0 are needed.
    if (!jefeExterno.jefes.found()) {
        qCDebug(lcReco) << "El jefe no existe";
        co_return;
    }
    if (!ReconScreens::stepTwo)
        co_return;
    const StepTwoScreen::JefesList entry{QString::number(jefeExterno.jefes.id_usuario),
                                         jefeExterno.jefes.primer_nombre_usuario + u' '
                                             + jefeExterno.jefes.apellido_pat_usuario};
    // A reference to step two's own list, so the append below changes what that screen holds. No
    // wait follows, so the screen cannot go in between.
    QList<StepTwoScreen::JefesList>& jefes = ReconScreens::stepTwo->Jefes();
    // Bosses are compared by id: two contractors with the same boss 52 give one entry.
    const bool known = std::any_of(jefes.cbegin(), jefes.cend(),
                                   [&entry](const StepTwoScreen::JefesList& j) { return j.id == entry.id; });
    if (!known)
        jefes.append(entry);
}

// Starts the look-up without waiting for it.
void ReconScWebservices::BuscarJefeEx(const QString& idUser)
{
    BuscarJefeUsuarioExterno(idUser);
}

// Searches leaders by name for step one. The matches replace `lideres`, and the screen is told
// even when there are none, with false as the argument.
Routine ReconScWebservices::GetLideres(QString nombre)
{
    const QString url = Query(ReconPhpManager::get_lideres(), {{"nombre_jefe", PhpManager::QueryValue(nombre)}});
    const Reply reply = co_await Http::Get(url);
    if (!reply.ok())
        co_return;
    Log::Reply(lcReco, u"GetLideres:"_qs, reply.body);
    const std::optional<Lideres> read = Json::Read<Lideres>(reply.body);
    if (!read)
        co_return;
    lideres = *read;
    // The shown name is put together from the first name and both surnames, replacing whatever
    // came in `nombre`; the second given name is left out.
    for (Lideres_lider& lider : lideres.Lider)
        lider.nombre =
            lider.primer_nombre_usuario + u' ' + lider.apellido_pat_usuario + u' ' + lider.apellido_mat_usuario;
    if (lideres.Lider.isEmpty())
        qCDebug(lcReco) << "JEFES: No se han encontrado resultados";
    if (ReconScreens::stepOne)
        ReconScreens::stepOne->CrearFiltroSociedad(!lideres.Lider.isEmpty());
}

// Differs from GetValorModalidad only in the route; both fill conductasNew, so the later reply
// decides what step one lists.
Routine ReconScWebservices::GetExternalValorModalidad(int id_modalidad, int id_equipo)
{
    co_await ValueOptions(ReconPhpManager::getInternalExternalConductas(), id_modalidad, id_equipo);
}

Routine ReconScWebservices::GetValorModalidad(int id_modalidad, int id_equipo)
{
    co_await ValueOptions(ReconPhpManager::get_nueva_conducta(), id_modalidad, id_equipo);
}

Routine ReconScWebservices::ValueOptions(QString route, int id_modalidad, int id_equipo)
{
    // The value is 1 only if step one exists and SelectZelta() holds, otherwise 2. It is kept as a
    // member as well as sent.
    valorSeleccionado = ReconScreens::stepOne && ReconScreens::stepOne->SelectZelta() ? 1 : 2;
    const Form form{{"num_tipo", id_modalidad}, {"num_trab", id_equipo}, {"zelta_vovev", valorSeleccionado}};
    const Reply reply = co_await Http::Post(route, form.encoded());
    if (!reply.ok())
        co_return;
    Log::Reply(lcReco, u"get_valor_modalidad:"_qs, reply.body);
    // Rows win over the word "error", which might stand in the text of a behaviour.
    std::optional<NewConductas> read = Rows(reply, &NewConductas::valores);
    // Without "error", an empty list is a valid answer and clears the choices; with it, the
    // earlier choices stay.
    if (!read && !Contains(reply, "error"))
        read = Json::Read<NewConductas>(reply.body);
    if (!read)
        co_return;
    conductasNew = *read;
    if (ReconScreens::stepOne)
        ReconScreens::stepOne->setItemsValor();
}

// Sending.

Routine ReconScWebservices::VerificarReconocimiento(int id_reconocido, int id_reconocedor)
{
    // No request is made and neither id is used: step two is prepared here and opened after half a
    // second.
    Q_UNUSED(id_reconocido)
    Q_UNUSED(id_reconocedor)
    if (ReconScreens::stepTwo) {
        ReconScreens::stepTwo->OpcionesNuevasConductas();
        ReconScreens::stepTwo->InitGrupo();
    }
    co_await Wait(0.5s);
    // The pointer is read after the wait, since step one may have been closed meanwhile.
    if (ReconScreens::stepOne)
        ReconScreens::stepOne->OpenStepTwo();
}

// Sends one person's recognition. On success it notifies, shows the confirmation, reloads the wall
// and resets the steps, in that order; on failure it warns and leaves what was entered in place
// for another try.
Routine ReconScWebservices::SetReconocimientoIndividualInternalExternal(int id_interno_externo, int id_reconocido,
                                                                        int id_reconocedor, QString comentario,
                                                                        QString id_lider, int id_modalidad_conducta,
                                                                        int zelta_vovev)
{
    // With `prueba` set the method only logs: nothing is sent and no screen changes.
    if (prueba) {
        qCDebug(lcReco).noquote() << u"usuario "_qs + QString::number(id_reconocido);
        co_return;
    }
    // This copy serves only up to the request; afterwards the pointer is read afresh, because the
    // screen may be gone.
    StepThreeScreen* const step3 = ReconScreens::stepThree;
    if (step3)
        step3->ShowLoader(true);
    // The team is read before the wait and kept, so that the choice of wall below matches what was
    // sent.
    const int equipo = ReconScreens::stepOne ? ReconScreens::stepOne->EquipoId() : 0;
    const bool externo = equipo == 3;
    Form form{{"interno_externo", id_interno_externo},
              {"reconocido", id_reconocido},
              {"reconocedor", id_reconocedor},
              {"comentario", comentario},
              {"valor_comportamiento", id_modalidad_conducta}};
    // For a contractor the boss comes from the look-up and id_lider is not used; for staff it is
    // the leader passed in.
    if (externo)
        form.add("jefe", jefeExterno.jefes.id_usuario);
    else
        form.add("jefe", id_lider);
    form.add("zelta_vovev", zelta_vovev);
    const StepTwoScreen::Photo foto =
        ReconScreens::stepTwo ? ReconScreens::stepTwo->FotoReconocimiento() : StepTwoScreen::Photo{};
    // With no photo the field `url_img` is left out altogether.
    if (!foto.tex.isNull())
        form.add("url_img", DataConverters::EncodeBytesBase64(Picture::EncodeJpeg(foto.tex, 75)));
    form.add("nombre_grupo", 0);
    // 1 marks an individual recognition; the group method sends 2 to the same route.
    form.add("tipo_r", 1);
    form.add("formato", ".jpg");
    form.add("formato2", ".jpg");
    form.add("img_grupo", "");
    qCDebug(lcReco).noquote() << u"id_reconocido: "_qs + QString::number(id_reconocido) + u"\nid_reconocedor: "_qs
            + QString::number(id_reconocedor) + u"\ncomentario: "_qs + comentario + u"\nvalor_comportamiento: "_qs
            + QString::number(id_modalidad_conducta) + (externo ? QString() : u"\nid_lider: "_qs + id_lider)
            + u"\nnombre_grupo: 0\ntipo_r: 1"_qs;
    const Reply reply = co_await Http::Post(ReconPhpManager::reconocerInternoExterno(), form.encoded());
    Log::Reply(lcReco, u"recon_Individual: "_qs, reply.body);
    if (ReconScreens::stepThree)
        ReconScreens::stepThree->ShowLoader(false);
    // Success needs a reply that has not failed and the word "true" in its body. In any other case
    // the confirm button is made usable again.
    if (reply.failed() || !Contains(reply, "true")) {
        if (ReconScreens::stepThree) {
            ReconScreens::stepThree->PanelWarning();
            ReconScreens::stepThree->SetConfirmUsable(true);
        }
        co_return;
    }
    if (ReconScreens::stepThree)
        ReconScreens::stepThree->SetConfirmUsable(true);
    NotificationsManager::EnviarNoti(scMain ? scMain->player_idReconocido : QString(), felicidades, false);
    if (ReconScreens::stepThree)
        ReconScreens::stepThree->ReconocimientoConfirmado();
    // The external wall is chosen only for team 3 with a known boss: team 3 with boss id 0 loads
    // the internal one. The tab lit below follows the same flag, so that tab and list agree.
    const bool externos = jefeExterno.jefes.id_usuario != 0 && externo;
    if (externos)
        GetExternalReconocimientos();
    else
        GetInternalReconocimientos();
    if (ReconScreens::wall)
        ReconScreens::wall->CambiarEstadoBotones(externos);
    // The steps are reset last, once nothing here needs their choices any more.
    if (ReconScreens::stepOne)
        ReconScreens::stepOne->ResetParametros();
    if (ReconScreens::stepTwo)
        ReconScreens::stepTwo->ResetParametros();
    if (ReconScreens::stepThree)
        ReconScreens::stepThree->SetReconocimientoConfirmado(true);
}

// Sends one recognition for several people, whose ids arrive as a single text and are passed on as
// they are. The course is that of the individual send, with a second picture for the group.
Routine ReconScWebservices::SetReconocimientoGrupoInternalExternal(int id_interno_externo, QString idUsuarios,
                                                                   int id_reconocedor, QString comentario,
                                                                   QString id_lider, int id_modalidad_conducta,
                                                                   int groupID, int zelta_vovev)
{
    qCDebug(lcReco).noquote() << u"usuarios "_qs + idUsuarios;
    if (prueba) {
        qCDebug(lcReco).noquote() << u"data"_qs + idUsuarios;
        co_return;
    }
    if (ReconScreens::stepThree)
        ReconScreens::stepThree->ShowLoader(true);
    Form form{{"interno_externo", id_interno_externo},
              {"reconocido", idUsuarios},
              {"reconocedor", id_reconocedor},
              {"comentario", comentario},
              {"valor_comportamiento", id_modalidad_conducta},
              {"jefe", id_lider},
              {"zelta_vovev", zelta_vovev}};
    const StepTwoScreen::Photo foto =
        ReconScreens::stepTwo ? ReconScreens::stepTwo->FotoReconocimiento() : StepTwoScreen::Photo{};
    const StepTwoScreen::Photo grupo =
        ReconScreens::stepTwo ? ReconScreens::stepTwo->FotoGrupo() : StepTwoScreen::Photo{};
    // A picture goes along only if it exists and is shown; one that is held but hidden stays out,
    // and so does its field.
    if (!foto.tex.isNull() && foto.shown)
        form.add("url_img", DataConverters::EncodeBytesBase64(Picture::EncodeJpeg(foto.tex, 75)));
    if (!grupo.tex.isNull() && grupo.shown)
        form.add("img_grupo", DataConverters::EncodeBytesBase64(Picture::EncodeJpeg(grupo.tex, 75)));
    // For contractors `nombre_grupo` carries the company id that step one gives as text, otherwise
    // groupID.
    const bool externos = id_interno_externo == 3;
    if (externos)
        form.add("nombre_grupo", ReconScreens::stepOne ? ReconScreens::stepOne->EmpresaIdString() : QString());
    else
        form.add("nombre_grupo", groupID);
    form.add("tipo_r", 2);
    form.add("formato", ".jpg");
    form.add("formato2", ".jpg");
    qCDebug(lcReco).noquote() << u"reconocido:"_qs + idUsuarios + u"\nid_reconocedor: "_qs
            + QString::number(id_reconocedor) + u"\ncomentario: "_qs + comentario + u"\nvalor_comportamiento: "_qs
            + QString::number(id_modalidad_conducta) + u"\nid_lider: "_qs + id_lider
            + (externos ? QString() : u"\nnombre_grupo: "_qs + QString::number(groupID)) + u"\ntipo_r: 2"_qs;
    const Reply reply = co_await Http::Post(ReconPhpManager::reconocerInternoExterno(), form.encoded());
    if (ReconScreens::stepThree)
        ReconScreens::stepThree->ShowLoader(false);
    Log::Reply(lcReco, u"recon_grupo: "_qs, reply.body);
    // This branch is for a request that did not succeed; an answer that came but lacks "true" is
    // handled further down.
    if (!reply.ok()) {
        qCDebug(lcReco) << "error";
        if (ReconScreens::stepThree) {
            ReconScreens::stepThree->PanelWarning();
            ReconScreens::stepThree->SetConfirmUsable(true);
        }
        co_return;
    }
    if (ReconScreens::stepThree)
        ReconScreens::stepThree->SetConfirmUsable(true);
    if (!Contains(reply, "true")) {
        qCDebug(lcReco) << "ha ocurrido un error reconocimiento fallido";
        if (ReconScreens::stepThree) {
            ReconScreens::stepThree->PanelWarning();
            ReconScreens::stepThree->SetReconocimientoConfirmado(true);
        }
        co_return;
    }
    // The last argument is true for a group and false in the individual send.
    NotificationsManager::EnviarNoti(scMain ? scMain->player_idReconocido : QString(), felicidades, true);
    if (ReconScreens::stepThree)
        ReconScreens::stepThree->ReconocimientoConfirmado();
    GetInternalReconocimientos();
    // The internal wall is reloaded, so its tab is the one lit.
    if (ReconScreens::wall)
        ReconScreens::wall->CambiarEstadoBotones(false);
    if (ReconScreens::stepOne)
        ReconScreens::stepOne->ResetParametros();
    if (ReconScreens::stepTwo)
        ReconScreens::stepTwo->ResetParametros();
    if (ReconScreens::stepThree)
        ReconScreens::stepThree->SetReconocimientoConfirmado(true);
    qCDebug(lcReco) << "true";
}

// Lists, likes, totals and medals.

Routine ReconScWebservices::GetInternalReconocimientos()
{
    // A first page replaces the held list and makes replies still on their way to the wall
    // outdated.
    return WallPage(Wall::Internal, true);
}

Routine ReconScWebservices::GetExternalReconocimientos()
{
    return WallPage(Wall::External, true);
}

Routine ReconScWebservices::GetMasInternalReconocimientos()
{
    // A further page continues the held list and keeps the current ticket.
    return WallPage(Wall::Internal, false);
}

Routine ReconScWebservices::GetMasExternalReconocimientos()
{
    return WallPage(Wall::External, false);
}

// Loads one page of the wall, for either tab. Both tabs share one held list, so it must hold
// records of a single kind; the ticket sees to that when the tab changes during a request.
Routine ReconScWebservices::WallPage(Wall kind, bool first)
{
    const bool external = kind == Wall::External;
    const QList<UsuariosReconocidosInternosExternos>& held = reconocimientos_Nuevos_Internal_External.reconocimientos;
    // A further page follows the last record held; with nothing held the first page is what comes next.
    const QString cursor = first || held.isEmpty() ? u"0"_qs : QString::number(held.last().id);
    // A first page takes a new number, a further page the current one. If a further page leaves
    // with 4 and a tab change raises the number to 5, the late page no longer matches and is not
    // appended to the other tab's list.
    const int ticket = first ? ++m_wallTicket : m_wallTicket;
    qCDebug(lcReco).noquote() << (external
                                      ? u"llamando reconocimientos externos"_qs
                                      : u"llamando reconocimientos internos"_qs + (first ? QString() : u' ' + cursor));
    if (ReconScreens::wall)
        ReconScreens::wall->ShowLoading(true);
    // Asks for 30 records of `tipo` 0, the wall, with `interno_externo` 2 for the external tab and
    // 1 for the internal one.
    const QString url = ListUrl(0, OwnId(), cursor, 30, external ? 2 : 1);
    qCDebug(lcReco).noquote() << url;
    const Reply reply = co_await Http::Get(url);
    // The loading sign is left alone here: it now belongs to the newer request, which removes it
    // itself.
    if (ticket != m_wallTicket)
        co_return; // another tab was asked for since
    Log::Reply(lcReco, u""_qs, reply.body);
    if (!reply.ok())
        qCDebug(lcReco) << "Error de conexión";
    std::optional<ReconocimientosInternalExternal> read =
        Rows(reply, &ReconocimientosInternalExternal::reconocimientos);
    // A readable empty list is accepted, so a first page without records clears the wall.
    if (!read && reply.ok() && !Contains(reply, "Internal Server Error"))
        read = Json::Read<ReconocimientosInternalExternal>(reply.body);
    WallScreen* const wall = ReconScreens::wall;
    // The held list and the pictures stay as they are after a failure; only the loading sign goes.
    if (!read || !reply.ok()) {
        if (wall)
            wall->ShowLoading(false);
        co_return;
    }
    if (first) {
        // The old pictures are cleared before the list is replaced; Init below then starts from
        // the new records.
        if (wall)
            wall->ClearPictures();
        reconocimientos_Nuevos_Internal_External = *read;
    } else {
        // The last record appended also supplies the next cursor: 30 held and 30 more make 60, and
        // the next page follows the 60th.
        reconocimientos_Nuevos_Internal_External.reconocimientos.append(read->reconocimientos);
    }
    // Emitted even without a wall screen, because the held list has changed in any case.
    Q_EMIT wallChanged();
    if (!wall)
        co_return;
    if (first) {
        wall->SetFlags(external, !external, true);
        wall->Init();
    } else {
        wall->SetFlags(external, false, false);
        wall->Appended();
    }
    wall->ShowLoading(false);
}

// Builds the address for the wall and the profile lists. `tipo` is 0 for the wall, 1 for received
// and 2 for sent; `uid` is the last record already held, or 0 for the start. The page after record
// 310 of the internal wall has "uid=310&limite=30&interno_externo=1".
QString ReconScWebservices::ListUrl(int tipo, const QString& id, const QString& uid, int limite, int interno_externo)
{
    return Query(ReconPhpManager::get_reconocimientos_internal_external(),
                 {{"tipo", QString::number(tipo)},
                  {"id_usuario", id},
                  {"uid", uid},
                  {"limite", QString::number(limite)},
                  {"interno_externo", QString::number(interno_externo)}});
}

Routine ReconScWebservices::GetReconRecibidos(int id)
{
    // The number has to grow before the two calls below, since each notes it when it starts;
    // raised later, it would make their own replies look outdated.
    ++m_profileTicket;
    GetTotalReconocimientos(1, 1);
    // The notice addresses the user on the own profile and speaks of the other person elsewhere.
    const QString none = id == datosUsuario.id_usuario ? u"Aún no tienes\n reconocimientos\n..."_qs
                                                       : u"Aún no tiene\n reconocimientos\n..."_qs;
    return ProfileFirstPage(ListUrl(1, QString::number(id), u"0"_qs, 10, 1), 0, none,
                            QString::number(id) + u" / GetReconRecibidos: "_qs);
}

// Keeps the ticket, because the page belongs to the list already open. The last id comes from the
// view as text and goes through QueryValue.
Routine ReconScWebservices::GetMoreReconRecibidos(int id, QString lastId)
{
    return ProfileMorePages(ListUrl(1, QString::number(id), PhpManager::QueryValue(lastId), 10, 1), 0,
                            QString::number(id) + u" / GetReconRecibidos: "_qs);
}

// Opens the sent list, which is that of the signed-in user whatever `id` says. `mode` picks
// internal or external, for the total as for the list.
Routine ReconScWebservices::GetReconEnviados(int id, int mode)
{
    Q_UNUSED(id)
    ++m_profileTicket;
    GetTotalReconocimientos(2, mode);
    return ProfileFirstPage(ListUrl(2, OwnId(), u"0"_qs, 10, mode), 1, u"Aún no has hecho\n reconocimientos\n..."_qs,
                            u"enviados:"_qs);
}

// Continues the sent list; `mode` must be the one it was opened with, or the two kinds would mix.
Routine ReconScWebservices::GetMoreReconEnviados(int id, int mode, QString lastID)
{
    Q_UNUSED(id)
    return ProfileMorePages(ListUrl(2, OwnId(), PhpManager::QueryValue(lastID), 10, mode), 1, u"enviados:"_qs);
}

// Loads the first page of a profile list, with tipoReco 0 for received and 1 for sent. There are
// three outcomes: a list that was read, the service saying there are none, and a lost or
// unreadable reply.
Routine ReconScWebservices::ProfileFirstPage(QString url, int tipoReco, QString none, QString logPrefix)
{
    // The caller has just raised the number; this copy marks the list that the reply belongs to.
    const int ticket = m_profileTicket;
    qCDebug(lcReco).noquote() << url;
    const Reply reply = co_await Http::Get(url);
    if (ticket != m_profileTicket)
        co_return; // another profile or list was opened since
    Log::Reply(lcReco, logPrefix, reply.body);
    // "error" is the service's word for none; for the sent list a body too short for a list is none as well.
    const bool saysNone = reply.ok() && (Contains(reply, "error") || (tipoReco == 1 && reply.body.size() < 2));
    // Rows outrank saysNone: a list with "error" in one of its comments is still shown.
    std::optional<ReconocimientosInternalExternal> read =
        reply.ok() ? Rows(reply, &ReconocimientosInternalExternal::reconocimientos) : std::nullopt;
    // Rows refuses an empty list, so a readable one is accepted here.
    if (!read && !saysNone && reply.ok())
        read = Json::Read<ReconocimientosInternalExternal>(reply.body);
    // Nothing of the list shown before may stay, not even under a further page asked after a failure.
    reconocimientos_Nuevos_Internal_External_Recibidos = read.value_or(ReconocimientosInternalExternal{});
    if (!read && !saysNone) {
        // Lost or unreadable: no notice that there are none, only the loading goes.
        if (ReconScreens::profile)
            ReconScreens::profile->ListFailed();
        co_return;
    }
    const int count = int(reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos.size());
    if (ReconScreens::profile) {
        if (read)
            ReconScreens::profile->ShowSinRecibidos(false);
        else
            ReconScreens::profile->ShowSinRecibidos(true, none);
        // The counter is given its number now; the rows follow after the one-second wait.
        ReconScreens::profile->ResetValor(count);
    }
    co_await Wait(1s);
    // Tested again because another list may have been opened during that second.
    if (ticket == m_profileTicket && ReconScreens::profile) {
        ReconScreens::profile->SetCargarReconocimientos(false);
        ReconScreens::profile->Refresh(count, tipoReco);
    }
}

// Appends a page to the open profile list. A failed request and the end of the list are reported
// apart, through ListFailed and PagingEnded, and in both cases the held rows stay.
Routine ReconScWebservices::ProfileMorePages(QString url, int tipoReco, QString logPrefix)
{
    const int ticket = m_profileTicket;
    qCDebug(lcReco).noquote() << url;
    const Reply reply = co_await Http::Get(url);
    // The profile shows another list by now, and these rows must not be added to it.
    if (ticket != m_profileTicket)
        co_return;
    Log::Reply(lcReco, logPrefix, reply.body);
    if (!reply.ok()) {
        if (ReconScreens::profile)
            ReconScreens::profile->ListFailed();
        co_return;
    }
    std::optional<ReconocimientosInternalExternal> read =
        Rows(reply, &ReconocimientosInternalExternal::reconocimientos);
    if (!read) {
        // "error" or an empty page: the list already holds all there is, and only the paging ends.
        if (ReconScreens::profile)
            ReconScreens::profile->PagingEnded();
        co_return;
    }
    QList<UsuariosReconocidosInternosExternos>& held =
        reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos;
    held.append(read->reconocimientos);
    // Counts the whole list, not the page: 10 held and 4 new give 14.
    const int count = int(held.size());
    // This copy is used only up to the wait below; after it the pointer is read again.
    ProfileScreen* const view = ReconScreens::profile;
    if (view)
        view->ShowSinRecibidos(false);
    // The sent list shows its rows at once, the received one after the counter has run.
    if (view && tipoReco == 1) {
        view->SetCargarReconocimientos(false);
        view->Refresh(count, tipoReco);
    }
    if (view)
        view->ResetValor(count);
    co_await Wait(1s);
    // Only the received list still has rows to show here; the sent one was refreshed before the
    // wait.
    if (tipoReco == 0 && ticket == m_profileTicket && ReconScreens::profile) {
        ReconScreens::profile->SetCargarReconocimientos(false);
        ReconScreens::profile->Refresh(count, tipoReco);
    }
}

// Asks for the number of recognitions, `tipo` 1 for received and 2 for sent. It notes the ticket
// without raising it, so it has to be called after the list's opener has done so.
Routine ReconScWebservices::GetTotalReconocimientos(int tipo, int mode)
{
    const int ticket = m_profileTicket;
    const QString url =
        Query(ReconPhpManager::get_total_reconocimientos(),
              {{"tipo", QString::number(tipo)}, {"id_usuario", OwnId()}, {"interno_externo", QString::number(mode)}});
    qCDebug(lcReco).noquote() << url;
    const Reply reply = co_await Http::Get(url);
    if (ticket != m_profileTicket)
        co_return;
    Log::Reply(lcReco, u"enviados:"_qs, reply.body);
    if (!reply.ok()) {
        qCDebug(lcReco).noquote() << u"ha ocurrido un error: "_qs + reply.errorText;
        co_return;
    }
    if (Contains(reply, "error"))
        co_return;
    const std::optional<TotalReconocimientos> read = Json::Read<TotalReconocimientos>(reply.body);
    if (!read)
        co_return;
    // The total is only stored and logged; no screen is told from here.
    recoTotales = *read;
    qCDebug(lcReco) << " total de reconocimientos " << recoTotales.reconocimientos;
}

// Sends a like. The reply is only logged: no held record or screen is changed here, whatever the
// answer.
Routine ReconScWebservices::DarLike(int id_recon, int id_usuario)
{
    const Form form{{"id_reconocimiento", id_recon}, {"id_usuario", id_usuario}};
    qCDebug(lcReco).noquote() << u"id_recon:"_qs + QString::number(id_recon) + u"/id_usuario:"_qs
            + QString::number(id_usuario);
    const Reply reply = co_await Http::Post(ReconPhpManager::setLike(), form.encoded());
    Log::Reply(lcReco, u""_qs, reply.body);
}

Routine ReconScWebservices::IsMedal(int usuarioId)
{
    const Form form{{"id_usuario", usuarioId}};
    const Reply reply = co_await Http::Post(ReconPhpManager::is_medal(), form.encoded());
    // A body with "false" means that there is no medal to announce.
    if (!reply.ok() || Contains(reply, "false"))
        co_return;
    const std::optional<MedallaComite> read = Json::Read<MedallaComite>(reply.body);
    if (!read)
        co_return;
    // Stored before the announcement opens, because UpdateMedalla reads the id from here when it
    // closes.
    medallaComite = *read;
    if (ReconScreens::medal)
        ReconScreens::medal->Init();
}

// Reports the medal that IsMedal stored last, so it is meaningful only after an announcement.
void ReconScWebservices::UpdateMedalla()
{
    UpdateandoMedal(medallaComite.id_medalla);
}

Routine ReconScWebservices::UpdateandoMedal(int idMedalla)
{
    const QString url = Query(ReconPhpManager::update_medal(), {{"id_medalla_usuario", QString::number(idMedalla)}});
    const Reply reply = co_await Http::Get(url);
    // The answer is dropped on purpose: nothing here depends on it.
    Q_UNUSED(reply)
}

// Loads a user's committee medals for the profile. It shares the profile ticket without raising
// it, so a call made before a list is opened loses its reply; call it after GetReconRecibidos or
// GetReconEnviados.
Routine ReconScWebservices::GetMedallas(int usuarioId)
{
    const int ticket = m_profileTicket;
    const QString url = Query(ReconPhpManager::getMedallas(), {{"id_usuario", QString::number(usuarioId)}});
    const Reply reply = co_await Http::Get(url);
    if (ticket != m_profileTicket)
        co_return;
    Log::Reply(lcReco, u""_qs, reply.body);
    if (!reply.ok() || Contains(reply, "error"))
        co_return;
    const std::optional<MedalsReco> read = Json::Read<MedalsReco>(reply.body);
    if (!read)
        co_return;
    // Replaced as a whole before the profile is told to draw the medals.
    medalsReco = *read;
    if (ReconScreens::profile)
        ReconScreens::profile->SetMedallasComite();
}

// The leader's team selection.

Routine ReconScWebservices::GetInfoLeader()
{
    // The id goes out as text here, under `id_user` rather than the `id_usuario` of the other
    // forms.
    const Form form{{"id_user", OwnId()}};
    const Reply reply = co_await Http::Post(ReconPhpManager::getInfoLeader(), form.encoded());
    Log::Reply(lcReco, u""_qs, reply.body);
    if (!reply.ok())
        co_return;
    const std::optional<LeaderInfo> read = Json::Read<LeaderInfo>(reply.body);
    if (!read)
        co_return;
    leaderInfo = *read;
    // The button is set one frame later, and scMain is tested only after that wait.
    co_await NextFrame();
    // An empty `err` means a leader with members to select, and only then is the argument true.
    if (scMain)
        scMain->ActivarBotonMiEquipo(leaderInfo.err.isEmpty());
}

QString RecipientName(const ReconocidoInternalExternal& r)
{
    // The contractor's fields are used only when the staff first name is empty and `nombres` is
    // not. Trimming removes the space left by missing surnames: "Juan" and no surnames give
    // "Juan".
    if (r.primer_nombre_usuario.isEmpty() && !r.nombres.isEmpty())
        return (r.nombres + u' ' + r.apellidos).trimmed();
    QString name = r.primer_nombre_usuario + u' ' + r.apellido_pat_usuario;
    // The test avoids a trailing space: "Ana", "Rojas" and no maternal surname give "Ana Rojas".
    if (!r.apellido_mat_usuario.isEmpty())
        name += u' ' + r.apellido_mat_usuario;
    return name;
}

} // namespace Reco
