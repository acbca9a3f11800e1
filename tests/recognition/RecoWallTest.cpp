#include "RecoJourney.h"

#include "core/download/PictureDownload.h"
#include "core/ui/PinchableScrollRect.h"
#include "engine/Clock.h"
#include "engine/Sound.h"
#include "engine/VirtualClock.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/home/ReconScMain.h"
#include "recognition/wall/MiMuroSlider.h"
#include "recognition/wall/MuroManager.h"
#include "recognition/wall/ReconWallDataSource.h"
#include "recognition/wall/ReconWallItem.h"
#include "server/Db.h"
#include "support/Printers.h"

#include <QQuickItem>

#include <gmock/gmock.h>

using namespace RecoJourney;
using Reco::MuroManager;
using Reco::ReconWallItem;

namespace {

class RecoWall : public Journey {
protected:
    static MuroManager* muro() { return &Section()->muro; }
    static Reco::ReconScWebservices* client() { return &Section()->client; }
    static QQuickItem* list() { return Section()->findChild<QQuickItem*>(u"recoMuro"_qs); }
    static int held() { return int(client()->reconocimientos_Nuevos_Internal_External.reconocimientos.size()); }
    static const Reco::UsuariosReconocidosInternosExternos& rec(int k)
    {
        return client()->reconocimientos_Nuevos_Internal_External.reconocimientos[k];
    }
    /// Scrolls the wall to its end and pulls it up, well past the footer.
    static void PullUp(Driver& app)
    {
        // Rows are measured as they are laid out: the end may move until the last ones are.
        for (int k = 0; k < 5 && !list()->property("atYEnd").toBool(); ++k) {
            QMetaObject::invokeMethod(list(), "positionViewAtEnd");
            app.Advance(0.1s);
        }
        app.Swipe({540, 1700}, {540, 900}, 0.4s);
    }
    static void Top(Driver& app)
    {
        QMetaObject::invokeMethod(list(), "positionViewAtBeginning");
        app.Advance(0.1s);
    }
    /// Scrolls the wall so that row `k` stands at its top.
    static void ShowRow(Driver& app, int k)
    {
        QMetaObject::invokeMethod(list(), "positionViewAtIndex", Q_ARG(int, k), Q_ARG(int, 1));
        app.Advance(0.1s);
    }
    /// Pulls the wall down from its top, 700 pixels, and keeps the finger down.
    static void HoldDown(Driver& app)
    {
        QMetaObject::invokeMethod(list(), "positionViewAtBeginning");
        app.Advance(0.1s);
        app.Hold({540, 700}, {540, 1400}, 0.4s);
        app.Advance(Clock::FrameTime);
    }
    static void PullDown(Driver& app)
    {
        HoldDown(app);
        app.Lift();
    }
    static int wallGets(const Driver& app)
    {
        return int(app.server().all(u"reconocimiento/get_reconocimientos_update_externo.php"_qs).size());
    }
};

TEST_F(RecoWall, ShowsFifteenThenPagesThroughMemoryBeforeAskingTheService)
{
    Driver app(Options());
    Open(app);
    EXPECT_EQ(held(), 30);
    EXPECT_EQ(muro()->Count(), 15);
    app.Snap(u"muro"_qs);

    // The first pull shows the other 15 held rows after a second, with no request.
    PullUp(app);
    EXPECT_TRUE(app.Shows(u"Cargando Reconocimientos ..."_qs));
    app.Advance(0.5s);
    EXPECT_EQ(muro()->Count(), 15);
    app.Advance(0.6s);
    EXPECT_EQ(muro()->Count(), 30);
    EXPECT_EQ(wallGets(app), 1);

    // The next asks for the 30 after the last held one; they show only at the pull after.
    const int last = rec(29).id;
    PullUp(app);
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    app.Advance(1.1s);
    EXPECT_EQ(app.server().last(u"reconocimiento/get_reconocimientos_update_externo.php"_qs).rawQuery,
              QByteArray("tipo=0&id_usuario=1&uid=") + QByteArray::number(last) + "&limite=30&interno_externo=1");
    EXPECT_EQ(held(), 60);
    EXPECT_EQ(muro()->Count(), 30);
    PullUp(app);
    app.Advance(1.1s);
    EXPECT_EQ(muro()->Count(), 60);

    // A further page follows the very last held record.
    PullUp(app);
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    EXPECT_EQ(app.server().last(u"reconocimiento/get_reconocimientos_update_externo.php"_qs).value(u"uid"_qs),
              QString::number(rec(59).id));
}

TEST_F(RecoWall, PullingDownRefreshesWithoutARequest)
{
    Driver app(Options());
    Open(app);
    const int before = wallGets(app);
    // The content follows the finger, by half its way past the top, and the tip opens in the gap.
    const double top = list()->property("originY").toDouble();
    HoldDown(app);
    EXPECT_GT(top - list()->property("contentY").toDouble(), 300);
    EXPECT_TRUE(app.Shows(u"Actualizar Muro"_qs));
    app.Snap(u"muro-tirado"_qs);
    app.Lift();
    EXPECT_TRUE(app.Shows(u"Actualizando Reconocimientos..."_qs));
    app.Advance(1.02s);
    EXPECT_TRUE(app.Shows(u"Muro Actualizado"_qs));
    app.Advance(0.2s);
    EXPECT_FALSE(app.Shows(u"Muro Actualizado"_qs));
    EXPECT_EQ(wallGets(app), before);
    EXPECT_EQ(muro()->Count(), 15);
}

TEST_F(RecoWall, TabsKeepTheShownCountAndAnEmptyTabDoesNotStick)
{
    Driver app(Options());
    Open(app);
    PullUp(app);
    app.Advance(1.1s);
    ASSERT_EQ(muro()->Count(), 30);
    // The external tab keeps the rows shown, at most those held; the internal one starts again at 15.
    Top(app);
    app.Tap(u"Externos"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    app.Advance(0.2s);
    EXPECT_EQ(muro()->Count(), 30);
    EXPECT_EQ(rec(0).interno_externo, 2);
    app.Snap(u"muro-externos"_qs);
    Top(app);
    app.Tap(u"Internos"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    app.Advance(0.2s);
    EXPECT_EQ(muro()->Count(), 15);

    // After an empty internal wall the external tab still shows its first rows, and pulls.
    app.server().fault(u"reconocimiento/get_reconocimientos_update_externo.php"_qs,
                       StandIn::Fault::Says(R"({"reconocimientos":[]})"));
    app.Tap(u"Internos"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    EXPECT_EQ(muro()->Count(), 0);
    app.server().clearFaults();
    app.Tap(u"Externos"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    app.Advance(0.2s);
    EXPECT_EQ(muro()->Count(), 15);
    // With nothing held a pull asks for no page.
    app.server().fault(u"reconocimiento/get_reconocimientos_update_externo.php"_qs,
                       StandIn::Fault::Says(R"({"reconocimientos":[]})"));
    app.Tap(u"Internos"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    const int before = wallGets(app);
    app.Swipe({540, 1700}, {540, 900}, 0.4s);
    app.Advance(1.2s);
    EXPECT_EQ(wallGets(app), before);
}

TEST_F(RecoWall, ALikeCountsOnceAndNeverOnOnesOwn)
{
    Driver app(Options());
    Open(app);
    // Row 0 was given by Camila herself: no like control; row 1 by a colleague.
    ASSERT_EQ(rec(0).id_reconocedor, 1);
    ASSERT_NE(rec(1).id_reconocedor, 1);
    ASSERT_FALSE(rec(1).megusta);
    const int likes = rec(1).cantidad_likes;
    const qsizetype sounds = Sound::Played().size();
    ShowRow(app, 1);

    muro()->Like(0);
    EXPECT_FALSE(rec(0).megusta);
    EXPECT_TRUE(app.server().all(u"reconocimiento/post_like_reco.php"_qs).isEmpty());

    app.Tap(u"Me gusta"_qs);
    EXPECT_TRUE(rec(1).megusta);
    EXPECT_EQ(rec(1).cantidad_likes, likes + 1);
    EXPECT_TRUE(muro()->Row(1)->liked);
    EXPECT_EQ(muro()->Row(1)->cantidadText, u"+"_qs + QString::number(likes + 1) + u" <sprite=2>"_qs);
    EXPECT_EQ(Sound::Played().mid(sounds), QStringList{u"qrc:/Velunda/Recognition/sounds/like.wav"_qs});
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    EXPECT_EQ(app.server().last(u"reconocimiento/post_like_reco.php"_qs).body,
              "id_reconocimiento=" + QByteArray::number(rec(1).id) + "&id_usuario=1");
    app.Advance(0.3s);
    app.Snap(u"muro-me-gusta"_qs);

    // A second like changes nothing; the raised count stays when the rows are bound again.
    muro()->Like(1);
    EXPECT_EQ(rec(1).cantidad_likes, likes + 1);
    EXPECT_EQ(app.server().all(u"reconocimiento/post_like_reco.php"_qs).size(), 1);
    PullDown(app);
    app.Advance(1.3s);
    EXPECT_EQ(muro()->Row(1)->cantidad, likes + 1);
    // The service kept it too.
    EXPECT_EQ(app.server().db().scalar("SELECT count(*) FROM reco_likes WHERE id_reconocimiento = ? AND id_usuario = 1",
                                       {rec(1).id}),
              1);
}

TEST_F(RecoWall, TheDetailPopUpTellsTheFamilyAndTheMembers)
{
    Driver app(Options());
    Open(app);
    // Row 3 is a VOVEV recognition of Camila by a colleague; row 0 a ZELTA one of a group, given by Camila.
    ASSERT_EQ(rec(3).zelta_vovev, 2);
    muro()->MostrarInfo(3);
    app.Advance(0.6s);
    EXPECT_TRUE(app.Shows(u"Reconocimiento al Valor VOVEV\n"_qs + rec(3).nombre_valor));
    EXPECT_TRUE(app.Shows(u"Comoportamiento\n"_qs + rec(3).nombre_comportamiento));
    EXPECT_TRUE(*muro()->espaditas);
    EXPECT_EQ(*muro()->panelColor, Reco::ReconScMain::colors()[5]);
    EXPECT_FALSE(*muro()->sliderOn);
    EXPECT_TRUE(app.Shows(u"Dar ¡Me Gusta!"_qs));
    app.Snap(u"detalle-vovev"_qs);
    // Its like control likes the row and closes the pop-up.
    app.Tap(u"Dar ¡Me Gusta!"_qs);
    EXPECT_TRUE(rec(3).megusta);
    app.Advance(0.6s);
    EXPECT_FALSE(*muro()->ventanaInfo.active);

    const Reco::UsuariosReconocidosInternosExternos& grupo = rec(0);
    ASSERT_EQ(grupo.tipo_rec, 2);
    muro()->MostrarInfo(0);
    app.Advance(0.6s);
    EXPECT_TRUE(app.Shows(u"Reconocimiento al Valor ZELTA\n"_qs + grupo.nombre_valor));
    EXPECT_TRUE(app.Shows(u"Conducta\n"_qs + grupo.nombre_comportamiento));
    EXPECT_FALSE(*muro()->espaditas);
    QString members = u"Integrantes\n"_qs;
    for (const Reco::ReconocidoInternalExternal& p : grupo.reconocido)
        members += u"· "_qs + ReconWallItem::Nombre(p, 1) + u'\n';
    EXPECT_TRUE(app.Shows(members.trimmed()));
    // One's own recognition offers no like.
    EXPECT_FALSE(app.Shows(u"Dar ¡Me Gusta!"_qs));
    app.Snap(u"detalle-grupo"_qs);
    app.Tap(u"Cerrar"_qs);
    app.Advance(0.6s);
    EXPECT_FALSE(*muro()->ventanaInfo.active);
}

TEST_F(RecoWall, APhotoOpensInTheZoomableViewer)
{
    Driver app(Options());
    Open(app);
    ASSERT_TRUE(ReconWallItem::HasPhoto(rec(1)));
    ShowRow(app, 1);
    ASSERT_TRUE(app.AdvanceUntil([] { return muro()->data(muro()->index(1), MuroManager::VerFoto).toBool(); }, 5s));
    app.Tap(u"Ver foto"_qs);
    app.Advance(0.8s);
    EXPECT_TRUE(*muro()->visorActivo);
    EXPECT_NEAR(*muro()->visorAlpha, 1, 0.01);
    EXPECT_NEAR(*muro()->visorScale, 1, 0.05);
    EXPECT_FALSE(muro()->visorFoto->isNull());
    app.Snap(u"visor"_qs);
    // The wheel zooms it.
    auto* visor = Section()->findChild<PinchableScrollRect*>(u"visorReconocimiento"_qs);
    ASSERT_TRUE(visor);
    visor->Wheel(3, QPointF(540, 960));
    app.Advance(0.5s);
    EXPECT_GT(*visor->scale, 1.5);
    app.Tap(u"Cerrar"_qs);
    app.Advance(0.8s);
    EXPECT_FALSE(*muro()->visorActivo);
    EXPECT_FALSE(*muro()->sliderOn);
}

TEST_F(RecoWall, AFailedPhotoKeepsThePlaceholder)
{
    PictureDownload::ClearCache();
    Driver app(Options());
    app.server().fault(u"/media/recognition/faena-equipo.jpg"_qs, StandIn::Fault::Late(20s));
    ArriveHome(app);
    app.Tap(u"Reconocimiento"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return Section() && *Section()->muro.cargado; }, 5s));
    DismissMedal(app);
    ShowRow(app, 1);
    // While it comes, the truck drives.
    EXPECT_FALSE(muro()->data(muro()->index(1), MuroManager::DescripcionLista).toBool());
    app.Snap(u"muro-cargando-foto"_qs);
    app.server().clearFaults();
    app.server().fault(u"/media/recognition/faena-equipo.jpg"_qs, StandIn::Fault::ServerError());
    // A first page forgets the pictures; the photo is asked again, and fails.
    const int gets = wallGets(app);
    muro()->CallInternalReconocimientos();
    ASSERT_TRUE(app.AdvanceUntil([&app, gets] { return wallGets(app) > gets; }, 3s));
    app.Advance(0.3s);
    ShowRow(app, 1);
    ASSERT_TRUE(
        app.AdvanceUntil([] { return muro()->data(muro()->index(1), MuroManager::DescripcionLista).toBool(); }, 5s));
    EXPECT_FALSE(muro()->data(muro()->index(1), MuroManager::VerFoto).toBool());
    EXPECT_TRUE(muro()->data(muro()->index(1), MuroManager::Descripcion).value<QImage>().isNull());
}

TEST_F(RecoWall, TheSidePanelsHandleStaysUnderTheFingerOnAHalfSizeWindow)
{
    Driver::Options options = Options();
    options.window = {540, 960};
    Driver app(options);
    Open(app);
    Reco::MiMuroSlider* slider = Section()->findChild<Reco::MiMuroSlider*>();
    ASSERT_TRUE(slider);
    QQuickItem* handle = app.Find(u"Mis reconocimientos enviados"_qs);
    ASSERT_TRUE(handle);
    // The window shows the canvas at half its size: a canvas unit is half a pixel.
    const QPointF grab = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)) * 2;
    app.Hold(grab, grab + QPointF(100, 0));
    EXPECT_NEAR(*slider->handleX, 100, 2);
    app.Lift().Advance(0.4s);
    EXPECT_EQ(*Section()->seccion, 1) << "past seventy units the sent recognitions slide in";
}

TEST_F(RecoWall, TheSidePanelOpensByDragPastSeventyOrByAQuickSwipe)
{
    Driver app(Options());
    Open(app);
    Reco::MiMuroSlider* slider = Section()->findChild<Reco::MiMuroSlider*>();
    ASSERT_TRUE(slider);
    const auto perfil = [] {
        for (Reco::Pantalla* p : Section()->findChildren<Reco::Pantalla*>())
            if (p->name == u"Perfil")
                return p;
        return static_cast<Reco::Pantalla*>(nullptr);
    };
    const int sentBefore = int(app.server().all(u"reconocimiento/get_reconocimientos_update_externo.php"_qs).size());

    // The window is the canvas's size: a pixel of the finger's way is a unit of the handle's.
    QQuickItem* handle = app.Find(u"Mis reconocimientos enviados"_qs);
    ASSERT_TRUE(handle);

    // 60 units: back it goes.
    slider->Pressed();
    slider->Dragged(handle, {60, 0});
    EXPECT_EQ(*perfil()->x, 60 - 1080);
    slider->DragEnded();
    app.Advance(0.4s);
    EXPECT_EQ(*perfil()->x, -1080);
    EXPECT_EQ(*Section()->seccion, 0);

    // A quick vertical swipe opens nothing.
    app.Swipe({540, 1500}, {560, 1100}, 0.2s);
    app.Advance(0.4s);
    EXPECT_NE(*perfil()->x, 0);

    // 80 units: the own sent recognitions slide in.
    slider->Pressed();
    slider->Dragged(handle, {80, 25});
    slider->DragEnded();
    app.Advance(0.4s);
    EXPECT_EQ(*perfil()->x, 0);
    EXPECT_EQ(*Section()->seccion, 1);
    EXPECT_FALSE(*muro()->sliderOn);
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    EXPECT_GT(app.server().all(u"reconocimiento/get_reconocimientos_update_externo.php"_qs).size(), sentBefore);
    EXPECT_EQ(app.server().last(u"reconocimiento/get_reconocimientos_update_externo.php"_qs).value(u"tipo"_qs),
              u"2"_qs);
    app.Back();
    app.Advance(0.6s);
    EXPECT_TRUE(*muro()->sliderOn);

    // Back home, a quick swipe to the right opens it as well.
    app.Swipe({300, 1500}, {800, 1520}, 0.2s);
    app.Advance(0.4s);
    EXPECT_EQ(*perfil()->x, 0);
    EXPECT_EQ(*Section()->seccion, 1);
}

TEST_F(RecoWall, TheTutorialTurnsTheSliderOffAndBackOn)
{
    Driver app(Options());
    Open(app);
    app.Tap(u"Cómo funciona el muro"_qs);
    app.Advance(0.6s);
    EXPECT_TRUE(app.Shows(u"Así funciona el muro"_qs));
    EXPECT_FALSE(*muro()->sliderOn);
    app.Snap(u"tutorial"_qs);
    app.Tap(u"Entendido"_qs);
    app.Advance(0.6s);
    EXPECT_FALSE(app.Shows(u"Así funciona el muro"_qs));
    EXPECT_TRUE(*muro()->sliderOn);
}

// Rules without a screen.

TEST(RecoWallRules, RelativeDates)
{
    const QDateTime now(QDate(2027, 4, 14), QTime(10, 0));
    const struct {
        QDateTime when;
        QString shown;
    } cases[] = {
        {now.addSecs(-5 * 60), u"Hace un momento"_qs},
        {now.addSecs(-30 * 60), u"Hace 30 minutos"_qs},
        {now.addSecs(-3600), u"Hace 1 hora"_qs},
        {now.addSecs(-3 * 3600), u"Hace 3 horas"_qs},
        {now.addDays(-2), u"12 de abril"_qs},
        {now.addDays(-364), u"15 de abril"_qs},
        {QDateTime(QDate(2021, 3, 3), QTime(9, 0)), u"03 de marzo del 2021"_qs},
        {now.addSecs(600), u"Hace un momento"_qs}, // a clock ahead of the phone's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(ReconWallItem::Fecha(c.when.toString(u"yyyy-MM-dd HH:mm:ss"_qs), now), c.shown);
    }
    EXPECT_EQ(ReconWallItem::Fecha(u"ayer"_qs, now), QString());
    EXPECT_EQ(ReconWallItem::Fecha(QString(), now), QString());
}

TEST(RecoWallRules, RowSentencesPicturesAndColours)
{
    Reco::ReconocidoInternalExternal p;
    p.id_usuario = 7;
    p.primer_nombre_usuario = u"Rosa"_qs;
    p.apellido_pat_usuario = u"Araya"_qs;
    p.nombre_gerencia = u"Gerencia Mina"_qs;
    p.img_perfil_usuario = u"http://x/r.png"_qs;
    p.nombres = u"Luis"_qs;
    p.apellidos = u"Soto"_qs;
    p.acronimo = u"TRASA"_qs;
    Reco::UsuariosReconocidosInternosExternos r;
    r.id = 5;
    r.tipo_rec = 1;
    r.interno_externo = 1;
    r.id_reconocedor = 3;
    r.nombre_valor = u"Seguridad"_qs;
    r.reconocido = {p};
    const QDateTime now = QDateTime(QDate(2027, 4, 14), QTime(10, 0));

    ReconWallItem row = ReconWallItem::SetItemData(r, 0, 1, now);
    EXPECT_EQ(row.mNameText,
              u"<font=Display-Bold>Rosa Araya</font> ha sido</font> <sprite=0> por <font=Display-Bold>Seguridad"_qs);
    EXPECT_EQ(row.avatar, ReconWallItem::Avatar::Download);
    EXPECT_EQ(row.fecha, QString()); // no date: left blank
    EXPECT_FALSE(row.propio);
    EXPECT_TRUE(ReconWallItem::SetItemData(r, 0, 3, now).propio);

    r.interno_externo = 2; // an external person: no download
    EXPECT_EQ(ReconWallItem::SetItemData(r, 0, 1, now).avatar, ReconWallItem::Avatar::Person);
    EXPECT_EQ(ReconWallItem::SetItemData(r, 0, 1, now).nombre_reconocido, u"Luis Soto"_qs);
    r.tipo_rec = 2; // an external group: named by its company
    row = ReconWallItem::SetItemData(r, 0, 1, now);
    EXPECT_EQ(row.mNameText,
              u"<font=Display-Bold>Equipo TRASA</font> ha sido</font> <sprite=0> por "
              "<font=Display-Bold>Seguridad"_qs);
    EXPECT_EQ(row.avatar, ReconWallItem::Avatar::Group);
    r.img_grupo = u"http://x/g.png"_qs;
    EXPECT_EQ(ReconWallItem::SetItemData(r, 0, 1, now).avatarUrl, u"http://x/g.png"_qs);

    r.url_img = u"http://x/sin imagen"_qs;
    EXPECT_EQ(ReconWallItem::SetItemData(r, 0, 1, now).tipo, 0);
    r.reconocido.clear(); // no recipient: nothing to crash on
    EXPECT_EQ(ReconWallItem::SetItemData(r, 0, 1, now).id_reconocido, 0);

    EXPECT_EQ(MuroManager::ValueColor(u"Trabajo en equipo"_qs), Reco::ReconScMain::colors()[4]);
    EXPECT_EQ(MuroManager::ValueColor(u"Visión"_qs), std::nullopt);
}

TEST(RecoWallRules, TheDataSourceShowsRowsFromMemoryFirst)
{
    VirtualClock clock(QDateTime(QDate(2027, 4, 14), QTime(10, 0)));
    int held = 30;
    QList<bool> asked;
    Reco::ReconWallDataSource source([&held] { return held; }, [&asked](bool external) { asked << external; });
    const auto wait = [&clock] { clock.Advance(1.05s); };

    source.lastInternal = true; // an internal first page
    source.lastExternal = true;
    EXPECT_TRUE(source.Init());
    EXPECT_EQ(*source.mTotalDataCount, 15);
    int calls = 0;
    source.RequestLoadMoreDataList(30, [&calls] { ++calls; });
    EXPECT_EQ(*source.mTotalDataCount, 15); // only after the wait
    wait();
    EXPECT_EQ(*source.mTotalDataCount, 30);
    EXPECT_EQ(calls, 1);
    source.RequestLoadMoreDataList(30, [&calls] { ++calls; });
    EXPECT_EQ(asked, QList<bool>{false});
    wait();
    EXPECT_EQ(*source.mTotalDataCount, 30);
    // A new request replaces the one waiting.
    held = 60;
    source.RequestLoadMoreDataList(30, [&calls] { calls += 10; });
    source.RequestLoadMoreDataList(30, [&calls] { calls += 100; });
    wait();
    EXPECT_EQ(calls, 102);
    EXPECT_EQ(*source.mTotalDataCount, 60);

    // An external page keeps what was shown; an empty wall asks for nothing.
    source.external = true; // as the client marks an external first page
    source.lastInternal = false;
    source.lastExternal = true;
    held = 45;
    EXPECT_FALSE(source.Init());
    EXPECT_EQ(*source.mTotalDataCount, 45);
    held = 0;
    source.Init();
    source.RequestLoadMoreDataList(30, {});
    wait();
    EXPECT_EQ(asked.size(), 1);
}

} // namespace
