/*
 * Walks through the EPP section as a worker and as a supervisor, with the server answering
 * normally. The worker saves a missing size, builds a request from a template and by hand, sends
 * it, finds it in the lists and confirms a pick-up; the supervisor looks at team requests and
 * confirms one whole. Each tap is followed by checks on the section's state and on the exact
 * fields posted. The steps build on each other: the size saved early turns up in the request, and
 * the code the database gives that request is looked for in the list.
 */
#include "equipment/EPPSection.h"

TEST_F(EPPSection, AWorkerSavesHisMissingSizeRequestsByTemplateAndSinglyAndPicksUp)
{
    SignIn(6);
    Driver app(options());
    open(app);
    app.Snap("menu");
    EXPECT_EQ(Field(app.server().last("EPP/general/get_verifica_jefe.php"), "id_usuario"), "6");
    // This entry belongs to supervisors, whose own test taps it.
    EXPECT_FALSE(app.Shows("Solicitar para mi equipo"));
    EXPECT_TRUE(*section()->boss2.iconoRetiroEPP);
    EXPECT_TRUE(section()->boss2.IsPulsing());
    // The badge swells to 1.35 in 0.75 s and rests there 0.75 s, then shrinks to 0.75 in 0.75 s and rests 1 s.
    double most = 0, least = 2, restHigh = 0, restLow = 0, high = 0, low = 0;
    // 130 steps of 0.05 s make 6.5 s, two full beats of 3.25 s, so both rests are seen whole
    // wherever in the beat the sampling starts.
    for (int step = 0; step < 130; ++step) {
        app.Advance(0.05s);
        const double scale = *section()->boss2.iconScale;
        most = std::max(most, scale);
        least = std::min(least, scale);
        // `high` and `low` count the time spent at an extreme without a break and fall to zero on
        // leaving it; the longest such stays are the two rests.
        high = scale > 1.349 ? high + 0.05 : 0;
        low = scale < 0.751 ? low + 0.05 : 0;
        restHigh = std::max(restHigh, high);
        restLow = std::max(restLow, low);
    }
    EXPECT_NEAR(most, 1.35, 0.001);
    EXPECT_NEAR(least, 0.75, 0.001);
    // Sampling every 0.05 s can misjudge each end of a rest by a step, hence a tolerance of about
    // two steps.
    EXPECT_NEAR(restHigh, 0.75, 0.11);
    EXPECT_NEAR(restLow, 1.0, 0.11);
    // The back key does nothing here: only the header's arrow leaves.
    app.Back();
    app.Advance(1s);
    ASSERT_NE(section(), nullptr);
    EXPECT_EQ(*section()->mainAlpha, 1);
    EXPECT_EQ(section()->x(), 0);

    // His shoe size is missing: the size panel comes before the catalogue, every row at the size on file.
    tap(app, "Solicitar EPP");
    settle(app);
    ASSERT_TRUE(*section()->panelSelectTallas);
    EXPECT_TRUE(app.Shows("38"));
    app.Snap("tallas");
    // Four presses on the second row take the shoe size from 38 to 42, one size at a time.
    for (int i = 0; i < 4; ++i)
        tap(app, "Talla siguiente", 1);
    EXPECT_TRUE(app.Shows("42"));
    tap(app, "Guardar tallas");
    settle(app);
    // All four sized articles are posted, not just the one that was missing. Size 42 of article 3
    // is `id_size` 25.
    EXPECT_EQ(Field(app.server().last(Route::Sizes), "mis_epp"),
              R"({"id_user":6,"epp":[{"id_epp":2,"id_size":12},{"id_epp":3,"id_size":25},{"id_epp":6,"id_size":31},)"
              R"({"id_epp":8,"id_size":43}]})");
    EXPECT_FALSE(*section()->panelSelectTallas);
    EXPECT_EQ(Field(app.server().last("EPP/general/get_lista_epp.php"), "id_area"), "1");
    ASSERT_TRUE(app.Shows("Casco de seguridad blanco"));
    app.Snap("catalogo");

    // A template chooses its articles; then one is dropped and another added by hand.
    tap(app, "Plantillas");
    tap(app, "Ingreso a mina");
    app.Snap("plantillas");
    tap(app, "Aplicar plantilla");
    settle(app);
    EXPECT_TRUE(app.server().last("EPP/Templates/get_epp_templates_epps.php").query.contains({"id_template", "1"}));
    EXPECT_TRUE(app.Shows("Plantilla: Ingreso a mina"));
    EPPNuevaSolicitud& wizard = section()->nuevasolicitudepp;
    EXPECT_EQ(wizard.idsEPP, (QStringList{"1", "4", "2", "3", "6"}));
    // The template had already chosen this article, so tapping it drops 6 from the list. The next
    // tap adds 8 at the end: the list keeps the order of choosing.
    tap(app, "Chaleco reflectante");
    tap(app, "Buzo de trabajo");
    EXPECT_EQ(wizard.idsEPP, (QStringList{"1", "4", "2", "3", "8"}));
    app.Snap("elegidos");
    tap(app, "Continuar");

    // Sizes start at the profile's; quantities stop at the limit and the stock.
    ASSERT_EQ(*wizard.paso, 2);
    // The rows follow the order of `idsEPP`: helmet, glasses, gloves, shoes, overall. The overall
    // gets no press and stays at 0.
    tap(app, "Sumar", 0);
    tap(app, "Sumar", 1);
    tap(app, "Sumar", 1);
    tap(app, "Sumar", 2);
    // Only rows with a size have this button, so index 0 is the gloves, the third row; their size
    // goes from 12 to 13, which is L.
    tap(app, "Talla siguiente", 0);
    tap(app, "Sumar", 3);
    app.Snap("cantidades");
    // Back to the catalogue and forward again: every choice is kept.
    tap(app, "Volver", -1);
    tap(app, "Continuar");
    const QVariantList rows = *wizard.cantidadRows;
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].toMap().value("cantidad").toInt(), 1);
    // One helmet is already the limit, so its quantity cannot be raised further.
    EXPECT_FALSE(rows[0].toMap().value("sube").toBool());
    EXPECT_EQ(rows[1].toMap().value("resto").toString(), "Quedan 16 en el stock");
    EXPECT_EQ(rows[2].toMap().value("talla").toString(), "L");
    EXPECT_EQ(rows[3].toMap().value("talla").toString(), "42");
    EXPECT_EQ(rows[4].toMap().value("cantidad").toInt(), 0);

    tap(app, "Continuar");
    EXPECT_TRUE(app.Shows("Nº 42"));
    app.Snap("revision");
    tap(app, "Enviar solicitud");
    settle(app);
    // Articles without sizes go out with `id_talla` 0 and an empty name, and the overall is sent
    // even though its quantity is 0.
    EXPECT_EQ(
        Field(app.server().last(Route::Send), "mis_epp"),
        R"({"id_usuario":6,"listado_epp":[)"
        R"({"id_epp":1,"name_epp":"Casco de seguridad blanco","cantidad_solicitada":1,"id_talla":0,"name_talla":""},)"
        R"({"id_epp":4,"name_epp":"Lentes con filtro UV","cantidad_solicitada":2,"id_talla":0,"name_talla":""},)"
        R"({"id_epp":2,"name_epp":"Guantes anticorte","cantidad_solicitada":1,"id_talla":13,"name_talla":"L"},)"
        R"({"id_epp":3,"name_epp":"Zapatos de seguridad","cantidad_solicitada":1,"id_talla":25,"name_talla":"42"},)"
        R"({"id_epp":8,"name_epp":"Buzo de trabajo","cantidad_solicitada":0,"id_talla":43,"name_talla":"L"}]})");
    // The newest row is the request just sent, so its code is read from the database instead of
    // being written into the test.
    const QString code =
        app.server().db().scalar("SELECT codigo FROM epp_solicitudes ORDER BY id DESC LIMIT 1").toString();
    ASSERT_TRUE(*section()->veloExitoEnvio);
    EXPECT_TRUE(app.Shows(u"Tu solicitud quedó en revisión en bodega.\n\nTu número de solicitud es "_qs + code));
    app.Snap("exito");
    // Taken before the panel closes: accepting must ask for the counter exactly once more, which
    // brings the menu up to date.
    const int counts = app.server().all("EPP/usuarios/get_contador_solicitudes_espera.php").size();
    tap(app, "Aceptar");
    settle(app);
    EXPECT_EQ(app.server().all("EPP/usuarios/get_contador_solicitudes_espera.php").size(), counts + 1);
    EXPECT_EQ(*section()->mainAlpha, 1);

    // The request is among the pending ones.
    tap(app, "Estado de solicitudes");
    settle(app);
    // `tipo_solicitud` picks the list: 0 for pending requests, 1 for those ready for pick-up, 2
    // for finished ones.
    EXPECT_EQ(Field(app.server().last("EPP/general/get_lista_solicitudes.php"), "tipo_solicitud"), "0");
    ASSERT_TRUE(app.Shows(u"N.º "_qs + code));
    app.Snap("pendientes");
    tap(app, u"N.º "_qs + code);
    ASSERT_TRUE(*section()->veloEstadosPends);
    EXPECT_TRUE(app.Shows("Juan Pablo Pérez Araya"));
    app.Snap("detalle");
    tap(app, "Volver", -1);
    tap(app, "Finalizadas");
    settle(app);
    EXPECT_EQ(Field(app.server().last("EPP/general/get_lista_solicitudes.php"), "tipo_solicitud"), "2");
    app.Snap("finalizadas");
    tap(app, "Volver");
    settle(app);

    // The request ready for pick-up: not everything ticked asks first; all of it confirms.
    tap(app, "Retiro de EPP");
    settle(app);
    EXPECT_EQ(Field(app.server().last("EPP/general/get_lista_solicitudes.php"), "tipo_solicitud"), "1");
    // Finds this worker's own request in state 4, ready for pick-up; its id and code are both
    // needed to check the posts below.
    const QVariantMap ready = app.server().db().row(
        "SELECT id, codigo FROM epp_solicitudes WHERE id_usuario = 6 AND equipo = 0 AND id_estado = 4");
    app.Snap("retiros");
    tap(app, u"N.º "_qs + ready["codigo"].toString());
    ASSERT_TRUE(*section()->veloEpprecibidos);
    tap(app, "Casco de seguridad blanco");
    app.Snap("recibo");
    // Just one of three lines is ticked, so the section asks first and nothing may have been
    // posted yet.
    tap(app, "Confirmar retiro");
    EXPECT_TRUE(*section()->veloNotAll);
    EXPECT_TRUE(app.server().all(Route::Receipt).isEmpty());
    app.Snap("no-todo");
    tap(app, "Revisar");
    tap(app, "Guantes anticorte");
    tap(app, "Sumar", 1);
    tap(app, "Lentes con filtro UV");
    tap(app, "Sumar", 2);
    tap(app, "Confirmar retiro");
    settle(app);
    EXPECT_EQ(Field(app.server().last(Route::Receipt), "recibido"),
              QStringLiteral(R"({"id_usuario":6,"id_solicitud":%1,"listado_epp":[{"id_epp":1,"cantidad_entregada":1},)"
                             R"({"id_epp":2,"cantidad_entregada":2},{"id_epp":4,"cantidad_entregada":2}]})")
                  .arg(ready["id"].toInt()));
    // The receipt names the request by its id, the state update by its code.
    EXPECT_EQ(Field(app.server().last(Route::State), "code_request"), ready["codigo"].toString());
    ASSERT_TRUE(*section()->veloSendSolicitudDespacho);
    app.Snap("retiro-confirmado");
    tap(app, "Listo");
    settle(app);
    // That was the only request waiting, so the menu's icon goes off and stops pulsing.
    EXPECT_FALSE(*section()->boss2.iconoRetiroEPP);
    EXPECT_FALSE(section()->boss2.IsPulsing());
    app.Snap("menu-sin-retiros");
}

TEST_F(EPPSection, ASupervisorSeesHisTeamsRequestsAndConfirmsATeamPickUpWhole)
{
    SignIn(2);
    Driver app(options());
    open(app);
    EXPECT_TRUE(*section()->isJefe);
    EXPECT_EQ(Field(app.server().last("EPP/jefe/get_contador_solicitudes_espera_jefe.php"), "id_usuario"), "2");
    EXPECT_FALSE(app.server().all("EPP/jefe/get_Last_Solicitud_Jefe.php").isEmpty());
    // The articles of the last team request are already loaded with the menu, ready to be offered
    // again.
    EXPECT_EQ(section()->boss2.lastSolicitud.idsArticulosSolicitud, (QStringList{"2", "4"}));
    EXPECT_TRUE(*section()->boss2.iconoRetiroEPP);
    app.Snap("menu-jefe");

    // His last team request is offered again before a new one starts.
    tap(app, "Solicitar para mi equipo");
    EXPECT_TRUE(*section()->nuevaSolicJefe.openAlertaDataAnterior);
    // The offer is closed by a direct call, so that the menu can be used for the next steps.
    section()->nuevaSolicJefe.CerrarAlertaDataAnterior();

    tap(app, "Estado de solicitudes");
    settle(app);
    // A supervisor's lists come from a route and field names of their own, though the type numbers
    // mean the same as for a worker.
    const auto list = app.server().last("EPP/jefe/post_multi_request_get_list.php");
    EXPECT_EQ(Field(list, "id_user"), "2");
    EXPECT_EQ(Field(list, "type_request"), "0");
    tap(app, "N.º 20002");
    ASSERT_TRUE(*section()->veloEstadosPendsJefe);
    EXPECT_TRUE(app.Shows("Cantidad Solicitada: 6"));
    EXPECT_FALSE(app.Shows("Francisca Javiera Soto Contreras"));
    // The workers behind the total of 6 are listed only once this line is opened, with one given
    // name and both surnames.
    tap(app, "Ver trabajadores (3)");
    EXPECT_TRUE(app.Shows("Francisca Soto Contreras"));
    app.Snap("detalle-equipo");
    tap(app, "Volver", -1);
    tap(app, "Volver");
    settle(app);

    tap(app, "Retiro de EPP");
    settle(app);
    EXPECT_EQ(Field(app.server().last("EPP/jefe/post_multi_request_get_list.php"), "type_request"), "1");
    tap(app, "N.º 20001");
    ASSERT_TRUE(*section()->veloEpprecibidosJefe);
    EXPECT_TRUE(app.Shows("Cantidad a Retirar: 2"));
    app.Snap("retiro-equipo");
    // No line is ticked here: a team's pick-up is confirmed as a whole and does not ask about what
    // is missing.
    tap(app, "Confirmar retiro");
    settle(app);
    // For a team the receipt is posted with zeros and an empty list; it is the state update that
    // names the supervisor and the request.
    EXPECT_EQ(Field(app.server().last(Route::Receipt), "recibido"),
              R"({"id_usuario":0,"id_solicitud":0,"listado_epp":[]})");
    const auto update = app.server().last(Route::State);
    EXPECT_EQ(Field(update, "id_user"), "2");
    EXPECT_EQ(Field(update, "code_request"), "20001");
    ASSERT_TRUE(*section()->veloSendSolicitudDespacho);
    tap(app, "Listo");
    settle(app);
    EXPECT_FALSE(*section()->boss2.iconoRetiroEPP);
}
