#include "equipment/EPPSection.h"

namespace {

const QString Team = QStringLiteral("EPP/usuarios/get_new_lista_usuarios.php");
const QString TeamSizes = QStringLiteral("EPP/usuarios/get_tallas_byUser.php");
const QString TeamSend = QStringLiteral("EPP/jefe/post_request_epp_new.php");
const QString LastRequest = QStringLiteral("EPP/jefe/get_Last_Solicitud_Jefe.php");

// Gives the wizard held by the section that is open now. It goes through section(), which is null
// while no such root exists, so call it only after open() has succeeded.
EPPNuevaSolicitudJefe& Wizard()
{
    return EPPSection::section()->nuevaSolicJefe;
}

} // namespace

// One pass through the four stages with three workers who share one glove stock of 4. Francisca
// takes 2, José takes the last 2, and Manuel gets none because of his size. The steps depend on
// each other: changing one worker's presses changes the rest that the next one sees and the total
// in the summary.
TEST_F(EPPSection, ASupervisorRequestsANewOneForHisTeamWorkerByWorker)
{
    SignIn(2);
    Driver app(options());
    open(app);
    tap(app, "Solicitar para mi equipo");
    // An assertion that stops the test, because the next tap needs the button of this alert.
    ASSERT_TRUE(*Wizard().openAlertaDataAnterior);
    app.Snap("equipo-anterior");
    tap(app, "Nueva solicitud");
    settle(app);
    // The area comes from the signed-in profile, whose id_area_epp is 1.
    EXPECT_TRUE(app.server().last(Team).query.contains({"id_area", "1"}));
    EXPECT_EQ(Wizard().trabajadorRows->size(), 9);
    // A long name wraps instead of being cut.
    const QQuickItem* longName = app.Find("Benjamín Contreras Fuentealba");
    ASSERT_TRUE(longName);
    EXPECT_FALSE(longName->property("truncated").toBool());
    app.Snap("equipo-trabajadores");

    // Next is pressable with nobody chosen, and says so.
    tap(app, "Continuar");
    EXPECT_TRUE(app.Shows("Por favor, selecciona un Trabajador."));
    app.Advance(4s);
    tap(app, "Francisca Soto Contreras");
    tap(app, "José Silva Martínez");
    tap(app, "Manuel Henríquez Alarcón");
    EXPECT_TRUE(app.Shows("3 trabajadores elegidos"));
    app.Snap("equipo-elegidos");
    tap(app, "Continuar");
    settle(app);
    // Here the area travels as a form field, while the worker list had it in the query.
    EXPECT_EQ(Field(app.server().last("EPP/general/get_lista_epp.php"), "id_area"), "1");
    // The order of these taps fixes the row numbers used below: 0 is the helmet without sizes, 1
    // the gloves with sizes, 2 the sold-out respirator. The lines of the body keep the same order.
    tap(app, "Casco de seguridad blanco");
    tap(app, "Guantes anticorte");
    tap(app, "Respirador medio rostro");
    app.Snap("equipo-articulos");
    tap(app, "Continuar");
    settle(app);
    ASSERT_EQ(*Wizard().etapa, 3);
    app.Snap("equipo-cantidades");

    // Francisca reaches the glove limit of 2 in her size on file; the sold-out respirator stays at 0.
    tap(app, "Francisca Soto Contreras");
    settle(app);
    // Opening a worker's card asks for his sizes on file. The settle above has to come first,
    // since the size M checked below depends on that reply.
    EXPECT_EQ(Field(app.server().last(TeamSizes), "id_usuario"), "3");
    ASSERT_TRUE(*Wizard().panelEpps.abierto);
    // The number picks the nth "Sumar" in tree order, which is the row of the panel: one helmet,
    // then two pairs of gloves.
    tap(app, "Sumar", 0);
    tap(app, "Sumar", 1);
    tap(app, "Sumar", 1);
    // This is a copy taken after the presses, so it does not follow later changes of the panel.
    QVariantList rows = *Wizard().panelEpps.rows;
    EXPECT_EQ(rows[1].toMap().value("talla").toString(), "M");
    EXPECT_FALSE(rows[1].toMap().value("sube").toBool());
    // The stock still has 4 - 2 = 2, so it is the limit that stops the gloves here and not the
    // stock. The respirator in row 2 is stopped by having no units.
    EXPECT_EQ(rows[1].toMap().value("resto").toString(), "Quedan 2 en el stock");
    EXPECT_FALSE(rows[2].toMap().value("sube").toBool());
    app.Snap("equipo-trabajador");
    // The name can match more than one shown item, and -1 takes the last in tree order.
    tap(app, "Confirmar", -1);

    // The review waits for every worker's mark.
    tap(app, "Revisar");
    // Only one of the three workers has been confirmed at this point, so the alert opens instead
    // of the summary.
    EXPECT_TRUE(*Wizard().openAlertaFaltanEPPS);
    app.Snap("equipo-faltan");
    tap(app, "Entendido");

    // José sees the two gloves of size M that Francisca left.
    tap(app, "José Silva Martínez");
    settle(app);
    EXPECT_EQ(Wizard().panelEpps.rows->at(1).toMap().value("resto").toString(), "Quedan 2 en el stock");
    tap(app, "Sumar", 0);
    tap(app, "Sumar", 1);
    tap(app, "Sumar", 1);
    // José's two units are the last ones: 4 - 2 - 2 = 0.
    EXPECT_EQ(Wizard().panelEpps.rows->at(1).toMap().value("resto").toString(), "Quedan 0 en el stock");
    tap(app, "Confirmar", -1);

    // Manuel's glove size on file is no longer stocked: that row is locked.
    tap(app, "Manuel Henríquez Alarcón");
    settle(app);
    EXPECT_TRUE(app.Shows("No hay stock disponible para la talla XS seleccionada por el colaborador."));
    EXPECT_FALSE(Wizard().panelEpps.rows->at(1).toMap().value("sube").toBool());
    app.Snap("equipo-sin-talla");
    // The lock holds for the glove row alone; the helmet in row 0 can still be added.
    tap(app, "Sumar", 0);
    tap(app, "Confirmar", -1);
    EXPECT_TRUE(app.Shows("Incompleto"));
    app.Snap("equipo-marcas");

    // Manuel is marked "Incompleto", and that is enough to go on. The summary asks that each
    // worker was confirmed, not that each one received everything.
    tap(app, "Revisar");
    ASSERT_EQ(*Wizard().etapa, 4);
    // The gloves add up over the workers: 2 + 2 + 0 = 4. The helmets would give 3.
    EXPECT_TRUE(app.Shows("× 4"));
    app.Snap("equipo-revision");
    // Counted before the send, so that the comparison further down proves a new request was made
    // and not just the one from opening the section.
    const qsizetype asked = app.server().all(LastRequest).size();
    tap(app, "Enviar solicitud");
    settle(app);
    // The whole text is compared, so the order of fields, workers and lines counts too. Articles
    // without sizes go out with id_size 0, and a line with quantity 0 is sent as well: Manuel's
    // gloves and each worker's respirator are in the body.
    EXPECT_EQ(Field(app.server().last(TeamSend), "mis_epp"),
              R"({"id_applicant":"2","listado_usuarios_epp":[)"
              R"({"id_usuario":"3","listado_epp":[{"id_epp":"1","size_epp":0,"id_size":"0","quantity":1},)"
              R"({"id_epp":"2","size_epp":1,"id_size":"12","quantity":2},)"
              R"({"id_epp":"7","size_epp":0,"id_size":"0","quantity":0}]},)"
              R"({"id_usuario":"4","listado_epp":[{"id_epp":"1","size_epp":0,"id_size":"0","quantity":1},)"
              R"({"id_epp":"2","size_epp":1,"id_size":"12","quantity":2},)"
              R"({"id_epp":"7","size_epp":0,"id_size":"0","quantity":0}]},)"
              R"({"id_usuario":"29","listado_epp":[{"id_epp":"1","size_epp":0,"id_size":"0","quantity":1},)"
              R"({"id_epp":"2","size_epp":1,"id_size":"11","quantity":0},)"
              R"({"id_epp":"7","size_epp":0,"id_size":"0","quantity":0}]}]})");
    EXPECT_TRUE(*section()->veloExitoEnvio);
    EXPECT_EQ(*section()->codigoExito, "Tu número de solicitud es 21005");
    app.Snap("equipo-exito");
    // The request just sent is the one that the next visit may repeat.
    EXPECT_GT(app.server().all(LastRequest).size(), asked);
    EXPECT_EQ(section()->boss2.lastSolicitud.idsArticulosSolicitud, (QStringList{"1", "2", "7"}));
    tap(app, "Aceptar");
    settle(app);
    EXPECT_EQ(*section()->solicitaJefeAlpha, 0);
}

// Takes the articles from a template and fills those without sizes for all workers in one go. It
// shows that a worker whose own panel was never opened can still be sent.
TEST_F(EPPSection, ASupervisorRequestsByTemplateWithTheBulkFill)
{
    SignIn(2);
    Driver app(options());
    open(app);
    tap(app, "Solicitar para mi equipo");
    tap(app, "Nueva solicitud");
    settle(app);
    tap(app, "Francisca Soto Contreras");
    tap(app, "José Silva Martínez");
    tap(app, "Continuar");
    settle(app);
    tap(app, "Plantillas");
    tap(app, "Ingreso a mina");
    tap(app, "Aplicar plantilla");
    settle(app);
    // The parameters are checked one by one, so their order in the query does not matter. The text
    // "False" with its capital letter does.
    const auto query = app.server().last("EPP/Templates/get_epp_templates_epps.php").query;
    EXPECT_TRUE(query.contains({"id_template", "1"}));
    EXPECT_TRUE(query.contains({"id_area", "1"}));
    EXPECT_TRUE(query.contains({"is_complete", "False"}));
    EXPECT_TRUE(app.Shows("Plantilla: Ingreso a mina"));
    // The template's own order is kept, not sorted by id. It decides the row numbers in the panels
    // and the order of the lines in the body.
    EXPECT_EQ(Wizard().listasTrabajadoresEpp.listado_epp, (QStringList{"1", "4", "2", "3", "6"}));
    const QQuickItem* drop = app.Find("Quitar plantilla");
    ASSERT_TRUE(drop);
    EXPECT_FALSE(drop->property("truncated").toBool());
    app.Snap("equipo-plantilla");
    tap(app, "Continuar");
    settle(app);

    // The EPPs without sizes go to everyone at once: one helmet and two glasses each.
    ASSERT_TRUE(*Wizard().refAutorelleno.abierto);
    // Of the five template articles only 1 and 4 have no sizes, so the panel has two rows.
    EXPECT_EQ(Wizard().refAutorelleno.rows->size(), 2);
    tap(app, "Sumar", 0);
    tap(app, "Sumar", 1);
    tap(app, "Sumar", 1);
    // Each press takes one unit for each of the two workers. Two presses on the glasses take 4,
    // and 14 are left out of 18.
    EXPECT_EQ(Wizard().refAutorelleno.rows->at(1).toMap().value("resto").toString(), "Quedan 14 en el stock");
    app.Snap("equipo-autorelleno");
    tap(app, "Aplicar a todos");
    EXPECT_FALSE(*Wizard().refAutorelleno.abierto);

    tap(app, "Francisca Soto Contreras");
    settle(app);
    // The unit given by the bulk fill is already in the worker's row when the panel opens, so
    // nothing has to be pressed again for the helmet.
    EXPECT_EQ(Wizard().panelEpps.rows->at(0).toMap().value("cantidad").toInt(), 1);
    // Row 2 is article 2, the gloves, by the template order 1, 4, 2, 3, 6.
    tap(app, "Sumar", 2);
    tap(app, "Confirmar", -1);
    // José's panel was not opened; what the bulk fill gave him is enough for the summary to open.
    // His sized articles go out with quantity 0, while Francisca's lines carry her sizes 12, 22
    // and 31.
    tap(app, "Revisar");
    ASSERT_EQ(*Wizard().etapa, 4);
    tap(app, "Enviar solicitud");
    settle(app);
    EXPECT_EQ(Field(app.server().last(TeamSend), "mis_epp"),
              R"({"id_applicant":"2","listado_usuarios_epp":[)"
              R"({"id_usuario":"3","listado_epp":[{"id_epp":"1","size_epp":0,"id_size":"0","quantity":1},)"
              R"({"id_epp":"4","size_epp":0,"id_size":"0","quantity":2},)"
              R"({"id_epp":"2","size_epp":1,"id_size":"12","quantity":1},)"
              R"({"id_epp":"3","size_epp":1,"id_size":"22","quantity":0},)"
              R"({"id_epp":"6","size_epp":1,"id_size":"31","quantity":0}]},)"
              R"({"id_usuario":"4","listado_epp":[{"id_epp":"1","size_epp":0,"id_size":"0","quantity":1},)"
              R"({"id_epp":"4","size_epp":0,"id_size":"0","quantity":2},)"
              R"({"id_epp":"2","size_epp":1,"id_size":"","quantity":0},)"
              R"({"id_epp":"3","size_epp":1,"id_size":"","quantity":0},)"
              R"({"id_epp":"6","size_epp":1,"id_size":"","quantity":0}]}]})");
    EXPECT_TRUE(*section()->veloExitoEnvio);
}

TEST_F(EPPSection, ASupervisorRepeatsHisLastRequestAndStepsBack)
{
    SignIn(2);
    Driver app(options());
    open(app);
    tap(app, "Solicitar para mi equipo");
    tap(app, "Repetir última solicitud");
    settle(app);
    // The workers come back already chosen, in the order of the repeated request. The body at the
    // end lists them as 3, 4, 29, so it does not follow the order of choice.
    EXPECT_EQ(Wizard().listasTrabajadoresEpp.lista_trabajadores, (QList<int>{29, 4, 3}));
    app.Snap("equipo-repetir");
    tap(app, "Continuar");
    settle(app);
    EXPECT_EQ(Wizard().listasTrabajadoresEpp.listado_epp, (QStringList{"2", "4"}));
    tap(app, "Casco de seguridad blanco");

    // Back from stage 2 to 1 and on again: no new catalogue request, the choice kept.
    const qsizetype catalogues = app.server().all("EPP/general/get_lista_epp.php").size();
    tap(app, "Volver");
    EXPECT_EQ(*Wizard().etapa, 1);
    tap(app, "Continuar");
    settle(app);
    EXPECT_EQ(app.server().all("EPP/general/get_lista_epp.php").size(), catalogues);
    // The added helmet goes to the end, after the two articles that were repeated.
    EXPECT_EQ(Wizard().listasTrabajadoresEpp.listado_epp, (QStringList{"2", "4", "1"}));
    tap(app, "Continuar");
    settle(app);
    ASSERT_TRUE(*Wizard().refAutorelleno.abierto);
    tap(app, "Sumar", 0);
    tap(app, "Aplicar a todos");
    // No worker's panel was opened. The repeated lines and the single bulk press together are
    // enough to mark all three as complete.
    EXPECT_EQ(app.Texts().count("Completo"), 3);
    app.Snap("equipo-repetir-cantidades");
    tap(app, "Revisar");
    tap(app, "Enviar solicitud");
    settle(app);
    // The piece closes its own line list and worker object, so the three workers are joined below
    // by a comma and the next opening. All three must have exactly the same lines.
    const QString line = R"({"id_epp":"2","size_epp":0,"id_size":"13","quantity":2},)"
                         R"({"id_epp":"4","size_epp":0,"id_size":"","quantity":1},)"
                         R"({"id_epp":"1","size_epp":0,"id_size":"0","quantity":1}]})";
    EXPECT_EQ(Field(app.server().last(TeamSend), "mis_epp"),
              R"({"id_applicant":"2","listado_usuarios_epp":[{"id_usuario":"3","listado_epp":[)" + line
                  + R"(,{"id_usuario":"4","listado_epp":[)" + line + R"(,{"id_usuario":"29","listado_epp":[)" + line
                  + "]}");
}

TEST_F(EPPSection, ATeamSendIsRefusedOnlyWhenTheReplyHoldsBoth404AndSinEpp)
{
    SignIn(2);
    Driver app(options());
    // `ok` is the result given to the callback, and `read` tells whether a parsed reply came with
    // it. The second case has the error number without the refusal text and still counts as sent.
    // Text that is not JSON fails without a reply, even though it contains "sin epp".
    struct Case {
        StandIn::Fault fault;
        bool ok;
        bool read;
    };
    const Case cases[] = {
        {StandIn::Fault::Says(R"({"err":"404","message":"sin epp","epp":{"code_request":""}})"), false, true},
        {StandIn::Fault::Says(R"({"err":"404","message":"ok","epp":{"code_request":"9"}})"), true, true},
        {StandIn::Fault::Says("sin epp, no json"), false, false},
        {StandIn::Fault::ServerError(), false, false},
    };
    for (const Case& c : cases) {
        EPPNuevaSolicitudJefe wizard;
        app.server().fault(TeamSend, c.fault);
        // An empty optional means that the callback has not run yet, which a plain bool could not
        // tell apart from a failure. The callback writes to these locals by reference, so the loop
        // waits for it before they go out of scope.
        std::optional<bool> ok;
        bool read = false;
        wizard.ConfirmarYEnviarSolicitud([&](bool result, std::optional<EPPObject::ServerReader> reply) {
            ok = result;
            read = reply.has_value();
        });
        ASSERT_TRUE(app.AdvanceUntil([&] { return ok.has_value(); }, 10s));
        EXPECT_EQ(*ok, c.ok);
        EXPECT_EQ(read, c.read);
    }

    // A server that never answers is given up at two minutes, as a failure.
    EPPNuevaSolicitudJefe wizard;
    app.server().fault(TeamSend, StandIn::Fault::Never());
    std::optional<bool> ok;
    wizard.ConfirmarYEnviarSolicitud([&](bool result, std::optional<EPPObject::ServerReader>) { ok = result; });
    // The limit is pinned from both sides: nothing after 119 s, and an answer no later than 121 s.
    app.Advance(119s);
    EXPECT_FALSE(ok.has_value());
    ASSERT_TRUE(app.AdvanceUntil([&] { return ok.has_value(); }, 2s));
    EXPECT_FALSE(*ok);
}
