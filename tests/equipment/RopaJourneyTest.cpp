#include "RopaSection.h"

#include "equipment/clothing/RopaCorporativaPopup.h"

TEST_F(RopaSection, WorkerOrdersInThreeStepsAndSeesTheOrder)
{
    SignIn(Ropa::Juan);
    Driver app(options());
    ASSERT_NO_FATAL_FAILURE(open(app));
    EXPECT_EQ(app.server().last(RopaRoute::Prendas).rawQuery, "genero=M&turno=2&id_usuario=6");
    EXPECT_TRUE(app.Shows("Turno: 7x7 Noche"));
    EXPECT_TRUE(app.Shows("Camisa manga larga"));
    EXPECT_FALSE(app.Shows("Parka térmica")) << "a garment with limit 0 gets no row";
    app.Snap("prendas");

    choose(app, "Selecciona tu talla", "Talla M");
    app.Snap("popup-cantidad-antes");
    choose(app, "Número de prendas", "2");
    choose(app, "Selecciona tu talla", "Talla 42");
    choose(app, "Número de prendas", "1");
    app.Snap("prendas-elegidas");

    tap(app, "Continuar");
    app.Advance(0.5s);
    choose(app, "Selecciona tu pabellón", "Pabellón Los Aromos");
    choose(app, "Selecciona tu habitación", "203");
    app.Snap("entrega");
    tap(app, "Continuar");
    app.Advance(0.5s);
    EXPECT_TRUE(app.Shows("Talla 42"));
    app.Snap("resumen");

    tap(app, "Enviar solicitud");
    settle(app);
    EXPECT_EQ(Fields(app.server().last(RopaRoute::Enviar)),
              (QStringList{"id_usuario=6", "tipo_prendas=1,2", "cantidad_prendas=2,1", "tallas_prendas=M,42",
                           "habitacion=3"}));
    EXPECT_TRUE(app.Shows("Solicitud en proceso"));
    EXPECT_FALSE(*section()->isSendingSolicitud);
    app.Snap("enviada");
    tap(app, "Aceptar");
    app.Advance(0.6s);
    app.Snap("pedido");
}
