/*
 * Tests the contact directory: its chained filters, the search and the person detail, together
 * with the two helpers that build the search form and the full name. Choosing a filter loads the
 * options of the one below it, a search fills the list of contacts, and selecting a row opens the
 * detail with its photo. Several tests delay a reply and change the state meanwhile, to show that
 * an overtaken answer does not replace newer data.
 */
#include "PeopleJourney.h"

#include "core/people/ContactSearch.h"
#include "people/contacts/ContactosManager.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"

namespace {

const QString Search = QStringLiteral("contactos/get_usuario_nombre.php");

class Contactos : public PeopleJourney {
protected:
    static ContactosManager* contacts() { return section<ContactosManager>("Contactos"); }
};

} // namespace

TEST_F(Contactos, AFilteredSearchOpensAPersonAndTheBackKeyClosesOnlyTheDetail)
{
    Driver app(options());
    open(app, "Contactos", "Contactos");
    app.Snap("inicio", "contactos");
    EXPECT_FALSE(contacts()->cargoOptions->isEmpty());
    ASSERT_EQ(contacts()->viceOptions->size(), 3);

    // The chain: a vice-presidency brings its superintendencies, one of them its managements.
    contacts()->OpenFiltro(3);
    // Zero means that no filter is open; the filters themselves are numbered from one.
    EXPECT_EQ(*contacts()->openFilter, 0) << "no superintendency opens before its vice-presidency";
    contacts()->OpenFiltro(2);
    app.Advance(0.2s);
    app.Tap("Vicepresidencia de Operaciones");
    ASSERT_TRUE(app.AdvanceUntil([] { return !contacts()->superintendenciaOptions->isEmpty(); }));
    // Picks the first superintendency by its place in the options, so those have to be loaded
    // already, as the wait above ensures.
    contacts()->SetFiltro(3, 0);
    ASSERT_TRUE(app.AdvanceUntil([] { return !contacts()->gerenciaOptions->isEmpty(); }));
    EXPECT_TRUE(app.server().last("contactos/get_all_gerencias.php").path.contains("get_all_gerencias.php"));
    app.Snap("filtros", "contactos");

    app.Tap("Buscar");
    ASSERT_TRUE(app.AdvanceUntil([] { return *contacts()->hasSearched; }));
    // The position and the management were not chosen, so their fields are missing from the body
    // instead of being sent empty.
    EXPECT_EQ(app.server().last(Search).body, "nombre=&param_u=1&filtro_v=1&filtro_s=1");
    ASSERT_GT(contacts()->contactos.Size(), 0);
    app.Advance(1s);
    // The results come into view under the search button, not below the whole form.
    QQuickItem* firstRow = app.Find(contacts()->contactos.At(0).value("nombre").toString());
    ASSERT_NE(firstRow, nullptr);
    // The top edge of the row in scene coordinates, so scrolling is taken into account.
    EXPECT_LT(firstRow->mapToScene({0, 0}).y(), 800);
    EXPECT_TRUE(app.Shows(u"Buscar"_qs));
    // Long names wrap instead of being cut.
    for (int row = 0; row < 4; ++row) {
        const QString name = contacts()->contactos.At(row).value("nombre").toString();
        // Walks through the items that show this name until none is left. The list and other
        // places may repeat it, and items without a "truncated" property are passed over.
        for (int nth = 0; QQuickItem* found = app.Find(name, nth); ++nth) {
            if (found->metaObject()->indexOfProperty("truncated") >= 0) {
                EXPECT_FALSE(found->property("truncated").toBool()) << name.toStdString();
            }
        }
    }
    app.Snap("resultados", "contactos");

    contacts()->Seleccionar(0);
    app.Advance(0.8s);
    EXPECT_TRUE(*contacts()->isContactOpen);
    EXPECT_EQ(*contacts()->nombreContacto, contacts()->contactos.At(0).value("nombre").toString());
    app.Snap("detalle", "contactos");
    app.Back();
    app.Advance(0.8s);
    EXPECT_FALSE(*contacts()->isContactOpen);
    EXPECT_TRUE(contacts());

    // Clearing the vice-presidency takes the lower filters and their options; the position stays apart.
    contacts()->SetFiltro(1, 0);
    // The position was set just before, so that the checks can show this reset going down the
    // chain from filter 2 without touching filter 1.
    contacts()->ResetFiltro(2);
    EXPECT_EQ(*contacts()->viceID, -1);
    EXPECT_EQ(*contacts()->superintendenciaID, -1);
    EXPECT_TRUE(contacts()->superintendenciaOptions->isEmpty());
    EXPECT_TRUE(contacts()->gerenciaOptions->isEmpty());
    EXPECT_NE(*contacts()->cargoID, -1);
    // Titles are indexed from zero and filters from one, so the title of filter 2 is at index 1.
    EXPECT_EQ(contacts()->filterTitles->at(1), "Ingresar vicepresidencia");

    // Options still on the way for a vice-presidency that was cleared, or changed, do not land.
    app.server().fault("contactos/get_all_superintendencias.php", StandIn::Fault::Late(2s));
    // The choice asks for options that take two seconds and is cleared at once; the three seconds
    // that follow let the reply arrive with its filter gone.
    contacts()->SetFiltro(2, 1);
    contacts()->ResetFiltro(2);
    app.Advance(3s);
    EXPECT_TRUE(contacts()->superintendenciaOptions->isEmpty());
}

TEST_F(Contactos, SearchFormsSendOnlyChosenFilters)
{
    // Needs no app: the form is built and encoded directly.
    struct Case {
        QString text;
        std::optional<int> param;
        ContactSearch::Filters filters;
        QByteArray body;
    };
    // The filters stand in the order position, vice-presidency, superintendency, management, and
    // both 0 and -1 leave a field out: {0, -1, 3, 7} sends only filtro_s=3 and filtro_g=7. Without
    // a param, param_u is left out too. A space is encoded as a plus sign and í as its two UTF-8
    // bytes.
    const Case cases[] = {
        {"", 1, {}, "nombre=&param_u=1"},
        {"ana", 2, {0, -1, 3, 7}, "nombre=ana&param_u=2&filtro_s=3&filtro_g=7"},
        {"ana maría", std::nullopt, {4, 1, -1, -1}, "nombre=ana+mar%C3%ADa&filtro_c=4&filtro_v=1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContactSearch::MakeForm(c.text, c.param, c.filters).encoded(), c.body) << c.text.toStdString();
}

TEST_F(Contactos, NamesLeaveOutEmptyPartsButKeepTheFirstSurname)
{
    ContactObject::UsuarioData u;
    u.primer_nombre = "Ana";
    u.tercero_nombre = "Luz";
    u.apellido_paterno = "Soto";
    // The two unset parts leave no double space and no trailing one.
    EXPECT_EQ(ContactObject::FullName(u), "Ana Luz Soto");
    u.segundo_nombre = "María";
    u.apellido_materno = "Vera";
    EXPECT_EQ(ContactObject::FullName(u), "Ana María Luz Soto Vera");
}

TEST_F(Contactos, APhotoOfAnEarlierTappedRowNeverLandsInAnotherPersonsDetail)
{
    Driver app(options());
    open(app, "Contactos", "Contactos");
    // The first person of an empty search: the photo that will come late.
    const QVariant foto =
        app.server().db().scalar("SELECT foto FROM personas_detalle ORDER BY apellido_paterno, primer_nombre LIMIT 1");
    ASSERT_FALSE(foto.isNull());
    // Holds back that one photo for three seconds. The query above must sort people as the search
    // lists them, or the delay would hit someone other than row 0.
    app.server().fault("/media/" + foto.toString(), StandIn::Fault::Late(3s));
    contacts()->GetUser();
    ASSERT_TRUE(app.AdvanceUntil([] { return *contacts()->hasSearched; }));
    app.Advance(0.5s);
    contacts()->Seleccionar(0);
    app.Advance(0.8s);
    EXPECT_TRUE(*contacts()->isPanelLoading) << "its photo is still on the way";
    app.Snap("foto-en-camino", "contactos");
    app.Back();
    app.Advance(0.8s);
    contacts()->Seleccionar(1);
    app.Advance(0.8s);
    // The key identifies the image now shown. About 2.9 s have passed since the results came (0.5
    // s and three times 0.8 s), so the first person's photo is still out when the key is taken.
    const qint64 shown = contacts()->imagenContacto->cacheKey();
    app.Advance(3s);
    EXPECT_FALSE(contacts()->contactos.At(0).value("cargando").toBool()) << "the late photo has come";
    // The same key after the late arrival means that the second person's image was not replaced.
    EXPECT_EQ(contacts()->imagenContacto->cacheKey(), shown);
    EXPECT_FALSE(*contacts()->isPanelLoading);
}

TEST_F(Contactos, FailedFiltersAndSearchesLeaveTheDirectoryUsable)
{
    Driver app(options());
    // Set before the section opens, because the options are requested on opening. One failed list
    // must leave the others filled.
    app.server().fault("contactos/get_all_vice.php", StandIn::Fault::ServerError());
    open(app, "Contactos", "Contactos");
    EXPECT_TRUE(contacts()->viceOptions->isEmpty());
    EXPECT_FALSE(contacts()->cargoOptions->isEmpty());
    contacts()->GetUser();
    ASSERT_TRUE(app.AdvanceUntil([] { return *contacts()->hasSearched; }));
    const int found = contacts()->contactos.Size();
    app.server().fault(Search, StandIn::Fault::Garbage());
    contacts()->searchText = "ana";
    contacts()->GetUser();
    app.Advance(1s);
    EXPECT_EQ(contacts()->contactos.Size(), found) << "a failed search keeps the list shown";
    app.server().clearFaults();
    app.Tap("Buscar");
    app.Advance(1s);
    EXPECT_EQ(app.server().last(Search).body, "nombre=ana&param_u=1");
    const int anas = contacts()->contactos.Size();
    // The filtered list has to be shorter than the full one, or the last check could not tell
    // which search won.
    ASSERT_LT(anas, found);

    // A slow search overtaken by a newer one: the newer result stays.
    app.server().fault(Search, StandIn::Fault::Late(2s));
    contacts()->searchText = "";
    contacts()->GetUser();
    app.Advance(0.2s);
    // The slow request is already under way and keeps its delay, while the next one is answered
    // normally.
    app.server().clearFaults();
    contacts()->searchText = "ana";
    contacts()->GetUser();
    app.Advance(3s);
    EXPECT_EQ(contacts()->contactos.Size(), anas);
}
