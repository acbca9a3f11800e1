#include "CorporateJourney.h"

#include "corporate/bienestar/BienestarQNManager.h"
#include "device/Device.h"
#include "device/TestDevice.h"
#include "server/Fault.h"
#include "server/Server.h"

using StandIn::Fault;

namespace {

class Wellbeing : public CorporateJourney {
protected:
    // True while any panel slides or the video opens. A new panel with its own animation flag has
    // to be added here, or settle would return in the middle of its slide.
    static bool moving(BienestarQNManager* s)
    {
        return *s->isClasesAnimating || *s->isListaAnimating || *s->isDiversidadAnimating
            || *s->isDiverContenidoAnimating || *s->isOpeningVideo;
    }
    // A tap first loads and then slides, so both have to be over. The short wait at the end leaves
    // a few frames after the last flag drops.
    static void settle(Driver& app, BienestarQNManager* section)
    {
        ASSERT_TRUE(app.AdvanceUntil([&] { return !moving(section) && !*section->loading->isEnabled; }, 3s));
        app.Advance(0.1s);
    }
    static void tap(Driver& app, BienestarQNManager* section, const QString& text)
    {
        app.Tap(text);
        settle(app, section);
    }
    static void back(Driver& app, BienestarQNManager* section)
    {
        app.Back();
        settle(app, section);
    }
    // Needs at least one recorded event, since last() must not be called on an empty list.
    static QJsonObject lastEvent() { return TestDevice::analytics()->events.last(); }
    static QString query(Driver& app, const QString& path) { return app.server().last(path).rawQuery; }
};

} // namespace

TEST_F(Wellbeing, OpensEveryPanelAndGoesBackInOrder)
{
    Driver app(options());
    auto* section = open<BienestarQNManager>(app, "BienestarQN");
    ASSERT_TRUE(section);
    ASSERT_TRUE(app.WaitFor("Cuidarnos es parte del trabajo"));
    // Pictures arrive after the tiles' texts; the fifth one is awaited so that the snapshot does
    // not catch it blank.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !section->categorias.Picture(4).isNull(); }));
    app.Snap("categorias", "bienestar");

    // A category below 2: its classes; a class: its links, without a request.
    tap(app, section, "Clases online");
    EXPECT_EQ(query(app, "bienestar/get_bienestar_items.php"), "tipo=0");
    EXPECT_EQ(lastEvent()["name"].toString(), "Bien ZELTA - ");
    EXPECT_EQ(lastEvent()["parameter"].toObject()["name"].toString(), "Clases online");
    EXPECT_TRUE(*section->isClases);
    app.Advance(0.5s);
    app.Snap("clases", "bienestar");
    const int requests = app.server().requests().size();
    tap(app, section, "Yoga para el turno de noche");
    EXPECT_EQ(lastEvent()["name"].toString(), "Bien ZELTA - Clases Online - ");
    EXPECT_TRUE(*section->isLista);
    EXPECT_EQ(*section->listaTitle, "Yoga para el turno de noche");
    EXPECT_TRUE(app.Shows("Clase 2: espalda sana"));
    app.Advance(0.5s);
    app.Snap("enlaces-clase", "bienestar");
    app.Tap("Clase 1: respiración");
    ASSERT_FALSE(TestDevice::links()->opened.isEmpty());
    EXPECT_TRUE(
        TestDevice::links()->opened.last().toString().endsWith("/media/corporate/bienestar/video.html?clase=1"));
    // A link inside a class reports two texts: the class as "name" and the link as "value".
    EXPECT_EQ(lastEvent()["parameter"].toObject()["name"].toString(), "Yoga para el turno de noche");
    EXPECT_EQ(lastEvent()["parameter"].toObject()["value"].toString(), "Clase 1: respiración");
    back(app, section); // the links, back to the classes
    EXPECT_FALSE(*section->isLista);
    EXPECT_TRUE(*section->isClases);
    // The panel underneath must be back at full opacity once the one above it has closed; the same
    // is checked for the main canvas below.
    EXPECT_EQ(*section->clasesPanel.alpha, 1);
    back(app, section); // the classes
    EXPECT_FALSE(*section->isClases);
    EXPECT_EQ(*section->mainCanvas.alpha, 1);

    // A class without links opens an empty list.
    tap(app, section, "Clases online");
    tap(app, section, "Cocina saludable en faena");
    // The panel still opens with no rows and shows a text in their place.
    EXPECT_EQ(section->lista.activeCount, 0);
    EXPECT_TRUE(app.Shows("Sin enlaces por ahora"));
    back(app, section);
    back(app, section);

    // A category from 2 to 4: a link list titled with it.
    tap(app, section, "Salud mental");
    // The number sent is not the tile's place: Salud mental is the fourth tile, at index 3, yet
    // asks for 4.
    EXPECT_EQ(query(app, "bienestar/get_bienestar_items.php"), "tipo=4");
    EXPECT_TRUE(*section->isLista);
    EXPECT_EQ(*section->listaTitle, "Salud mental");
    EXPECT_TRUE(app.Shows("Línea de apoyo psicológico"));
    app.Advance(0.5s);
    app.Snap("enlaces", "bienestar");
    back(app, section);
    EXPECT_FALSE(*section->isLista);
    EXPECT_EQ(*section->mainCanvas.alpha, 1);

    // 5: diversity, without its first entry.
    tap(app, section, "Diversidad e inclusión");
    EXPECT_GT(app.server().requests().size(), requests);
    EXPECT_TRUE(app.server().last("bienestar/get_bienestar_diversidad_items.php").rawQuery.isEmpty());
    EXPECT_TRUE(*section->isDiversidad);
    EXPECT_EQ(section->diversidad.activeCount, 3);
    EXPECT_TRUE(app.Shows("Equidad de género"));
    // The video's picture loads on its own after the panel has opened, so settle does not cover
    // it.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !*section->diversidadVideoLoading; }));
    EXPECT_FALSE(section->diversidadVideoTex->isNull());
    app.Advance(0.5s);
    app.Snap("diversidad", "bienestar");

    tap(app, section, "Inclusión laboral");
    EXPECT_EQ(lastEvent()["name"].toString(), "Bien ZELTA - Diversidad e Inclusión - ");
    EXPECT_EQ(lastEvent()["parameter"].toObject()["name"].toString(), "Inclusión laboral");
    EXPECT_EQ(query(app, "bienestar/get_bienestar_diversidad_content.php"), "tipo=2");
    EXPECT_TRUE(*section->isDiverContenido);
    // Each group's rows follow its heading; only the first group's are in click mode.
    QStringList order;
    // Flattens the rows into short strings so that one comparison covers order, grouping and click
    // mode. A heading becomes "#" and its number, another row its caption, with " *" added in
    // click mode. Size() also counts rows not in use, so inactive ones are skipped.
    for (int i = 0; i < section->diverContenido.Size(); ++i)
        if (section->diverContenido.IsActive(i)) {
            const QVariantMap row = section->diverContenido.At(i).toMap();
            order << (row["heading"].toInt() >= 0
                          ? QStringLiteral("#%1").arg(row["heading"].toInt())
                          : row["caption"].toString() + (row["clickMode"].toBool() ? QStringLiteral(" *") : QString()));
        }
    EXPECT_EQ(order,
              (QStringList{"#0", "Guía de lenguaje inclusivo *", "Curso e-learning *", "#1", "Comité de diversidad",
                           "Canal de denuncias"}));
    EXPECT_TRUE(app.Shows("Participa"));
    app.Advance(0.5s);
    app.Snap("contenido", "bienestar");
    // The plain Tap is enough, as a link opens outside the section and starts no slide or request
    // here.
    app.Tap("Comité de diversidad");
    EXPECT_TRUE(TestDevice::links()->opened.last().toString().endsWith("?comite=2"));
    EXPECT_EQ(lastEvent()["parameter"].toObject()["name"].toString(), "Comité de diversidad");
    back(app, section);
    EXPECT_FALSE(*section->isDiverContenido);
    EXPECT_EQ(*section->diversidadPanel.alpha, 1);

    // The video follows the device while it is open; back inside it closes it and locks portrait again.
    app.Tap("Ver video");
    app.Tap("Ver video"); // still sliding in: nothing
    app.Back();           // nor back
    settle(app, section);
    EXPECT_TRUE(*section->isDiverVVideo);
    EXPECT_EQ(lastEvent()["parameter"].toObject()["name"].toString(), "video");
    // The page starts to follow the device only after the opening has ended, so this needs a wait
    // beyond settle.
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->iFrameFollows; }, 2s));
    EXPECT_TRUE(section->iFrameUrl->endsWith("/media/corporate/bienestar/video.html"));
    EXPECT_TRUE(*Device::orientation()->rotationAllowed);
    EXPECT_EQ(*section->videoOrientationID, 0);
    app.Snap("video", "bienestar");
    // Turning the test device changes videoOrientationID from 0 to 1, and turning it back gives 0
    // again. The 0.1 s lets the section notice each turn.
    TestDevice::orientation()->deviceWay = Orientation::Landscape;
    app.Advance(0.1s);
    EXPECT_EQ(*section->videoOrientationID, 1);
    TestDevice::orientation()->deviceWay = Orientation::Portrait;
    app.Advance(0.1s);
    EXPECT_EQ(*section->videoOrientationID, 0);
    back(app, section);
    EXPECT_FALSE(*section->isDiverVVideo);
    EXPECT_TRUE(section->iFrameUrl->isEmpty());
    EXPECT_FALSE(*Device::orientation()->rotationAllowed);

    back(app, section); // diversity
    EXPECT_FALSE(*section->isDiversidad);
    EXPECT_FALSE(left());
    // The plain Back is used because settle would go on reading a section that is about to be
    // removed.
    app.Back();
    EXPECT_TRUE(app.AdvanceUntil([] { return left(); }, 2s));
}

TEST_F(Wellbeing, AFailedLaterRequestHidesTheIndicatorAndStays)
{
    struct Case {
        const char* tile;
        const char* path;
        Fault fault;
    };
    // The categories have already loaded when these fail, so the section has something to fall
    // back on and must not leave.
    const Case cases[] = {
        {"Clases online", "bienestar/get_bienestar_items.php", Fault::ServerError()},
        {"Pausas activas", "bienestar/get_bienestar_items.php", Fault::Empty()},
        {"Diversidad e inclusión", "bienestar/get_bienestar_diversidad_items.php", Fault::Garbage()},
        {"Diversidad e inclusión", "bienestar/get_bienestar_diversidad_items.php", Fault::HtmlError()},
    };
    Driver app(options());
    auto* section = open<BienestarQNManager>(app, "BienestarQN");
    ASSERT_TRUE(section);
    ASSERT_TRUE(app.WaitFor("Pausas activas"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        app.server().fault(c.path, c.fault);
        app.Tap(c.tile);
        // A fixed wait, as no panel is expected to open; it gives the failed reply time to arrive
        // and be handled.
        app.Advance(1.5s);
        EXPECT_FALSE(*section->loading->isEnabled);
        EXPECT_FALSE(*section->isClases || *section->isLista || *section->isDiversidad);
        EXPECT_FALSE(left());
        // The faults are not limited to one request, and without this they would still apply when
        // the diversity panel is opened after the loop.
        app.server().clearFaults();
    }
    // The content of a topic that fails leaves the diversity panel up.
    tap(app, section, "Diversidad e inclusión");
    // Set only after the diversity panel is up, so that the topic's content is the one request
    // that fails.
    app.server().fault("bienestar/get_bienestar_diversidad_content.php", Fault::ServerError());
    app.Tap("Equidad de género");
    app.Advance(1.5s);
    EXPECT_FALSE(*section->loading->isEnabled);
    EXPECT_TRUE(*section->isDiversidad);
    EXPECT_FALSE(*section->isDiverContenido);
}

TEST_F(Wellbeing, OddDiversityRepliesCrashNothing)
{
    Driver app(options());
    auto* section = open<BienestarQNManager>(app, "BienestarQN");
    ASSERT_TRUE(section);
    // No video, one entry: no tile, and the panel still opens.
    section->SetJSON(R"({"bienestar":[{"id":1,"titulo":"Solo","texto":"rojo"}]})", 3);
    settle(app, section);
    EXPECT_TRUE(*section->isDiversidad);
    EXPECT_EQ(section->diversidad.activeCount, 0);
    EXPECT_FALSE(*section->diversidadVideoLoading);
    // More groups than headings, and a first group without rows: nothing in click mode, the rows still shown.
    section->SetJSON(R"({"diversidad_inclusion":[{"sub_elementos":[]},{"sub_elementos":[{"titulo":"a"}]},)"
                     R"({"sub_elementos":[]},{"sub_elementos":[{"titulo":"b"}]}]})",
                     4);
    app.Advance(1s);
    settle(app, section);
    EXPECT_TRUE(*section->isDiverContenido);
    // Counts the rows that are not headings: "a" and "b" make two. Click mode belongs to the first
    // group, which is empty here, so "a" must not inherit it for being the first row shown.
    int rows = 0;
    for (int i = 0; i < section->diverContenido.Size(); ++i)
        if (section->diverContenido.IsActive(i) && section->diverContenido.At(i).toMap()["heading"].toInt() < 0) {
            ++rows;
            EXPECT_FALSE(section->diverContenido.At(i).toMap()["clickMode"].toBool());
        }
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(app.Shows("b"));
    // Text that is not JSON, objects without the expected arrays, an array in place of an object
    // and a number not used elsewhere here: each must leave the section open.
    section->SetJSON("no", 1);
    section->SetJSON("{}", 2);
    section->SetJSON("[]", 0);
    section->SetJSON("{}", 9);
    app.Advance(1s);
    EXPECT_FALSE(left());
}

TEST_F(Wellbeing, LeavingWithTheVideoOpenLocksPortrait)
{
    Driver app(options());
    auto* section = open<BienestarQNManager>(app, "BienestarQN");
    ASSERT_TRUE(section);
    ASSERT_TRUE(app.WaitFor("Diversidad e inclusión"));
    tap(app, section, "Diversidad e inclusión");
    app.Tap("Ver video");
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->iFrameFollows; }, 3s));
    // Without this the last check would prove nothing, since rotation could have been off all
    // along.
    ASSERT_TRUE(*Device::orientation()->rotationAllowed);
    // As a push notification that opens another module does.
    section->ExitSection(true, true);
    EXPECT_TRUE(app.AdvanceUntil([] { return left(); }, 2s));
    EXPECT_FALSE(*Device::orientation()->rotationAllowed);
}

TEST_F(Wellbeing, AFailedIconHidesItsSpinnerAndShowsNothing)
{
    Driver app(options());
    // Set before the section opens, because the icons are fetched as it comes in.
    app.server().fault("/media/corporate/bienestar/mente.png", Fault::ServerError());
    auto* section = open<BienestarQNManager>(app, "BienestarQN");
    ASSERT_TRUE(section);
    // The tile after the failing one has its picture by now; the half second more lets the failure
    // be handled too.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !section->categorias.Picture(4).isNull(); }));
    app.Advance(0.5s);
    // "Salud mental" is the fourth tile.
    EXPECT_FALSE(section->categorias.At(3).toMap()["loading"].toBool());
    EXPECT_TRUE(section->categorias.Picture(3).isNull());
    // The tile before the failed one keeps its picture, so a failure touches only its own row.
    EXPECT_FALSE(section->categorias.Picture(2).isNull());
}

TEST_F(Wellbeing, APanelFilledAgainStartsAtItsTop)
{
    Driver app(options());
    auto* section = open<BienestarQNManager>(app, "BienestarQN");
    ASSERT_TRUE(section);
    QString classes;
    // Fourteen rows overflow the panel, so that it can scroll. The first argument puts a comma
    // before every entry but the first, giving a valid array.
    for (int i = 1; i <= 14; ++i)
        classes += QStringLiteral(R"(%1{"titulo":"Clase %2","texto":"Una hora de ejercicios para el turno."})")
                       .arg(i > 1 ? "," : "")
                       .arg(i);
    const QString reply = R"({"bienestar":[)" + classes + "]}";
    section->SetJSON(reply, 1);
    settle(app, section);
    // Climbs from the first row's label to the nearest scrolling ancestor, or gives null when
    // there is none. The class is compared by name, which needs no private Qt header. The cast on
    // the null keeps both returns of the same type, as a lambda's deduced return type requires.
    const auto scrollOf = [&] {
        for (QQuickItem* item = app.Find("Clase 1"); item; item = item->parentItem())
            if (item->inherits("QQuickFlickable"))
                return item;
        return static_cast<QQuickItem*>(nullptr);
    };
    QQuickItem* scroll = scrollOf();
    ASSERT_TRUE(scroll);
    // Dragging up from y 1600 to 400 moves the content towards its end.
    app.Swipe({540, 1600}, {540, 400});
    app.Advance(1s);
    // The panel must really have scrolled, or the zero at the end would hold without any reset.
    ASSERT_GT(scroll->property("contentY").toDouble(), 0);
    back(app, section);
    // The same reply is used again, so only refilling the panel can account for the return to the
    // top.
    section->SetJSON(reply, 1);
    settle(app, section);
    EXPECT_EQ(scroll->property("contentY").toDouble(), 0);
}
