/*
 * Checks the rules and the controllers of the giving wizard in three layers, with no screen
 * loaded. The first tests hand plain state structs to the static functions of ReglasReconocer and
 * compare the warning, text or list that comes back. The next ones drive lone DropdownManager
 * objects wired to each other by hand. The RecoSteps tests then hold a client and three step
 * controllers side by side, put lists straight into the client as if a service had answered, and
 * call what a tap would call. Those controllers share state, so a choice made on one is read back
 * from another and the order of calls matters.
 */
#include "engine/Http.h"
#include "engine/VirtualClock.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/wizard/ConfirmarManager.h"
#include "recognition/wizard/DropdownManager.h"
#include "recognition/wizard/ReconocerManager1.h"
#include "recognition/wizard/ReconociendoManager1.h"
#include "recognition/wizard/ReglasReconocer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using Reco::DropdownManager;
using Reco::ReglasReconocer;

namespace {

// The rule reports one gap at a time, the first in its own order. Rows that leave two gaps pin
// that order, while rows with a single gap pin the wording and the condition that triggers it.
TEST(RecoRules, StepOneAsksForTheFirstMissingChoiceInItsOrder)
{
    // A complete individual recognition of staff, and a complete group, each changed in one point.
    ReglasReconocer::PasoUno persona;
    // Everything not set here keeps its default, so the "complete" row also shows that the
    // untouched fields (grupal, vovev, empresa and the like) ask for nothing.
    persona.modalidad = persona.equipo = persona.zelta = persona.valorZelta = persona.personaElegida = true;
    persona.equipoId = 1;
    // The group starts as a copy of the finished individual state. Taking personaElegida away and
    // still expecting no message shows that a group is not asked for a single person.
    ReglasReconocer::PasoUno grupo = persona;
    grupo.grupal = true;
    grupo.personaElegida = false;
    grupo.gerencia = true;
    grupo.miembros = 2;

    // An empty message means that nothing is missing and the step may go on.
    const struct {
        const char* what;
        ReglasReconocer::PasoUno state;
        QString message;
    } cases[] = {
        {"complete", persona, {}},
        {"complete group", grupo, {}},
        {"no modality",
         [&] {
             // Modality and team are both missing, and the modality is named: it comes before the
             // team.
             auto s = persona;
             s.modalidad = s.equipo = false;
             return s;
         }(),
         u"Debes ingresar Modalidad para continuar"_qs},
        {"team cleared to option 0",
         [&] {
             // equipoId is still 1 here, so it is the equipo flag and not the id that tells
             // whether a team was chosen.
             auto s = persona;
             s.equipo = false;
             return s;
         }(),
         u"Debes ingresar Equipo para continuar"_qs},
        {"contractors, no company, no value",
         [&] {
             // Team 3 is the contractors. Both the company and the value are missing, and the
             // company is asked for first.
             auto s = persona;
             s.equipoId = 3;
             s.valorZelta = false;
             return s;
         }(),
         u"Debes ingresar una empresa para continuar"_qs},
        {"contractors with a company",
         [&] {
             auto s = persona;
             s.equipoId = 3;
             s.empresa = true;
             return s;
         }(),
         {}},
        {"no value",
         [&] {
             // Value and person are both missing; the value wins, so the person is the later
             // question.
             auto s = persona;
             s.valorZelta = false;
             s.personaElegida = false;
             return s;
         }(),
         u"Debes ingresar Valor para continuar"_qs},
        {"no power",
         [&] {
             // valorZelta stays true from the base state, yet the message asks for the power: a
             // value of one family does not answer for the other.
             auto s = persona;
             s.zelta = false;
             s.vovev = true;
             return s;
         }(),
         u"Debes ingresar Vovev para continuar"_qs},
        {"no family yet",
         [&] {
             // With neither family flag set, neither a value nor a power is asked for, and this
             // state passes although it holds no value.
             auto s = persona;
             s.zelta = s.valorZelta = false;
             return s;
         }(),
         {}},
        {"a listed person not picked",
         [&] {
             auto s = persona;
             s.personaElegida = false;
             return s;
         }(),
         u"Debes ingresar un usuario para continuar"_qs},
        {"group, no management",
         [&] {
             // One member is too few as well, but the management is asked for before the members
             // are counted.
             auto s = grupo;
             s.gerencia = false;
             s.miembros = 1;
             return s;
         }(),
         u"Debes ingresar una Gerencia para continuar"_qs},
        {"group of contractors needs no management",
         [&] {
             // Team 3 swaps the management for the company: gerencia is false, empresa is true,
             // and nothing is missing.
             auto s = grupo;
             s.gerencia = false;
             s.equipoId = 3;
             s.empresa = true;
             return s;
         }(),
         {}},
        {"group of one",
         [&] {
             // Two members pass in the "complete group" row and one fails here, which fixes the
             // minimum at exactly 2.
             auto s = grupo;
             s.miembros = 1;
             return s;
         }(),
         u"Debes ingresar al menos 2 usuarios para continuar"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReglasReconocer::FaltaPasoUno(c.state), c.message) << c.what;
}

// Same scheme as step one, with the member count, the behaviour, the comment and the leader as the
// things that can be missing. The primera flag tells the rule which form of the wizard is asking.
TEST(RecoRules, StepTwoAsksForTheFirstMissingChoiceInItsOrder)
{
    // grupal and miembros keep their defaults, so the "complete" row also shows that an individual
    // recognition is not held to the minimum of two members.
    ReglasReconocer::PasoDos ok;
    ok.conducta = true;
    ok.comentario = u"Gracias por tu apoyo"_qs;
    ok.lideres = 1;
    ok.equipoId = 1;
    const struct {
        const char* what;
        ReglasReconocer::PasoDos state;
        bool primera;
        QString message;
    } cases[] = {
        {"complete", ok, false, {}},
        {"group of one, no behaviour either",
         [&] {
             // The behaviour is missing too, but the group's size is looked at first.
             auto s = ok;
             s.grupal = true;
             s.miembros = 1;
             s.conducta = false;
             return s;
         }(),
         false, u"Debes ingresar al menos 2 usuarios para continuar"_qs},
        {"no behaviour",
         [&] {
             auto s = ok;
             s.conducta = false;
             return s;
         }(),
         false, u"Debes ingresar Conducta para continuar"_qs},
        {"empty comment",
         [&] {
             auto s = ok;
             s.comentario.clear();
             return s;
         }(),
         false, u"Debes llenar el Argumento para continuar"_qs},
        {"the label's own word",
         [&] {
             // The comment field shows "Argumento" while nobody has written in it, so that exact
             // word has to count as an empty comment; otherwise the label itself would be sent as
             // the argument.
             auto s = ok;
             s.comentario = u"Argumento"_qs;
             return s;
         }(),
         false, u"Debes llenar el Argumento para continuar"_qs},
        {"no leader",
         [&] {
             auto s = ok;
             s.lideres = 0;
             return s;
         }(),
         false, u"Debes ingresar un Jefe para continuar"_qs},
        {"contractors need no leader",
         [&] {
             // Team 3 is excused from naming a leader, but only when primera is false. The next
             // row holds the same state with primera true and gets the warning.
             auto s = ok;
             s.lideres = 0;
             s.equipoId = 3;
             return s;
         }(),
         false,
         {}},
        {"the first form asks contractors too",
         [&] {
             auto s = ok;
             s.lideres = 0;
             s.equipoId = 3;
             return s;
         }(),
         true, u"Debes ingresar un Jefe para continuar"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReglasReconocer::FaltaPasoDos(c.state, c.primera), c.message) << c.what;
}

TEST(RecoRules, TheFirstFormOfStepOneHasItsOwnOrder)
{
    // One state is filled in step by step, and each expectation depends on the fields set before
    // it, so the lines cannot be reordered. The sequence fixes value, then management, then member
    // count.
    ReglasReconocer::PrimerPasoUno s;
    s.grupal = true;
    s.modalidad = s.equipo = true;
    EXPECT_EQ(ReglasReconocer::FaltaPrimerPasoUno(s), u"Debes ingresar Valor para continuar");
    s.valor = true;
    EXPECT_EQ(ReglasReconocer::FaltaPrimerPasoUno(s), u"Debes ingresar una Gerencia para continuar");
    s.gerencia = true;
    s.miembros = 1;
    EXPECT_EQ(ReglasReconocer::FaltaPrimerPasoUno(s), u"Debes ingresar al menos 2 usuarios para continuar");
    s.miembros = 2;
    EXPECT_EQ(ReglasReconocer::FaltaPrimerPasoUno(s), QString());
    // Turning the finished group into an individual recognition brings up the person, which the
    // group was not asked for.
    s.grupal = false;
    EXPECT_EQ(ReglasReconocer::FaltaPrimerPasoUno(s), u"Debes ingresar un usuario para continuar");
}

TEST(RecoRules, NamesLevelsLeadersAndTeams)
{
    EXPECT_EQ(ReglasReconocer::LimiteNombre(u"Ana María"_qs), 20);
    // The text is 3 + 1 + 5 + 1 + 4 = 14 characters long and the limit is the same 14, so nothing
    // can be added after a third word. With two words the limit stays at 20.
    EXPECT_EQ(ReglasReconocer::LimiteNombre(u"Ana María Vega"_qs), 14) << "a third word fixes the limit";
    // The two levels may be equal; one step above, 15 against 14, is refused.
    EXPECT_TRUE(ReglasReconocer::PuedeReconocer(14, 14));
    EXPECT_FALSE(ReglasReconocer::PuedeReconocer(15, 14));
    // The flag only changes the separator, a comma with or without a space after it. The order of
    // the ids is kept.
    EXPECT_EQ(ReglasReconocer::Lideres({u"17"_qs, u"23"_qs}, true), u"17, 23");
    EXPECT_EQ(ReglasReconocer::Lideres({u"17"_qs, u"23"_qs}, false), u"17,23");
    EXPECT_EQ(ReglasReconocer::Titulo(u"MARÍA JOSÉ PÉREZ"_qs), u"María José Pérez");
    EXPECT_EQ(ReglasReconocer::EquiposVisibles(4, false), (QList<int>{0, 1}));
    // With a first argument of 4 the flag adds index 2 to the list. With 1 the flag adds nothing,
    // so the list never reaches past what the first argument allows.
    EXPECT_EQ(ReglasReconocer::EquiposVisibles(4, true), (QList<int>{0, 1, 2}));
    EXPECT_EQ(ReglasReconocer::EquiposVisibles(1, true), (QList<int>{0}));
}

TEST(RecoSelector, TakingAnOptionClosesItAndOpensOnlyAnUnansweredNext)
{
    DropdownManager modalidad(1, u"Modalidad"_qs, u"Elige"_qs, DropdownManager::Tipo::modalid, nullptr);
    DropdownManager equipo(2, u"Equipo"_qs, u"Elige el equipo"_qs, DropdownManager::Tipo::equipo, nullptr);
    // The chain is a plain pointer set from outside. Taking an option in one selector is what
    // opens the selector it points to.
    modalidad.nextDropdown = &equipo;
    QList<int> reported;
    // Despite the parameter's name, what arrives is the position of the row: taking "Grupal"
    // reports 1, while the selector's id becomes 2.
    modalidad.reportar = [&reported](int ID) { reported << ID; };
    modalidad.SetOptions({{1, u"Individual"_qs}, {2, u"Grupal"_qs}});

    modalidad.Seleccionar();
    EXPECT_TRUE(*modalidad.isOn);
    EXPECT_EQ(*modalidad.tituloText, u"<font=Display-Bold>Elige");
    // Activar takes a position, not an id. Position 1 is the pair {2, "Grupal"}, hence id 2 below.
    modalidad.Activar(1);
    EXPECT_FALSE(*modalidad.isOn);
    EXPECT_EQ(*modalidad.tituloText, u"<b>Grupal");
    EXPECT_EQ(*modalidad.id, 2);
    EXPECT_EQ(reported, QList<int>{1});
    EXPECT_TRUE(*equipo.isOn) << "the next selector opens while unanswered";

    // Opcion answers a selector directly, without a list of options having been set. The team
    // selector was left open by the step above, so the check after the next choice also shows that
    // it ends up closed.
    equipo.Opcion(3, u"Empresas contratistas"_qs);
    modalidad.Activar(0);
    EXPECT_FALSE(*equipo.isOn) << "an answered next selector stays closed";

    // The header of an answered selector keeps its choice while open.
    modalidad.Seleccionar();
    EXPECT_EQ(*modalidad.tituloText, u"<b>Individual");

    // Opening a selector un-answers the one it closes.
    equipo.closeDropdown = &modalidad;
    // closeDropdown works against the chain: opening the later selector takes back the answer of
    // the earlier one, and its header returns from the chosen title to its plain label.
    equipo.Seleccionar();
    EXPECT_FALSE(*modalidad.opcionOn);
    EXPECT_FALSE(*modalidad.isOn);
    EXPECT_EQ(*modalidad.tituloText, u"<font=Text-Medium>Modalidad");

    // A clear to option 0 counts as answered but not as a choice.
    equipo.Opcion(0, u"Equipo"_qs);
    // opcionOn and Elegido differ exactly here. Code that needs a real choice has to ask Elegido,
    // since opcionOn is also true at option 0.
    EXPECT_TRUE(*equipo.opcionOn);
    EXPECT_FALSE(equipo.Elegido());
}

TEST(RecoSelector, AnOptionIsTakenWholeEvenWhenItsReactionRebuildsTheOptions)
{
    DropdownManager empresa(6, u"Empresa"_qs, u"Elige la empresa"_qs, DropdownManager::Tipo::empresa, nullptr);
    empresa.SetOptions(
        {{1, u"MDN"_qs, -1, u"Montajes del Norte Limitada"_qs}, {2, u"TRASA"_qs, -1, u"Transportes"_qs}});
    // Switching an option off changes only the text id.
    empresa.Activar(1, false);
    EXPECT_EQ(*empresa.idString, u"Transportes");
    EXPECT_FALSE(*empresa.opcionOn);

    QString taken;
    // The handler empties the list before it reads the option it was given. The title can still be
    // read only if the selector passes its own copy of the option and not a reference into the
    // list.
    empresa.alTomar = [&](const Reco::DropdownItem& o) {
        empresa.SetOptions({});
        taken = o.titulo;
    };
    // The report clears the list as well, so id, title and text id must all come from the copy
    // whichever callback runs first.
    empresa.reportar = [&empresa](int) { empresa.SetOptions({}); };
    empresa.Activar(0);
    EXPECT_EQ(taken, u"MDN");
    EXPECT_EQ(*empresa.id, 1);
    EXPECT_EQ(*empresa.tituloText, u"<b>MDN");
    EXPECT_EQ(*empresa.idString, u"Montajes del Norte Limitada");
}

/// The giving screens on their own, over a client whose replies the test writes.
class RecoSteps : public testing::Test {
protected:
    // The steps ask the services for pictures and lists that nobody answers here: those requests end on the
    // client's own thread before the program does, or they are reported as leaks at exit.
    void TearDown() override
    {
        QElapsedTimer waited;
        waited.start();
        // Replies are delivered by the event loop, so waiting means running it, at most 5 ms at a
        // time. The 2000 ms cap keeps a request that does not finish from hanging the test run.
        while (Http::InFlight() > 0 && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // Idle connections are dropped once the requests are over, and one more pass of the loop
        // lets the work this queued take place.
        Http::Network()->clearConnectionCache();
        QCoreApplication::processEvents();
    }

    // The client comes first so that it is built before the three controllers and destroyed after
    // them. Nothing here hands it to them or links them together; the tests rely on them finding
    // each other once they exist.
    Reco::ReconScWebservices client;
    Reco::ReconocerManager1 one;
    Reco::ReconociendoManager1 two;
    Reco::ConfirmarManager three;

    static Reco::UsuariosStruct_Usuarios Person(int id, const QString& nombre, const QString& paterno,
                                                const QString& materno)
    {
        Reco::UsuariosStruct_Usuarios u;
        u.id = id;
        u.primer_nombre = nombre;
        u.apellido_paterno = paterno;
        u.apellido_materno = materno;
        u.cargo = u"Operadora de camión"_qs;
        return u;
    }
};

TEST_F(RecoSteps, AMemberIsRemovedByTheRowTappedNotByName)
{
    one.setUsuarios(true);
    one.dropdownEquipo.id = 1;
    // Two colleagues of the same name, added one after the other.
    for (int id : {13, 41}) {
        // Each pass replaces the whole answer, so the result list holds one row. The order
        // matters: build the rows, pick one by its key, then add the picked one to the group.
        client.filtroUsuarios.usuario = {Person(id, u"Ana"_qs, u"Vega"_qs, u"Olivares"_qs)};
        one.CrearUsuariosFiltradosGrupo();
        ASSERT_EQ(one.ResultadosGrupo().size(), 1);
        one.SeleccionaGrupo(one.ResultadosGrupo().first().key);
        one.AddUserGroup();
    }
    // The group lives in two lists, the members of step 1 and the participants shown in step 2. A
    // removal from either side has to reach both.
    ASSERT_EQ(one.Grupo().size(), 2);
    ASSERT_EQ(two.listaParticipantes->size(), 2);
    EXPECT_EQ(two.listaParticipantes->first().toMap().value("nombreText").toString(), u"Ana Vega Olivares");

    // Step 2's remove button of the second one: only that one goes, from both lists.
    const int second = two.listaParticipantes->at(1).toMap().value("key").toInt();
    two.KillItem(second);
    ASSERT_EQ(one.Grupo().size(), 1);
    // Ids 13 and 41 went in, and 13 is left: the key led to the second row although both names are
    // equal.
    EXPECT_EQ(one.Grupo().first().id_usuario, 13);
    EXPECT_EQ(two.listaParticipantes->size(), 1);

    // Tapping the member left in step 1 takes it out of the group and of step 2.
    one.Seleccionar(one.Grupo().first().key);
    EXPECT_TRUE(one.Grupo().isEmpty());
    EXPECT_TRUE(two.listaParticipantes->isEmpty());
}

TEST_F(RecoSteps, TheLeaderTappedIsTheOneNamed)
{
    Reco::Lideres_lider corto;
    corto.id = 8;
    corto.nombre = u"Ana Vega"_qs;
    Reco::Lideres_lider largo;
    largo.id = 13;
    largo.nombre = u"Ana Vega Olivares"_qs;
    // Both names contain the typed text and the longer one is first. A lookup by text would give
    // 13, so the 8 expected from row 1 proves that the tapped position decides.
    client.lideres.Lider = {largo, corto};
    one.sociedadText = u"ana vega"_qs;
    one.CrearFiltroSociedad(true);
    EXPECT_TRUE(*one.sociedadAbierta);
    one.CambiarOpcionsociedad(1);
    EXPECT_EQ(one.LideresIds(), QStringList{u"8"_qs}) << "not the first name that the text matches";
    // The same leader twice is named twice; removing one leaves the other.
    one.sociedadText = u"ana vega"_qs;
    one.CrearFiltroSociedad(true);
    one.CambiarOpcionsociedad(1);
    EXPECT_EQ(one.LideresIds(), (QStringList{u"8"_qs, u"8"_qs}));
    // Both entries carry the id 8, so the id cannot tell them apart. Each has its own key, and
    // that is what QuitarLider takes.
    one.QuitarLider(one.itemsLideres->first().toMap().value("key").toInt());
    EXPECT_EQ(one.LideresIds(), QStringList{u"8"_qs});

    // The field emptied before the answer came: the list still open takes the next tap.
    one.sociedadText = u"ana vega"_qs;
    one.CrearFiltroSociedad(true);
    one.sociedadText = QString();
    one.CrearFiltroSociedad(true);
    ASSERT_TRUE(*one.sociedadAbierta);
    // Row 0 of the list that stayed open is the longer name, id 13. It is appended after the 8
    // that was left.
    one.CambiarOpcionsociedad(0);
    EXPECT_EQ(one.LideresIds(), (QStringList{u"8"_qs, u"13"_qs}));
}

TEST_F(RecoSteps, TheManagementTappedIsTheOneTaken)
{
    Reco::Gerencias_Gerencias mina;
    mina.id = 4;
    mina.nombre = u"Gerencia Mina"_qs;
    Reco::Gerencias_Gerencias rajo;
    rajo.id = 9;
    rajo.nombre = u"Gerencia Mina Rajo"_qs;
    // As with the leaders, the name that would match first is not the one tapped, so a choice by
    // text and a choice by row give different ids.
    client.gerencias_.gerencias = {rajo, mina};
    // The lists are built from the client's answer here, so this has to run after the answer is in
    // place and before the search.
    one.GerenciasCreator();
    one.setUsuarios(true);
    one.trabajoText = u"MINA"_qs;
    one.BuscarFiltro();
    // Two lists run in parallel: lower-case names for matching, so that "MINA" finds "Gerencia
    // Mina", and the original spelling for display. Their order must be the same, because one row
    // number serves both.
    ASSERT_EQ(*one.list, (QStringList{u"gerencia mina rajo"_qs, u"gerencia mina"_qs}));
    EXPECT_EQ(*one.listaMostrada, (QStringList{u"Gerencia Mina Rajo"_qs, u"Gerencia Mina"_qs}))
        << "suggested as they are named";
    one.CambiarOpcion(1);
    EXPECT_EQ(*one.idTrabajo, 4) << "not the first name that holds the text";
    EXPECT_EQ(*one.trabajoText, u"Gerencia Mina");
    EXPECT_EQ(*two.nombreUsuarioText, u"<size=42><font=Display-Bold>Equipo de Gerencia Mina");
    EXPECT_TRUE(*one.agregarIntegrantes);
    EXPECT_EQ(*one.dropdownGerencias.id, 4) << "the management selector takes the same entry";
    EXPECT_TRUE(*one.trabajoFiltro);

    // A reset of the group leaves no chip up with an emptied name.
    one.ResetGrupal();
    EXPECT_FALSE(*one.trabajoFiltro);
    EXPECT_FALSE(*one.filtroOn);
}

TEST_F(RecoSteps, TheLeadersAndMembersPanelsTakeTheFamilysColour)
{
    EXPECT_FALSE(one.colorPanelJefes->isValid()) << "the look's own colour until step 2 opens";
    // The family must be set before the panel is opened, since opening it is what applies the
    // colours. The second round, with family 0, shows that they are replaced and not set just
    // once.
    one.SetVovevZelta(1);
    one.PanelJefes();
    EXPECT_EQ(*one.colorPanelJefes, QColor(244, 78, 27, 255));
    EXPECT_EQ(*two.colorPanelIntegrantes, QColor(244, 78, 27, 255));
    one.SetVovevZelta(0);
    one.PanelJefes();
    EXPECT_EQ(*one.colorPanelJefes, QColor(13, 15, 94, 190));
    EXPECT_EQ(*two.colorPanelIntegrantes, QColor(13, 15, 94, 190));
}

TEST_F(RecoSteps, TheBossesLineFollowsTheRecipientsInBothFamilies)
{
    const struct {
        int familia; // SetVovevZelta: 0 VOVEV, 1 ZELTA
        int equipo;
        bool jefe;
        QString line;
        bool buscarJefe;
    } cases[] = {
        {1, 3, true, u"Jefe(s): <b>Matías González</b>"_qs, false},
        {0, 3, true, u"Jefe(s): <b>Matías González</b>"_qs, false},
        {1, 3, false, QString(), false},
        {0, 3, false, QString(), false},
        {0, 1, false, u"Jefe(s): <b>Rosa</b>"_qs, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << c.familia << ", team " << c.equipo << ", boss " << c.jefe);
        // An earlier recipient's bosses are on both lines.
        two.jefeExterno = u"Jefe(s): <b>Rosa</b>"_qs;
        two.jefeExternoShown = true;
        three.jefesShown = true;
        // The controllers live through all the cases, so the bosses of the previous case are
        // cleared here and each case starts from the same leftovers.
        two.Jefes().clear();
        if (c.jefe)
            two.Jefes().append({u"2"_qs, u"Matías González"_qs});
        // Family and team are read when the behaviours are prepared, so both are set before that
        // call.
        one.SetVovevZelta(c.familia);
        one.dropdownEquipo.id = c.equipo;
        two.OpcionesNuevasConductas();
        EXPECT_EQ(*two.buscarJefe, c.buscarJefe);
        EXPECT_EQ(*two.jefeExternoShown, c.equipo == 3 && c.jefe);
        // For another team the old text may stay in the field; what counts is that the line is
        // hidden, which the check above covers.
        if (c.equipo == 3) {
            EXPECT_EQ(*two.jefeExterno, c.line);
        }
        EXPECT_EQ(*three.jefesShown, c.equipo == 3 && c.jefe);
    }
}

/// The options panel opens to its header's height, 30 and its rows' heights, each rounded, and closes back; a
/// behaviour taken in it is the behaviour selector's choice, and another value's group leaves none chosen.
TEST_F(RecoSteps, TheOptionsPanelOpensToItsRowsAndItsChoiceIsTheSelectors)
{
    VirtualClock clock(QDateTime(QDate(2027, 4, 14), QTime(10, 0)));
    const auto conducta = [](int id, const QString& nombre) {
        Reco::ComportamientosNew c;
        c.id_valor_comportamiento = id;
        c.nombre_comportamiento = nombre;
        return c;
    };
    Reco::ValoresNew rectitud;
    rectitud.id = 3;
    rectitud.nombre = u"Rectitud"_qs;
    rectitud.comportamientos = {conducta(5, u"Actúa con honestidad aunque nadie lo vea"_qs),
                                conducta(6, u"Reconoce sus errores y aprende de ellos"_qs)};
    Reco::ValoresNew seguridad;
    seguridad.id = 4;
    seguridad.nombre = u"Seguridad"_qs;
    seguridad.comportamientos = {conducta(7, u"Detiene una tarea cuando detecta un riesgo"_qs)};
    client.conductasNew.valores = {rectitud, seguridad};
    one.selectZelta = true;
    // Value 4 is "Seguridad", the one with a single behaviour. That is why behaviour 7 ends up
    // chosen without a tap.
    one.dropdownValor.id = 4;
    one.dropdownEquipo.id = 1;
    two.OpcionesNuevasConductas();
    clock.Advance(0.1s);
    ASSERT_EQ(two.dropdownConcuctaManager.Options().size(), 1);
    EXPECT_EQ(*two.dropdownConcuctaManager.id, 7) << "a single behaviour is taken at once";

    // Rows of 80.4 and 95.6 under a header of 200.
    two.comportamientoStruct[0].itemsComportamiento[0].alto = 80.4;
    two.comportamientoStruct[0].itemsComportamiento[1].alto = 95.6;
    two.dropdownComportamiento.medida = 200;
    // Qt starts an animation's timer from the event loop.
    const auto settle = [] { QCoreApplication::processEvents(); };
    two.seleccionarValor(0);
    // The height is animated, so a full second passes before it is read. It comes to 200 for the
    // header, 30, and the rows rounded to 80 and 96: 406 in all.
    clock.Advance(1s, settle);
    EXPECT_TRUE(*two.dropdownComportamiento.openOn);
    EXPECT_DOUBLE_EQ(*two.dropdownComportamiento.altura, 406);
    EXPECT_FALSE(*two.dropdownConcuctaManager.opcionOn) << "Seguridad's behaviour does not stay under Rectitud";
    EXPECT_EQ(*two.valorNombre, u"Rectitud");

    // Row 1 of the open value is behaviour 6. The panel's text and the selector's id and title
    // must all follow it, because step 2 is checked against the selector.
    two.seleccionarComportamiento(1);
    EXPECT_EQ(*two.comportamientoText, u"Reconoce sus errores y aprende de ellos");
    EXPECT_EQ(*two.dropdownConcuctaManager.id, 6);
    EXPECT_EQ(*two.dropdownConcuctaManager.tituloText, u"<b>Reconoce sus errores y aprende de ellos");

    // The same row of the panel closes it again, and the height returns to the 200 of the header
    // alone.
    two.dropdownComportamiento.OpenComportamiento(0);
    clock.Advance(1s, settle);
    EXPECT_FALSE(*two.dropdownComportamiento.openOn);
    EXPECT_DOUBLE_EQ(*two.dropdownComportamiento.altura, 200);
}

} // namespace
