#include "RecoJourney.h"

#include "recognition/client/ReconScWebservices.h"
#include "recognition/home/ReconScMain.h"
#include "recognition/wizard/ConfirmarManager.h"
#include "recognition/wizard/ReconocerManager1.h"
#include "recognition/wizard/ReconociendoManager1.h"

#include <QImage>
#include <QQuickItem>

using namespace RecoJourney;
using Reco::ConfirmarManager;
using Reco::ReconocerManager1;
using Reco::ReconociendoManager1;

namespace {

class RecoWizard : public testing::Test {
protected:
    void SetUp() override
    {
        Device::UseTestForms();
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
    }
    void TearDown() override { ProfileManager::Clear(); }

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
    /// Opens a selector by its label and takes an option.
    static void Choose(Driver& app, const QString& selector, const QString& option)
    {
        app.Tap(selector);
        app.Advance(0.5s);
        app.Tap(option);
        ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
        app.Advance(0.5s);
    }
    /// Scrolls the screen up until `text` shows.
    static void Reveal(Driver& app, const QString& text)
    {
        const auto shown = [&app, &text] {
            QQuickItem* item = app.Find(text);
            return item && item->mapToScene(QPointF(0, item->height())).y() < 1800;
        };
        for (int i = 0; i < 8 && !shown(); ++i) {
            app.Swipe(QPointF(540, 1500), QPointF(540, 900));
            app.Advance(0.8s);
        }
    }
    static void Settle(Driver& app)
    {
        ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
        app.Advance(0.2s);
    }
    static void WriteArgumento(Driver& app, const QString& text)
    {
        app.Tap(u"Argumento"_qs);
        app.Advance(0.6s);
        app.TypeInto(u"Escribe tu argumento"_qs, text);
        app.Tap(u"Listo"_qs);
        app.Advance(0.6s);
    }
    static void ChooseLeader(Driver& app, const QString& typed, const QString& shown)
    {
        Reveal(app, u"Continuar"_qs);
        app.TypeInto(u"Nombre del líder"_qs, typed);
        app.Tap(u"Buscar líderes"_qs);
        Settle(app);
        app.Tap(shown);
        app.Advance(0.1s);
    }
};

TEST_F(RecoWizard, AnIndividualRecognitionGoesThroughTheThreeSteps)
{
    Driver app(Options());
    OpenStepOne(app);
    app.Snap(u"paso1-inicio"_qs);

    Choose(app, u"Modalidad"_qs, u"Individual"_qs);
    Choose(app, u"Equipo"_qs, u"Dotación Talvora"_qs);
    EXPECT_FALSE(*one()->selectZelta) << "staff, one by one: the family is chosen after the person";

    app.TypeInto(u"Nombre de la persona"_qs, u"Matías"_qs);
    app.Tap(u"Buscar"_qs);
    Settle(app);
    EXPECT_EQ(app.server().last(u"reconocimiento/get_usuarios_nuevoreco.php"_qs).rawQuery,
              "nombre_reconocido=Mat%C3%ADas&nivel=14&num_trab=1&tipo_reconocimiento=1");
    app.Tap(u"Matías González Muñoz"_qs);
    app.Advance(0.2s);
    EXPECT_EQ(Reco::ReconScMain::scMain->id_Usuario, 2);
    app.Tap(u"ZELTA"_qs);
    app.Advance(0.2s);
    Choose(app, u"Valor"_qs, u"Seguridad"_qs);
    ChooseLeader(app, u"rodrigo"_qs, u"Rodrigo Castillo Vargas"_qs);
    app.Snap(u"paso1-individual"_qs);

    app.Tap(u"Continuar"_qs);
    app.Advance(1.2s);
    EXPECT_EQ(*Section()->seccion, 3);
    Choose(app, u"Conducta"_qs, u"Detiene una tarea cuando detecta un riesgo"_qs);
    WriteArgumento(app, u"Paró la tronadura a tiempo"_qs);
    app.Snap(u"paso2-individual"_qs);
    Reveal(app, u"Continuar"_qs);
    app.Tap(u"Continuar"_qs);
    app.Advance(0.7s);
    EXPECT_EQ(*Section()->seccion, 4);
    app.Snap(u"paso3-individual"_qs);

    app.Tap(u"Enviar reconocimiento"_qs);
    Settle(app);
    EXPECT_EQ(app.server().last(u"reconocimiento/post_reconocer_usuario_interno_externo.php"_qs).body,
              "interno_externo=1&reconocido=2&reconocedor=1&comentario=Par%C3%B3+la+tronadura+a+tiempo"
              "&valor_comportamiento=7&jefe=7&zelta_vovev=1&nombre_grupo=0&tipo_r=1&formato=.jpg&formato2=.jpg"
              "&img_grupo=");
    app.Advance(0.6s);
    EXPECT_TRUE(app.Shows(u"¡Gracias por reconocer!"_qs));
    app.Snap(u"gracias"_qs);
    app.Tap(u"Volver al inicio"_qs);
    app.Advance(0.7s);
    EXPECT_EQ(*Section()->seccion, 0);
    EXPECT_TRUE(app.Shows(u"Reconoce a tus compañeros"_qs));
}

} // namespace
