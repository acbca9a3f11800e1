/*
 * Walks the whole giving wizard in the running app, finding things by the text on the screen as a
 * user would. A Driver starts the app, helpers scroll, tap, type and let time pass, and each
 * journey goes from the home through steps 1, 2 and 3 to the sent recognition. The checks look at
 * three places: the texts on the screen, the controllers' fields, and the exact requests that
 * reached the test server. The order inside a journey is binding, because one choice often loads
 * or resets the next. Several journeys go on to the wall, the profile lists or another user's
 * session.
 */
#include "RecoJourney.h"

#include "recognition/client/ReconScWebservices.h"
#include "recognition/home/ReconScMain.h"
#include "recognition/wizard/ConfirmarManager.h"
#include "recognition/wizard/ReconocerManager.h"
#include "recognition/wizard/ReconocerManager1.h"
#include "recognition/wizard/ReconociendoManager1.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace RecoJourney;
using Reco::ConfirmarManager;
using Reco::ReconocerManager1;
using Reco::ReconociendoManager1;

namespace {

// The fixture holds no app of its own: each test builds its Driver after the set-up, with the
// options it needs. The helpers are static and take that Driver, so what passes between them is
// the state of the screen.
class RecoWizard : public testing::Test {
protected:
    void SetUp() override
    {
        // The profile and the shortcut are reached through static calls and would outlive a test.
        // They are cleared before the Driver is built, so that the app starts as the default user
        // even after a test that signed in as someone else.
        Device::UseTestForms();
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
    }
    void TearDown() override { ProfileManager::Clear(); }

    // These pointers are read afresh at each call instead of being kept, since the controllers
    // belong to the running section and a test may leave it and open it again.
    static ReconocerManager1* one() { return ReconocerManager1::reconocerManager; }
    static ReconociendoManager1* two() { return ReconociendoManager1::reconociendoManager; }
    static ConfirmarManager* three() { return ConfirmarManager::confirmarManager; }

    /// Opens step 1 from the home's button.
    static void OpenStepOne(Driver& app, const QString& button = u"Individual"_qs)
    {
        Open(app);
        app.Tap(button);
        app.Advance(0.6s);
    }
    /// An item that shows `text` on the screen in front, whether or not it is scrolled into view.
    static QQuickItem* Anywhere(QQuickItem* item, const QString& text, double opacity = 1)
    {
        // Opacity multiplies down the tree, as it does when drawn: an item at 0.2 inside a parent
        // at 0.2 has 0.04 and counts as hidden, although neither value alone would be under 0.05.
        opacity *= item->opacity();
        if (!item->isVisible() || opacity < 0.05)
            return nullptr;
        if (item->property("text").toString() == text)
            return item;
        // A button may have its words only in its accessible name. That name sits on an attached
        // object among the item's children, not on the item itself, so the children are searched
        // for it.
        for (QObject* child : item->children()) {
            if (child->inherits("QQuickAccessibleAttached") && child->property("name").toString() == text)
                return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = Anywhere(child, text, opacity))
                return found;
        }
        return nullptr;
    }
    /// Scrolls the screen, as a finger would, until `text` stands in its middle.
    static void Reveal(Driver& app, const QString& text)
    {
        // Find is tried first; the walk through the whole tree is the fallback for items that
        // exist but are scrolled out of view.
        QQuickItem* item = app.Find(text);
        if (!item)
            item = Anywhere(app.window()->contentItem(), text);
        // A text that is not found is no failure here. The helper just returns, and the tap or
        // check that follows in the caller has to notice.
        if (!item)
            return;
        // The nearest scrolling ancestor is the one moved. An item with none above it, such as one
        // in a fixed bar, has nothing to scroll and is left where it stands.
        QQuickItem* flick = item->parentItem();
        while (flick && !flick->inherits("QQuickFlickable"))
            flick = flick->parentItem();
        if (!flick)
            return;
        const double y = item->mapToItem(flick, QPointF(0, 0)).y();
        // An item that keeps 200 from both edges stays put. In a view 1920 high, one of height 60
        // at y 1600 ends at 1660, under 1720, and is left alone; at y 1700 it ends at 1760 and the
        // view scrolls.
        if (y > 200 && y + item->height() < flick->height() - 200)
            return;
        // A list with a header starts above 0: its content runs from originY.
        const double top = flick->property("contentY").toDouble() + y - flick->height() / 2;
        // The target is the current offset plus the item's position less half the view: offset 0,
        // y 1700 and height 1920 give 740. It is then held between the two ends computed here.
        const double least = flick->property("originY").toDouble();
        const double most = least + flick->property("contentHeight").toDouble() - flick->height();
        // With content shorter than the view, the far end falls before the near one, and
        // std::clamp must not be given bounds in the wrong order. The inner max makes both ends
        // equal, so such a view stays at its start.
        flick->setProperty("contentY", std::clamp(top, least, std::max(least, most)));
        app.Advance(0.1s);
    }
    /// Taps what shows `text`, once scrolled into view.
    static void Press(Driver& app, const QString& text)
    {
        Reveal(app, text);
        app.Tap(text);
    }
    /// Opens a selector by its label and takes an option.
    static void Choose(Driver& app, const QString& selector, const QString& option)
    {
        // The option is looked for only after the selector has had time to open, because opening
        // changes where things stand. It may need a scroll of its own.
        Reveal(app, selector);
        app.Tap(selector);
        app.Advance(0.5s);
        Reveal(app, option);
        app.Tap(option);
        // Taking an option can send a request whose answer fills the next selector, so the helper
        // waits for the network to go quiet. A fatal check in a helper ends the helper, not the
        // test that called it.
        ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
        app.Advance(0.5s);
    }
    static void Settle(Driver& app)
    {
        ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
        app.Advance(0.2s);
    }
    static void WriteArgumento(Driver& app, const QString& text)
    {
        Press(app, u"Argumento"_qs);
        app.Advance(0.6s);
        // The text goes into an editor that opens over the step, and the cursor must already be in
        // it.
        const QQuickItem* focused = app.window()->activeFocusItem();
        EXPECT_TRUE(focused && focused->inherits("QQuickTextInput")) << "the editor opens ready to type";
        app.TypeInto(u"Escribe tu argumento"_qs, text);
        app.Advance(0.1s);
        // The counter is built from the text's own length: "Paró la tronadura a tiempo" has 26
        // characters and must show "26/300". Counting the matches catches a second counter left on
        // the screen as well as a missing one.
        EXPECT_EQ(app.Texts().count(QString::number(text.size()) + u"/300"_qs), 1) << "one counter under the field";
        app.Tap(u"Listo"_qs);
        app.Advance(0.6s);
    }
    /// The item inside `root` that a screen reader names `name`.
    static QQuickItem* Named(QQuickItem* root, const QString& name)
    {
        // Unlike Anywhere, this search ignores visibility and opacity and looks only at accessible
        // names. A null result therefore means that the row has no such item at all, not merely a
        // hidden one.
        for (QObject* child : root->children()) {
            if (child->inherits("QQuickAccessibleAttached") && child->property("name").toString() == name)
                return root;
        }
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = Named(child, name))
                return found;
        }
        return nullptr;
    }
    /// The row of a list that shows `text`.
    static QQuickItem* RowShowing(Driver& app, const QString& text)
    {
        // From the text it climbs to the first ancestor with a valid index property, which is the
        // row itself. The result is null when the text is not on the screen, so callers check it
        // before use.
        QQuickItem* item = app.Find(text);
        while (item && !item->property("index").isValid())
            item = item->parentItem();
        return item;
    }
    /// Leaves the programme from its home, and signs in as another colleague.
    static void SignInAs(Driver& app, int id, int nivel, const QString& nombre, const QStringList& apellidos)
    {
        // This has to be called from the programme's home, where going back leaves the section.
        // The new profile is set only once the section is gone, so that the next Open builds
        // everything for the new user.
        app.Back();
        ASSERT_TRUE(app.AdvanceUntil([] { return Section() == nullptr; }, 3s));
        app.Advance(0.6s);
        ProfileData profile;
        profile.id = id;
        profile.nivel = nivel;
        profile.nombres = {nombre};
        profile.apellidos = apellidos;
        ProfileManager::SetProfileData(profile);
    }
    /// Step 1, opened by the home's Individual button, for one member of staff: the team, and the person found by
    /// name.
    static void ChooseStaff(Driver& app, const QString& equipo, const QString& typed, const QString& shown)
    {
        // The team comes first because the search for the person sends it along as num_trab. The
        // person is then taken from the results by the full name.
        Choose(app, u"Equipo"_qs, equipo);
        app.TypeInto(u"Nombre de la persona"_qs, typed);
        Press(app, u"Buscar"_qs);
        Settle(app);
        Press(app, shown);
    }
    /// From the home, the giver's own sent list, internal or of contractors.
    static void OpenSent(Driver& app, bool contratistas = false)
    {
        // The list is reached through the profile, then its "Enviados" tab, then optionally the
        // contractors' tab. Each stop waits for its request and for the screen to come to rest
        // before the next tap.
        Reveal(app, u"Mi perfil"_qs);
        Press(app, u"Mi perfil"_qs);
        Settle(app);
        app.Advance(1.6s);
        Press(app, u"Enviados"_qs);
        Settle(app);
        app.Advance(1.6s);
        if (contratistas) {
            Press(app, u"Contratistas"_qs);
            Settle(app);
            app.Advance(1.6s);
        }
    }
    static void ChooseLeader(Driver& app, const QString& typed, const QString& shown)
    {
        // Scrolling to the continue button brings the end of the step into view before the
        // leader's field is typed in. The later taps scroll for themselves.
        Reveal(app, u"Continuar"_qs);
        app.TypeInto(u"Nombre del líder"_qs, typed);
        Press(app, u"Buscar líderes"_qs);
        Settle(app);
        Press(app, shown);
        app.Advance(0.1s);
    }
    /// Step 1 for Matías, one by one, in a value of the family, with a leader; then on to step 2.
    static void ToStepTwo(Driver& app, const QString& familia = u"ZELTA"_qs, const QString& selector = u"Valor"_qs,
                          const QString& valor = u"Seguridad"_qs)
    {
        // The family is tapped only after the person, since for staff taken one by one it is
        // offered at that point. The label of the next selector depends on the family, which is
        // why it is a parameter beside the value.
        ChooseStaff(app, u"Dotación Talvora"_qs, u"Matías"_qs, u"Matías González Muñoz"_qs);
        app.Advance(0.2s);
        Press(app, familia);
        app.Advance(0.2s);
        Choose(app, selector, valor);
        ChooseLeader(app, u"rodrigo"_qs, u"Rodrigo Castillo Vargas"_qs);
        Press(app, u"Continuar"_qs);
        app.Advance(1.2s);
    }
};

// Staff and contractors are sent to this one path. The interno_externo field tells them apart: 1
// for "Dotación Talvora", 2 for "Equipos de turno" and 3 for the contractors.
const QString sendPath = u"reconocimiento/post_reconocer_usuario_interno_externo.php"_qs;

// The reference journey: one person, no photo, and the two request texts compared whole, so that a
// field added, dropped or moved is noticed.
TEST_F(RecoWizard, AnIndividualRecognitionGoesThroughTheThreeSteps)
{
    Driver app(Options());
    OpenStepOne(app);
    app.Snap(u"paso1-inicio"_qs);

    Choose(app, u"Equipo"_qs, u"Dotación Talvora"_qs);
    EXPECT_FALSE(*one()->selectZelta) << "staff, one by one: the family is chosen after the person";

    app.TypeInto(u"Nombre de la persona"_qs, u"Matías"_qs);
    Press(app, u"Buscar"_qs);
    Settle(app);
    // The accented letter travels as its two UTF-8 bytes, %C3%A1. tipo_reconocimiento is 1 for one
    // person; the group journey sends 2.
    EXPECT_EQ(app.server().last(u"reconocimiento/get_usuarios_nuevoreco.php"_qs).rawQuery,
              "nombre_reconocido=Mat%C3%ADas&nivel=14&num_trab=1&tipo_reconocimiento=1");
    Press(app, u"Matías González Muñoz"_qs);
    app.Advance(0.2s);
    // Tapping a result stores the person's id here, and the same 2 comes out as reconocido in the
    // request at the end.
    EXPECT_EQ(Reco::ReconScMain::scMain->id_Usuario, 2);
    Press(app, u"ZELTA"_qs);
    app.Advance(0.2s);
    Choose(app, u"Valor"_qs, u"Seguridad"_qs);
    ChooseLeader(app, u"rodrigo"_qs, u"Rodrigo Castillo Vargas"_qs);
    app.Snap(u"paso1-individual"_qs);

    Press(app, u"Continuar"_qs);
    app.Advance(1.2s);
    // The section number follows the wizard: 2 is step 1, 3 is step 2, 4 is step 3, and 0 is the
    // home.
    EXPECT_EQ(*Section()->seccion, 3);
    Choose(app, u"Conducta"_qs, u"Detiene una tarea cuando detecta un riesgo"_qs);
    WriteArgumento(app, u"Paró la tronadura a tiempo"_qs);
    app.Snap(u"paso2-individual"_qs);
    Reveal(app, u"Continuar"_qs);
    Press(app, u"Continuar"_qs);
    app.Advance(0.7s);
    EXPECT_EQ(*Section()->seccion, 4);
    app.Snap(u"paso3-individual"_qs);

    Press(app, u"Enviar reconocimiento"_qs);
    Settle(app);
    // This is a form body, so spaces become plus signs, unlike the %20 of a query.
    // valor_comportamiento is the behaviour's id, not the value's. With no group the name field is
    // 0 and img_grupo comes last and empty.
    EXPECT_EQ(app.server().last(u"reconocimiento/post_reconocer_usuario_interno_externo.php"_qs).body,
              "interno_externo=1&reconocido=2&reconocedor=1&comentario=Par%C3%B3+la+tronadura+a+tiempo"
              "&valor_comportamiento=7&jefe=7&zelta_vovev=1&nombre_grupo=0&tipo_r=1&formato=.jpg&formato2=.jpg"
              "&img_grupo=");
    app.Advance(0.6s);
    EXPECT_TRUE(app.Shows(u"¡Gracias por reconocer!"_qs));
    app.Snap(u"gracias"_qs);
    Press(app, u"Volver al inicio"_qs);
    app.Advance(0.7s);
    EXPECT_EQ(*Section()->seccion, 0);
    EXPECT_TRUE(app.Shows(u"Reconoce a tus compañeros"_qs));
    EXPECT_TRUE(HomeAtTop()) << "the wall's reload keeps the home where the user left it, at its top";
}

// The longest journey: it also covers the members panel, the warnings of step 2, the group photo,
// and where the sent recognition shows up afterwards.
TEST_F(RecoWizard, AGroupOfStaffGoesThroughTheThreeStepsWithAGroupPhoto)
{
    Driver app(Options());
    OpenStepOne(app, u"Grupal"_qs);
    EXPECT_EQ(*one()->tipoUsuario, 1) << "the home's Grupal button takes the group modality";
    EXPECT_EQ(*one()->dropdownModalidad.id, 2);
    Choose(app, u"Equipo"_qs, u"Dotación Talvora"_qs);
    EXPECT_TRUE(*one()->selectZelta) << "a group is always of the ZELTA family";
    Choose(app, u"Valor"_qs, u"Trabajo en equipo"_qs);
    // The management is read from the selector, so the title tapped and the id expected in the
    // request belong to the same option. It is copied, because the option list may change later.
    const Reco::DropdownItem gerencia = one()->dropdownGerencias.Options().first();
    Choose(app, u"Gerencia"_qs, gerencia.titulo);

    for (const auto& [typed, shown] :
         {std::pair{u"Daniela"_qs, u"Daniela Torres Díaz"_qs}, std::pair{u"Nicolás"_qs, u"Nicolás Muñoz Pinto"_qs}}) {
        Reveal(app, u"Agregar integrantes"_qs);
        Press(app, u"Agregar integrantes"_qs);
        app.Advance(0.6s);
        // The detour with the back key is made once, for the first member. The panel is then
        // opened again and the loop goes on as usual.
        if (typed == u"Daniela") {
            // The back key closes the members panel first, and only it.
            app.Back();
            app.Advance(0.6s);
            EXPECT_FALSE(*one()->isPanelIntegrantes);
            EXPECT_EQ(*Section()->seccion, 2);
            // The singular text belongs to the panel, while the plural one is the button that
            // opens it and remains on the step.
            EXPECT_FALSE(app.Shows(u"Agregar integrante"_qs));
            Press(app, u"Agregar integrantes"_qs);
            app.Advance(0.6s);
        }
        app.TypeInto(u"Nombre del integrante"_qs, typed);
        Press(app, u"Buscar integrante"_qs);
        Settle(app);
        Press(app, shown);
        app.Advance(0.1s);
        if (typed == u"Nicolás")
            app.Snap(u"paso1-integrantes"_qs);
        Press(app, u"Agregar al grupo"_qs);
        app.Advance(0.7s);
    }
    // This is the request for the second member, the last one sent. The 2 at the end marks a
    // search made for a group.
    EXPECT_EQ(app.server().last(u"reconocimiento/get_usuarios_nuevoreco.php"_qs).rawQuery,
              "nombre_reconocido=Nicol%C3%A1s&nivel=14&num_trab=1&tipo_reconocimiento=2");
    ASSERT_EQ(one()->Grupo().size(), 2);
    ChooseLeader(app, u"rodrigo"_qs, u"Rodrigo Castillo Vargas"_qs);
    app.Snap(u"paso1-grupal"_qs);
    Press(app, u"Continuar"_qs);
    app.Advance(1.2s);

    // Step 2 asks for what is missing, one thing at a time, in its order.
    Reveal(app, u"Continuar"_qs);
    // Nothing has been filled in yet, so the behaviour is named first; the argument is asked for
    // only after the behaviour is there. The members and the leader from step 1 already satisfy
    // their own rules.
    Press(app, u"Continuar"_qs);
    app.Advance(0.9s);
    EXPECT_TRUE(app.Shows(u"Debes ingresar Conducta para continuar"_qs));
    app.Snap(u"paso2-aviso"_qs);
    // The pause lets the warning leave, so that it cannot be taken for the next one.
    app.Advance(3s);
    EXPECT_FALSE(app.Shows(u"Debes ingresar Conducta para continuar"_qs)) << "the warning goes by itself";
    Reveal(app, u"Conducta"_qs);
    Choose(app, u"Conducta"_qs, u"Comparte lo que sabe con su equipo"_qs);
    Reveal(app, u"Continuar"_qs);
    Press(app, u"Continuar"_qs);
    app.Advance(0.9s);
    EXPECT_TRUE(app.Shows(u"Debes llenar el Argumento para continuar"_qs));
    app.Advance(3s);
    WriteArgumento(app, u"Sacaron la mantención mayor en dos turnos"_qs);

    Reveal(app, u"Agregar foto del grupo"_qs);
    Press(app, u"Agregar foto del grupo"_qs);
    app.Advance(0.4s);
    Press(app, u"Elegir de la galería"_qs);
    app.Advance(0.4s);
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(0x2E, 0x7F, 0x89));
    // The gallery must have been asked for a picture before it is given one, so this comes after
    // the tap on the gallery option. The picture is taken up only when "Usar foto" is pressed.
    TestDevice::gallery()->choose(photo, u"turno.jpg"_qs);
    app.Advance(0.5s);
    Press(app, u"Usar foto"_qs);
    app.Advance(0.5s);
    EXPECT_TRUE(*two()->fotoPerfil2Grupo);
    app.Snap(u"paso2-grupal"_qs);
    Reveal(app, u"Continuar"_qs);
    Press(app, u"Continuar"_qs);
    app.Advance(0.7s);
    // The summary names the members in the order in which they were added.
    EXPECT_TRUE(app.Shows(u"Integrantes:\n· Daniela Torres Díaz\n· Nicolás Muñoz Pinto"_qs));
    app.Snap(u"paso3-grupal"_qs);

    Press(app, u"Enviar reconocimiento"_qs);
    Settle(app);
    // The picture's data sits in the middle of the body, so the two ends are compared instead of
    // the whole. With a photo, img_grupo follows zelta_vovev directly; the two ids are joined by a
    // comma, sent as %2C.
    const QByteArray body = app.server().last(sendPath).body;
    EXPECT_TRUE(body.startsWith("interno_externo=1&reconocido=10%2C18&reconocedor=1&comentario=Sacaron+la+mantenci"
                                "%C3%B3n+mayor+en+dos+turnos&valor_comportamiento=9&jefe=7&zelta_vovev=1&img_grupo="))
        << body.left(300).toStdString();
    EXPECT_TRUE(
        body.endsWith("&nombre_grupo=" + QByteArray::number(gerencia.id) + "&tipo_r=2&formato=.jpg&formato2=.jpg"))
        << body.right(120).toStdString();
    // A group's picture has its own field, img_grupo. The url_img field belongs to the other kind
    // of photo, which the journey of the failed send adds.
    EXPECT_FALSE(body.contains("url_img=")) << "no recognition photo was taken";
    app.Advance(0.6s);
    Press(app, u"Volver al inicio"_qs);
    app.Advance(0.7s);

    // The wall shows it on top at once, named by the first member's management; its detail holds the rest.
    const auto& held = Section()->client.reconocimientos_Nuevos_Internal_External.reconocimientos;
    // The check ends the test on an empty list, since the lines below read element 0.
    ASSERT_FALSE(held.isEmpty());
    EXPECT_EQ(held[0].comentario, u"Sacaron la mantención mayor en dos turnos");
    ASSERT_EQ(held[0].reconocido.size(), 2);
    // The wall names a group by its first member's management, not by the one chosen in step 1, so
    // the expected text is built from the data held. The double space is part of the text that is
    // compared.
    const QString sentence =
        u"Equipo "_qs + held[0].reconocido[0].nombre_gerencia + u" ha sido  por Trabajo en equipo"_qs;
    Reveal(app, sentence);
    ASSERT_TRUE(app.Shows(sentence)) << app.Texts().join(u" | "_qs).toStdString();
    app.Tap(sentence);
    app.Advance(0.6s);
    EXPECT_TRUE(app.Shows(u"Integrantes\n· Daniela Torres Díaz\n· Nicolás Muñoz Pinto"_qs));
    EXPECT_TRUE(app.Shows(u"Argumento\nSacaron la mantención mayor en dos turnos"_qs));
    EXPECT_TRUE(app.Shows(u"Otorgado por\nCamila Rojas"_qs));

    // And it heads the giver's sent list.
    const QString gerenciaMiembro = held[0].reconocido[0].nombre_gerencia;
    // The detail lies over the home and has to be closed before the way to the profile can be
    // pressed.
    Press(app, u"Cerrar"_qs);
    app.Advance(0.6s);
    OpenSent(app);
    // In spite of its name, this list holds whatever the profile last asked for. After OpenSent it
    // is the recognitions given, not those received.
    const auto& enviados = Section()->client.reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos;
    ASSERT_FALSE(enviados.isEmpty());
    EXPECT_EQ(enviados[0].comentario, u"Sacaron la mantención mayor en dos turnos");
    EXPECT_TRUE(app.Shows(u"Has  a "_qs + gerenciaMiembro + u"  por Trabajo en equipo"_qs))
        << app.Texts().join(u" | "_qs).toStdString();
}

/// Given through the wizard, a recognition is on top of the wall at once; a third colleague likes it, and its
/// receiver finds it, liked, on the wall and in his received list, with the argument in its detail.
TEST_F(RecoWizard, ARecognitionGivenIsOnTheWallLikedByAnotherAndInTheReceiversList)
{
    Driver app(Options());
    OpenStepOne(app);
    ToStepTwo(app);
    Choose(app, u"Conducta"_qs, u"Detiene una tarea cuando detecta un riesgo"_qs);
    WriteArgumento(app, u"Paró la tronadura a tiempo"_qs);
    Reveal(app, u"Continuar"_qs);
    Press(app, u"Continuar"_qs);
    app.Advance(0.7s);
    Press(app, u"Enviar reconocimiento"_qs);
    Settle(app);
    app.Advance(0.6s);
    Press(app, u"Volver al inicio"_qs);
    app.Advance(0.7s);

    // The list is fetched through Section() at each call and returned by value. The section is
    // closed and opened again for every user in this test, so a reference kept from the first
    // session would not survive.
    const auto held = [] { return Section()->client.reconocimientos_Nuevos_Internal_External.reconocimientos; };
    ASSERT_FALSE(held().isEmpty());
    // The id ties the three sessions together: each later user must find this same recognition at
    // the top.
    const int id = held()[0].id;
    EXPECT_EQ(held()[0].comentario, u"Paró la tronadura a tiempo");
    const QString sentence = u"Matías González Muñoz ha sido  por Seguridad"_qs;
    Reveal(app, sentence);
    QQuickItem* row = RowShowing(app, sentence);
    ASSERT_NE(row, nullptr) << app.Texts().join(u" | "_qs).toStdString();
    // Index 0 is the top row, so the new recognition is not just present but first.
    EXPECT_EQ(row->property("index").toInt(), 0);
    EXPECT_EQ(row->property("fecha").toString(), u"Hace un momento");
    EXPECT_EQ(Named(row, u"Me gusta"_qs), nullptr) << "the giver may not like her own";

    // Daniela likes it: at once, and for good.
    SignInAs(app, 10, 10, u"Daniela"_qs, {u"Torres"_qs, u"Díaz"_qs});
    Open(app);
    // Finding the id in a section opened afresh shows that the recognition came back from the
    // server and was not merely added to the giver's own list.
    ASSERT_EQ(held()[0].id, id);
    Reveal(app, sentence);
    row = RowShowing(app, sentence);
    ASSERT_NE(row, nullptr);
    // Many rows can carry a like button of the same name. It is looked up inside this row and
    // tapped as an item, so that no other row's button is hit.
    QQuickItem* like = Named(row, u"Me gusta"_qs);
    ASSERT_NE(like, nullptr);
    app.TapItem(like);
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    app.Advance(0.2s);
    EXPECT_EQ(app.server().last(u"reconocimiento/post_like_reco.php"_qs).body,
              "id_reconocimiento=" + QByteArray::number(id) + "&id_usuario=10");
    // The row found before the tap is read again here, so the like must change that row in place
    // and not replace it.
    EXPECT_TRUE(row->property("liked").toBool());
    EXPECT_EQ(held()[0].cantidad_likes, 1);
    app.Snap(u"muro-recien-dado"_qs);

    // Matías sees it with Daniela's like, on the wall and at the top of what he received.
    SignInAs(app, 2, 13, u"Matías"_qs, {u"González"_qs, u"Muñoz"_qs});
    Open(app);
    ASSERT_EQ(held()[0].id, id);
    // The count is shared by everyone, while megusta speaks for the user who looks: one like from
    // Daniela, none from Matías.
    EXPECT_EQ(held()[0].cantidad_likes, 1);
    EXPECT_FALSE(held()[0].megusta);
    Reveal(app, sentence);
    row = RowShowing(app, sentence);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(Named(row, u"Me gusta"_qs), nullptr) << "the receiver may like it too";

    Press(app, u"Mi perfil"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    app.Advance(1.6s);
    // tipo=1 asks for what the user received; the giver's sent list asks with 2.
    EXPECT_EQ(app.server().last(u"reconocimiento/get_reconocimientos_update_externo.php"_qs).rawQuery,
              "tipo=1&id_usuario=2&uid=0&limite=10&interno_externo=1");
    const auto& recibidos = Section()->client.reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos;
    ASSERT_FALSE(recibidos.isEmpty());
    EXPECT_EQ(recibidos[0].id, id);
    ASSERT_TRUE(app.Shows(u"Has sido  por Seguridad"_qs)) << app.Texts().join(u" | "_qs).toStdString();
    row = RowShowing(app, u"Has sido  por Seguridad"_qs);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->property("index").toInt(), 0);
    // The detail opened from the profile carries the same argument, giver and behaviour as the
    // ones entered at the start.
    app.Tap(u"Has sido  por Seguridad"_qs);
    app.Advance(0.6s);
    EXPECT_TRUE(app.Shows(u"Argumento\nParó la tronadura a tiempo"_qs));
    EXPECT_TRUE(app.Shows(u"Otorgado por\nCamila Rojas"_qs));
    EXPECT_TRUE(app.Shows(u"Conducta\nDetiene una tarea cuando detecta un riesgo"_qs));
    app.Snap(u"perfil-recien-recibido"_qs);
}

/// A contractor with a boss, then one without: the boss travels as `jefe` and is named on both steps; the
/// second contractor neither inherits the first one's boss nor shows it.
TEST_F(RecoWizard, AContractorIsSentWithTheBossFoundAndNoOtherBoss)
{
    // The order of the two contractors is the point. The one with a boss goes first, so that
    // anything left over from him would show in the journey of the second.
    Driver app(Options());
    OpenStepOne(app);
    Choose(app, u"Equipo"_qs, u"Empresas contratistas"_qs);
    // For contractors the family is settled as soon as the team is taken, without tapping it.
    EXPECT_TRUE(*one()->selectZelta);

    // No company yet: the search asks for one.
    app.TypeInto(u"Nombre de la persona"_qs, u"Juan"_qs);
    Press(app, u"Buscar"_qs);
    app.Advance(0.9s);
    EXPECT_TRUE(app.Shows(u"Debes ingresar una empresa para continuar"_qs));
    // The warning is given time to leave before the search goes on.
    app.Advance(3.5s);

    app.TypeInto(u"Buscar empresa contratista"_qs, u"M"_qs);
    Settle(app);
    // One typed letter is enough, and no search button is pressed: the company field sends its
    // request while it is being typed in.
    EXPECT_EQ(app.server().last(u"reconocimiento/post_search_empresa.php"_qs).body, "name=M");
    Press(app, u"MDN"_qs);
    app.Advance(0.5s);
    // The list shows the short name, "MDN", while the full name is kept for the requests.
    EXPECT_EQ(*one()->empresaFSend, u"Montajes del Norte Limitada");
    EXPECT_EQ(*one()->dropdownFiltrosExternos.idString, u"Montajes del Norte Limitada");
    app.Snap(u"paso1-empresa"_qs);
    Choose(app, u"Valor"_qs, u"Austeridad"_qs);

    // A contractor without a boss is expected to send "0" and to show no line at all, which the
    // empty text stands for.
    const struct {
        QString name, company, shown, jefe, line;
        int id;
    } cases[] = {
        {u"Juan"_qs, u"MDN"_qs, u"Juan Pablo Pérez Rojas"_qs, u"2"_qs, u"Jefe(s): Matías González"_qs, 501},
        {u"Luis"_qs, u"TRASA"_qs, u"Luis Arancibia Soto"_qs, u"0"_qs, QString(), 503},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        // The first company was chosen above, before the loop. For the second contractor another
        // one is searched for, which also puts a new name in place of the old.
        if (c.id == 503) {
            app.TypeInto(u"Buscar empresa contratista"_qs, u"TRA"_qs);
            Settle(app);
            Press(app, c.company);
            app.Advance(0.5s);
        }
        app.TypeInto(u"Nombre de la persona"_qs, c.name);
        Press(app, u"Buscar"_qs);
        Settle(app);
        // The company's full name contains spaces, which toPercentEncoding writes as %20 and a
        // form body writes as plus signs, hence the replacement: "Montajes+del+Norte+Limitada".
        EXPECT_EQ(app.server().last(u"reconocimiento/get_usuario_externo.php"_qs).body,
                  "nombre_usuario=" + c.name.toUtf8()
                      + "&empresa=" + QUrl::toPercentEncoding(*one()->empresaFSend).replace("%20", "+"));
        Press(app, c.shown);
        Settle(app);
        // The value chosen before the person may no longer stand at this point. It is taken again
        // only when the selector has no real choice, and the family is tapped only when the
        // selector is not on the screen.
        if (!one()->dropdownValor.Elegido()) {
            if (!*one()->dropdownValor.shown) {
                Press(app, u"ZELTA"_qs);
                app.Advance(0.2s);
            }
            Choose(app, u"Valor"_qs, u"Austeridad"_qs);
        }
        // The boss is asked for with the contractor's own id, right after the person is taken, so
        // the answer is there before step 2 opens.
        EXPECT_EQ(app.server().last(u"reconocimiento/get_jefe_usuario_externo.php"_qs).body,
                  "id_externo=" + QByteArray::number(c.id));
        Reveal(app, u"Continuar"_qs);
        Press(app, u"Continuar"_qs);
        app.Advance(1.2s);
        // The line is required only where the case has one. The check after it covers the other
        // half: the second contractor must not show the first one's boss.
        EXPECT_TRUE(c.line.isEmpty() || app.Shows(c.line));
        EXPECT_FALSE(c.id == 503 && app.Shows(cases[0].line)) << "no earlier contractor's boss";
        // A contractor has no portrait: step 2 shows the person's initials, not a blank mark.
        EXPECT_EQ(*two()->inicialesUsuario, c.shown.left(1) + c.shown.section(u' ', 1, 1).left(1));
        Choose(app, u"Conducta"_qs, u"Cuida los recursos de la faena como si fueran propios"_qs);
        WriteArgumento(app, u"Ordenó la bodega de repuestos"_qs);
        if (c.id == 501)
            app.Snap(u"paso2-externo"_qs);
        Reveal(app, u"Continuar"_qs);
        Press(app, u"Continuar"_qs);
        app.Advance(0.7s);
        EXPECT_TRUE(c.line.isEmpty() || app.Shows(c.line));
        EXPECT_FALSE(c.id == 503 && app.Shows(cases[0].line));
        Press(app, u"Enviar reconocimiento"_qs);
        Settle(app);
        const QByteArray body = app.server().last(sendPath).body;
        // The ampersand after the id is part of the comparison, so a longer id that merely starts
        // with the same digits does not pass.
        EXPECT_TRUE(body.startsWith("interno_externo=3&reconocido=" + QByteArray::number(c.id) + "&reconocedor=1&"))
            << body.toStdString();
        EXPECT_TRUE(body.contains("&valor_comportamiento=1&jefe=" + c.jefe.toUtf8() + "&zelta_vovev=1&"))
            << body.toStdString();
        app.Advance(0.6s);
        Press(app, u"Volver al inicio"_qs);
        app.Advance(0.7s);
        // After the first send the wall shows contractors, and after the second it does not: the
        // expected value is true for 501 and false for 503.
        EXPECT_EQ(*Section()->muro.externos, c.id == 501) << "the wall follows a contractor with a boss";
        if (c.id == 501) {
            EXPECT_TRUE(app.Shows(u"Juan Pablo Pérez Rojas ha sido  por Austeridad"_qs))
                << app.Texts().join(u" | "_qs).toStdString();
        }
        // The first pass ends at the home, so step 1 is opened again and the team chosen for the
        // second contractor. The head of the loop picks the company.
        if (c.id == 501) {
            Press(app, u"Individual"_qs);
            app.Advance(0.6s);
            Choose(app, u"Equipo"_qs, u"Empresas contratistas"_qs);
        }
    }

    // Both head the giver's list of contractors recognised, the latest first.
    OpenSent(app, true);
    // In this list's query contractors are interno_externo=2, while the send request marks them
    // with 3. The two numberings must not be mixed.
    EXPECT_EQ(app.server().last(u"reconocimiento/get_reconocimientos_update_externo.php"_qs).rawQuery,
              "tipo=2&id_usuario=1&uid=0&limite=10&interno_externo=2");
    const auto& enviados = Section()->client.reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos;
    ASSERT_GE(enviados.size(), 2);
    // value(0) yields a default entry when there are no recipients, where an index would read past
    // the end.
    EXPECT_EQ(enviados[0].reconocido.value(0).id_usuario, 0) << "a contractor has no user id";
    EXPECT_TRUE(app.Shows(u"Has  a Luis Arancibia Soto por Austeridad"_qs))
        << app.Texts().join(u" | "_qs).toStdString();
    EXPECT_TRUE(app.Shows(u"Has  a Juan Pablo Pérez Rojas por Austeridad"_qs));
}

/// A failed send keeps everything, person included, so the same recognition can be sent again.
TEST_F(RecoWizard, AFailedSendKeepsTheRecognitionForAnotherTry)
{
    // The photo is added on purpose: it shows that a send with a picture can be repeated after a
    // failure.
    Driver app(Options());
    OpenStepOne(app);
    ChooseStaff(app, u"Equipos de turno"_qs, u"Daniela"_qs, u"Daniela Torres Díaz"_qs);
    // No family is tapped for this team; its value selector can be used straight after the person
    // is taken.
    Choose(app, u"Valor"_qs, u"Enfoque"_qs);
    ChooseLeader(app, u"patricia"_qs, u"Patricia Reyes Espinoza"_qs);
    Press(app, u"Continuar"_qs);
    app.Advance(1.2s);
    Choose(app, u"Conducta"_qs, u"Cumple sus compromisos en el plazo acordado"_qs);
    WriteArgumento(app, u"Entregó el informe a tiempo"_qs);
    Press(app, u"Agregar foto"_qs);
    app.Advance(0.4s);
    Press(app, u"Elegir de la galería"_qs);
    app.Advance(0.4s);
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(QColor(0xF0, 0xB3, 0x83));
    TestDevice::gallery()->choose(photo, u"bodega.jpg"_qs);
    app.Advance(0.5s);
    Press(app, u"Usar foto"_qs);
    app.Advance(0.5s);
    EXPECT_TRUE(*two()->deletePic);
    Reveal(app, u"Continuar"_qs);
    Press(app, u"Continuar"_qs);
    app.Advance(0.7s);

    // The server answers, but with "false". The app therefore has to read the answer, because a
    // completed request alone does not mean that the recognition was accepted.
    app.server().fault(sendPath, StandIn::Fault::Says("false"));
    Press(app, u"Enviar reconocimiento"_qs);
    Settle(app);
    app.Advance(0.8s);
    EXPECT_TRUE(app.Shows(u"No pudimos enviar tu reconocimiento. Inténtalo nuevamente."_qs));
    app.Snap(u"paso3-fallo"_qs);
    EXPECT_TRUE(*one()->personaElegida) << "the person stays chosen";
    EXPECT_EQ(*one()->nombreFiltroText, u"Daniela Torres Díaz");
    EXPECT_EQ(*two()->comentarioText, u"Entregó el informe a tiempo");
    // The send button has to come back as well; without it the kept recognition could not be sent
    // again.
    EXPECT_TRUE(*three()->botonConfirmar);
    app.Advance(3.5s);

    // From here the server answers normally, and nothing is entered again before the second tap.
    app.server().clearFaults();
    Press(app, u"Enviar reconocimiento"_qs);
    Settle(app);
    // The refused request counts too, so the total is two, and the body read next is that of the
    // second.
    EXPECT_EQ(app.server().all(sendPath).size(), 2);
    const QByteArray body = app.server().last(sendPath).body;
    EXPECT_TRUE(body.startsWith("interno_externo=2&reconocido=10&reconocedor=1&"));
    // A JPEG begins with the bytes FF D8 FF, which are "/9j/" in Base64; with the slashes escaped
    // that becomes %2F9j%2F.
    EXPECT_TRUE(body.contains("&zelta_vovev=1&url_img=%2F9j%2F")) << "the photo goes as a JPEG in Base64";
    app.Advance(0.7s);
    EXPECT_TRUE(app.Shows(u"¡Gracias por reconocer!"_qs));
    EXPECT_FALSE(*one()->personaElegida) << "a sent recognition clears step 1";
    // A cleared argument goes back to the label's word, which the rule for step 2 treats as not
    // filled in.
    EXPECT_EQ(*two()->comentarioText, u"Argumento");
}

/// Step 1's warnings, each in its place of the order, as the continue button shows them.
TEST_F(RecoWizard, StepOneAsksForTheFirstMissingChoice)
{
    Driver app(Options());
    OpenStepOne(app);
    // The result is read while the warning is up, and then 3.5 s pass so that it is gone before
    // the next call. Without that pause an old warning could answer for a new one.
    const auto warns = [&app](const QString& text) {
        Reveal(app, u"Continuar"_qs);
        Press(app, u"Continuar"_qs);
        app.Advance(0.9s);
        const bool shown = app.Shows(text);
        app.Advance(3.5s);
        return shown;
    };
    // The home's Individual button took the modality; cleared, it is missing again.
    EXPECT_EQ(*one()->dropdownModalidad.id, 1);
    EXPECT_EQ(*one()->tipoUsuario, 0);
    // Clearing the modality also puts the team back to option 0. That is why the team is the next
    // thing missing once the modality is chosen again.
    Press(app, u"Quitar Modalidad"_qs);
    app.Advance(0.5s);
    EXPECT_TRUE(warns(u"Debes ingresar Modalidad para continuar"_qs));
    Choose(app, u"Modalidad"_qs, u"Individual"_qs);
    EXPECT_TRUE(warns(u"Debes ingresar Equipo para continuar"_qs)) << "the reset team is at option 0";
    Choose(app, u"Equipo"_qs, u"Equipos de turno"_qs);
    EXPECT_TRUE(warns(u"Debes ingresar Valor para continuar"_qs));
    Choose(app, u"Valor"_qs, u"Rectitud"_qs);
    // The value is chosen, cleared and asked for again, which shows that a selector once answered
    // does not count after its choice is removed.
    Press(app, u"Quitar Valor"_qs);
    app.Advance(0.5s);
    EXPECT_TRUE(warns(u"Debes ingresar Valor para continuar"_qs)) << "a cleared value is no value";
    Choose(app, u"Valor"_qs, u"Rectitud"_qs);
    app.TypeInto(u"Nombre de la persona"_qs, u"Sebastián"_qs);
    Press(app, u"Buscar"_qs);
    Settle(app);
    EXPECT_TRUE(app.Shows(u"Sebastián Herrera Lagos"_qs));
    // The name is in the results but was not tapped; having it on the screen is not enough to go
    // on.
    EXPECT_TRUE(warns(u"Debes ingresar un usuario para continuar"_qs)) << "a listed person is not a chosen one";

    // Someone above the user's level cannot be chosen.
    one()->nombreFiltroText = QString();
    // The field was emptied on the controller just before, so that the new name is typed into an
    // empty field and not added to the old one.
    app.TypeInto(u"Nombre de la persona"_qs, u"Rodrigo"_qs);
    Press(app, u"Buscar"_qs);
    Settle(app);
    Press(app, u"Rodrigo Castillo Vargas"_qs);
    app.Advance(0.9s);
    // The person appears in the results, and the refusal comes at the tap. The person must then
    // remain unchosen.
    EXPECT_TRUE(app.Shows(u"No tienes posibilidad de reconocer a este usuario por estructura del sistema."_qs));
    app.Snap(u"paso1-nivel"_qs);
    EXPECT_FALSE(*one()->personaElegida);
}

/// The first form of the wizard, which the scene uses when its setting is on.
TEST_F(RecoWizard, TheFirstFormGivesAGroupRecognition)
{
    Driver::Options options = Options();
    // The setting has to be in the options before the Driver is built, since it decides which form
    // the scene loads.
    options.settings << u"recognition.primeraVersion=true"_qs;
    Driver app(options);
    OpenStepOne(app, u"Grupal"_qs);
    ASSERT_NE(Reco::ReconocerManager::reconocerManager, nullptr);
    EXPECT_EQ(*Reco::ReconocerManager::reconocerManager->dropdownModalidad.id, 2) << "the first form takes it too";
    Choose(app, u"Equipo"_qs, u"Dotación Talvora"_qs);
    EXPECT_EQ(app.server().last(u"reconocimiento/post_valores_comportamiento_filtrado_nuevos.php"_qs).body,
              "num_tipo=2&num_trab=1&zelta_vovev=2");
    // The values arrive and their selector opens by itself.
    EXPECT_TRUE(*Reco::ReconocerManager::reconocerManager->dropdownValor.isOn);
    // The value selector is already open, so the option is pressed directly. Choose would first
    // tap the selector's label.
    Press(app, u"Seguridad"_qs);
    Settle(app);
    EXPECT_EQ(*Reco::ReconocerManager::reconocerManager->dropdownValor.id, 4);
    const Reco::DropdownItem gerencia = Reco::ReconocerManager::reconocerManager->dropdownGerencias.Options().first();
    Choose(app, u"Gerencia"_qs, gerencia.titulo);
    for (const auto& [typed, shown] : {std::pair{u"Javiera Antonia"_qs, u"Javiera Sepúlveda Toro"_qs},
                                       std::pair{u"Fernanda"_qs, u"Fernanda Álvarez Castro"_qs}}) {
        // The text of the previous search is removed on the controller before the next name is
        // typed.
        Reco::ReconocerManager::reconocerManager->nombreFiltroGrupoText = QString();
        Reveal(app, u"Buscar integrante"_qs);
        app.TypeInto(u"Nombre del integrante"_qs, typed);
        Press(app, u"Buscar integrante"_qs);
        Settle(app);
        Press(app, shown);
        app.Advance(0.1s);
        Reveal(app, u"Agregar al grupo"_qs);
        Press(app, u"Agregar al grupo"_qs);
        app.Advance(0.7s);
    }
    // Two words search the group field's own text.
    EXPECT_TRUE(app.server()
                    .all(u"reconocimiento/get_usuarios_nuevoreco.php"_qs)
                    .first()
                    .rawQuery.startsWith("nombre_reconocido=Javiera%20Antonia&"));
    ChooseLeader(app, u"luis"_qs, u"Luis Bravo Carrasco"_qs);
    app.Snap(u"primera-paso1"_qs);
    Press(app, u"Continuar"_qs);
    app.Advance(1.2s);
    Choose(app, u"Conducta"_qs, u"Cuida a sus compañeros y les recuerda las reglas que salvan vidas"_qs);
    // In this form the argument is typed straight into the step, with no separate editor to open
    // and close.
    app.TypeInto(u"Escribe tu argumento"_qs, u"Siempre atentas en la ruta"_qs);
    app.Advance(0.6s);
    app.Snap(u"primera-paso2"_qs);
    Reveal(app, u"Continuar"_qs);
    Press(app, u"Continuar"_qs);
    app.Advance(0.7s);
    EXPECT_EQ(*Section()->seccion, 4);
    Press(app, u"Enviar reconocimiento"_qs);
    Settle(app);
    const QByteArray body = app.server().last(sendPath).body;
    // The ids stand in the order in which the members were added, 24 before 22, and are not
    // sorted. The management's id is read from the option that was tapped.
    EXPECT_EQ(body,
              "interno_externo=1&reconocido=24%2C22&reconocedor=1&comentario=Siempre+atentas+en+la+ruta"
              "&valor_comportamiento=8&jefe=12&zelta_vovev=1&nombre_grupo="
                  + QByteArray::number(gerencia.id) + "&tipo_r=2&formato=.jpg&formato2=.jpg");
}

/// The options panel lists every value of the family with its behaviours: a behaviour taken there is the one the
/// summary shows and the one sent; another value leaves no behaviour of the first chosen.
TEST_F(RecoWizard, TheOptionsPanelSendsTheBehaviourItShows)
{
    Driver app(Options());
    OpenStepOne(app);
    ToStepTwo(app);
    // A behaviour of the first value is chosen beforehand, so that there is something to lose when
    // the panel moves to another value.
    Choose(app, u"Conducta"_qs, u"Detiene una tarea cuando detecta un riesgo"_qs);

    Press(app, u"Ver otros valores y sus conductas"_qs);
    app.Advance(0.2s);
    Press(app, u"Otros valores"_qs);
    app.Advance(0.5s);
    // The four names are the values other than "Seguridad", which was chosen in step 1.
    for (const QString& valor : {u"Austeridad"_qs, u"Enfoque"_qs, u"Rectitud"_qs, u"Trabajo en equipo"_qs})
        EXPECT_TRUE(app.Shows(valor)) << valor.toStdString();
    Press(app, u"Rectitud"_qs);
    app.Advance(0.7s);
    EXPECT_TRUE(app.Shows(u"Reconoce sus errores y aprende de ellos"_qs)) << "the behaviours of the value opened";
    app.Snap(u"paso2-opciones"_qs);
    // The panel is closed with a value opened but no behaviour taken. This is the state that the
    // warning below is about.
    Press(app, u"Cerrar opciones"_qs);
    app.Advance(0.2s);
    WriteArgumento(app, u"Asumió su error frente al turno"_qs);
    Press(app, u"Continuar"_qs);
    app.Advance(0.9s);
    EXPECT_TRUE(app.Shows(u"Debes ingresar Conducta para continuar"_qs))
        << "a behaviour of Seguridad does not stay chosen under Rectitud";
    app.Advance(3s);

    Press(app, u"Ver otros valores y sus conductas"_qs);
    app.Advance(0.2s);
    // "Rectitud" is still the open value when the panel returns, so its behaviour can be pressed
    // without opening the value again.
    Press(app, u"Reconoce sus errores y aprende de ellos"_qs);
    app.Advance(0.2s);
    Press(app, u"Cerrar opciones"_qs);
    app.Advance(0.2s);
    EXPECT_TRUE(app.Shows(u"Reconoce sus errores y aprende de ellos"_qs)) << "the behaviour selector shows it";
    Press(app, u"Continuar"_qs);
    app.Advance(0.7s);
    ASSERT_EQ(*Section()->seccion, 4);
    // The texts are joined into one, so that each heading can be checked together with what
    // follows it, and a failure prints the whole screen.
    const QString summary = app.Texts().join(u" | "_qs);
    EXPECT_TRUE(summary.contains(u"Reconocimiento al Valor ZELTA\nRectitud"_qs)) << summary.toStdString();
    EXPECT_TRUE(summary.contains(u"Conducta\n\nReconoce sus errores y aprende de ellos"_qs)) << summary.toStdString();
    Press(app, u"Enviar reconocimiento"_qs);
    Settle(app);
    // 6 is the behaviour taken in the panel. The 7 chosen at first must not be what is sent.
    EXPECT_EQ(app.server().last(sendPath).body,
              "interno_externo=1&reconocido=2&reconocedor=1&comentario=Asumi%C3%B3+su+error+frente+al+turno"
              "&valor_comportamiento=6&jefe=7&zelta_vovev=1&nombre_grupo=0&tipo_r=1&formato=.jpg&formato2=.jpg"
              "&img_grupo=");
}

/// The management type-ahead finds a management by part of its name and takes it in the management selector, so
/// the group is sent under it; its chip, and the last leader's, only show the choice and forget it when removed.
TEST_F(RecoWizard, TheManagementTypeAheadNamesTheGroupsManagement)
{
    Driver app(Options());
    OpenStepOne(app, u"Grupal"_qs);
    Choose(app, u"Equipo"_qs, u"Dotación Talvora"_qs);
    Choose(app, u"Valor"_qs, u"Trabajo en equipo"_qs);

    Reveal(app, u"Buscar gerencia por nombre"_qs);
    // Capitals and a fragment of the name are enough. Two managements contain it and a third does
    // not, so the check covers both what is found and what is left out.
    app.TypeInto(u"Buscar gerencia por nombre"_qs, u"MANTEN"_qs);
    app.Advance(0.2s);
    EXPECT_TRUE(app.Shows(u"Gerencia Mantenimiento Mina"_qs));
    EXPECT_TRUE(app.Shows(u"Gerencia Mantenimiento Planta"_qs));
    EXPECT_FALSE(app.Shows(u"Gerencia de Finanzas"_qs));
    app.Snap(u"paso1-gerencia-sugerencias"_qs);
    // The tap must reach the management selector as well, since the request at the end takes its
    // group from there.
    Press(app, u"Gerencia Mantenimiento Planta"_qs);
    Settle(app);
    EXPECT_TRUE(app.Shows(u"Gerencia: Gerencia Mantenimiento Planta"_qs));
    EXPECT_FALSE(app.Shows(u"Gerencia Mantenimiento Mina"_qs)) << "the suggestions close";

    for (const auto& [typed, shown] :
         {std::pair{u"Daniela"_qs, u"Daniela Torres Díaz"_qs}, std::pair{u"Nicolás"_qs, u"Nicolás Muñoz Pinto"_qs}}) {
        Press(app, u"Agregar integrantes"_qs);
        app.Advance(0.6s);
        app.TypeInto(u"Nombre del integrante"_qs, typed);
        Press(app, u"Buscar integrante"_qs);
        Settle(app);
        Press(app, shown);
        app.Advance(0.1s);
        Press(app, u"Agregar al grupo"_qs);
        app.Advance(0.7s);
    }
    ChooseLeader(app, u"rodrigo"_qs, u"Rodrigo Castillo Vargas"_qs);
    Reveal(app, u"Último líder: Rodrigo Castillo Vargas"_qs);
    EXPECT_TRUE(app.Shows(u"Último líder: Rodrigo Castillo Vargas"_qs));
    EXPECT_TRUE(app.Shows(u"Gerencia: Gerencia Mantenimiento Planta"_qs));
    app.Snap(u"paso1-filtros"_qs);

    // Removing the chips forgets what they showed; the leader stays chosen and the management stays taken.
    Press(app, u"Quitar Último líder: Rodrigo Castillo Vargas"_qs);
    app.Advance(0.5s);
    Press(app, u"Quitar Gerencia: Gerencia Mantenimiento Planta"_qs);
    app.Advance(0.5s);
    // The search runs over the whole tree and not just the visible part. A chip that had only
    // scrolled out of view would still be found, so a null result means that it is gone.
    EXPECT_FALSE(Anywhere(app.window()->contentItem(), u"Gerencia: Gerencia Mantenimiento Planta"_qs));
    EXPECT_FALSE(Anywhere(app.window()->contentItem(), u"Último líder: Rodrigo Castillo Vargas"_qs));
    EXPECT_TRUE(Anywhere(app.window()->contentItem(), u"Quitar a Rodrigo Castillo Vargas"_qs))
        << "the chosen leader is still named";

    Press(app, u"Continuar"_qs);
    app.Advance(1.2s);
    Choose(app, u"Conducta"_qs, u"Comparte lo que sabe con su equipo"_qs);
    WriteArgumento(app, u"Ordenaron la bodega de repuestos"_qs);
    Reveal(app, u"Continuar"_qs);
    Press(app, u"Continuar"_qs);
    app.Advance(0.7s);
    Press(app, u"Enviar reconocimiento"_qs);
    Settle(app);
    // Both chips were removed, yet nombre_grupo=6 and jefe=7 are still sent: the chips show the
    // choices but do not hold them. No photo was taken, and the group's body has no image field.
    EXPECT_EQ(app.server().last(sendPath).body,
              "interno_externo=1&reconocido=10%2C18&reconocedor=1&comentario=Ordenaron+la+bodega+de+repuestos"
              "&valor_comportamiento=9&jefe=7&zelta_vovev=1&nombre_grupo=6&tipo_r=2&formato=.jpg&formato2=.jpg");
}

// In a group, taking a management also opens the way to the members and puts its name in step 2's
// title. For one person neither may happen, which is what this journey checks.
TEST_F(RecoWizard, OneByOneAManagementTakenLeavesStepTwoToThePerson)
{
    Driver app(Options());
    OpenStepOne(app);
    ChooseStaff(app, u"Dotación Talvora"_qs, u"Matías"_qs, u"Matías González Muñoz"_qs);
    app.Advance(0.2s);
    Press(app, u"ZELTA"_qs);
    app.Advance(0.2s);
    Reveal(app, u"Buscar gerencia por nombre"_qs);
    // The management is taken after the person, so that a reset of the person would be noticed.
    app.TypeInto(u"Buscar gerencia por nombre"_qs, u"FIN"_qs);
    app.Advance(0.2s);
    Press(app, u"Gerencia de Finanzas"_qs);
    Settle(app);
    EXPECT_TRUE(app.Shows(u"Gerencia: Gerencia de Finanzas"_qs));
    EXPECT_FALSE(Anywhere(app.window()->contentItem(), u"Agregar integrantes"_qs)) << "no members to add one by one";
    EXPECT_TRUE(Anywhere(app.window()->contentItem(), u"Elegir a otra persona"_qs)) << "the person stays chosen";
    Choose(app, u"Valor"_qs, u"Seguridad"_qs);
    ChooseLeader(app, u"rodrigo"_qs, u"Rodrigo Castillo Vargas"_qs);
    Press(app, u"Continuar"_qs);
    app.Advance(1.2s);
    ASSERT_EQ(*Section()->seccion, 3);
    // Only the start of the title is compared, as more text may follow the name. A group's title
    // would begin with "Equipo de" instead.
    EXPECT_TRUE(two()->nombreUsuarioText->startsWith(u"<size=42><b>Matías González Muñoz"_qs))
        << two()->nombreUsuarioText->toStdString();
    app.Snap(u"paso2-individual-gerencia"_qs);
}

/// Step 2 takes the look of the family chosen in step 1; on a tall screen the continue and send areas are taller.
class RecoFamilyLook : public RecoWizard, public testing::WithParamInterface<std::pair<bool, bool>> {};

TEST_P(RecoFamilyLook, StepTwoTakesTheFamilysLook)
{
    // The pair says which family is chosen and whether the window is tall.
    const auto [zelta, tall] = GetParam();
    Driver::Options options = Options();
    if (tall)
        options.window = QSize(1080, 2400);
    Driver app(options);
    OpenStepOne(app);
    // The button may lie below the visible part of step 1, so it is looked up in the whole tree.
    // It is measured here, before the journey moves on to step 2.
    const QQuickItem* continuar = Anywhere(app.window()->contentItem(), u"Continuar"_qs);
    ASSERT_TRUE(continuar);
    // On a tall window the area around the button is 300 high. Otherwise it is exactly as high as
    // the button, with no room added.
    EXPECT_EQ(continuar->parentItem()->height(), tall ? 300 : continuar->height());
    if (zelta)
        ToStepTwo(app);
    else
        ToStepTwo(app, u"VOVEV"_qs, u"Poder VOVEV"_qs, u"Valentía"_qs);
    ASSERT_EQ(*Section()->seccion, 3);
    // The colours are compared with their transparency: the VOVEV sign has an alpha of 190, while
    // the ZELTA one is opaque.
    EXPECT_EQ(*one()->masAgregarSigno, zelta ? QColor(251, 84, 33) : QColor(13, 15, 94, 190));
    EXPECT_EQ(*two()->colorTemplate, zelta ? QColor(244, 78, 27) : QColor(13, 15, 94));
    EXPECT_EQ(*two()->flechaAtras2, zelta);
    // Without a tall window both extra heights are 0, so the step 2 and step 3 areas are not
    // enlarged.
    EXPECT_EQ(*two()->confirmarAlto, tall ? 300 : 0);
    EXPECT_EQ(*three()->rectConfirmarAlto, tall ? 400 : 0);
    app.Snap(u"paso2-"_qs + (zelta ? u"zelta"_qs : u"vovev"_qs) + (tall ? u"-alto"_qs : u""_qs));
}

// The four pairs are all the combinations of family and window, so a look that depends on both at
// once would show up here.
INSTANTIATE_TEST_SUITE_P(Families, RecoFamilyLook,
                         testing::Values(std::pair{true, false}, std::pair{false, false}, std::pair{true, true},
                                         std::pair{false, true}));

} // namespace
