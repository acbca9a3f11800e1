/*
 * Checks how JSON answers become the section's records, with no server or screen involved. Literal
 * JSON goes through Json::Read, which returns an optional: empty for text that is not JSON,
 * otherwise a record whose absent fields keep their defaults. The rules built on those records,
 * such as a recipient's display name and whether a boss was found, are checked on the results.
 */
#include "recognition/client/ReconObject.h"

#include <gtest/gtest.h>

using namespace Reco;

TEST(RecoRecords, RecognitionPagesMapWithTheirGiverAndRecipients)
{
    // The giver's id is a JSON string while the recipient's is a number, and the checks below
    // expect those two types. The second record has nothing but an id, to show what missing parts
    // become.
    const std::optional<ReconocimientosInternalExternal> page =
        Json::Read<ReconocimientosInternalExternal>(QByteArray(R"({
        "reconocimientos": [
            {"id": 41, "reconocedor": {"id": "7", "primer_nombre": "Rodrigo"},
             "reconocido": [{"id_usuario": 3, "primer_nombre_usuario": "Francisca", "apellido_pat_usuario": "Soto",
                             "apellido_mat_usuario": ""}],
             "megusta": true, "cantidad_likes": 4},
            {"id": 40}
        ]})"));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->reconocimientos.size(), 2);
    const UsuariosReconocidosInternosExternos& first = page->reconocimientos[0];
    EXPECT_EQ(first.reconocedor.id, u"7"_qs);
    EXPECT_EQ(first.reconocido[0].id_usuario, 3);
    // The empty second surname adds no trailing space to the name.
    EXPECT_EQ(RecipientName(first.reconocido[0]), u"Francisca Soto"_qs);
    EXPECT_TRUE(first.megusta);
    // Without a giver the record is there, empty.
    EXPECT_TRUE(page->reconocimientos[1].reconocedor.primer_nombre.isEmpty());
    EXPECT_TRUE(page->reconocimientos[1].reconocido.isEmpty());

    // An empty list is a valid page without rows, which differs from a failed read.
    const std::optional<ReconocimientosInternalExternal> empty =
        Json::Read<ReconocimientosInternalExternal>(QByteArray(R"({"reconocimientos": []})"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->reconocimientos.isEmpty());
}

TEST(RecoRecords, AnswersMapToTheirDefaults)
{
    // The first two lines look inside the record; the third tests the optional itself, which is
    // empty because the text is not JSON.
    EXPECT_FALSE(Json::Read<CanReconocerButton>(QByteArray("{}"))->reconocimientos);
    EXPECT_TRUE(Json::Read<CanReconocerButton>(QByteArray(R"({"reconocimientos":true})"))->reconocimientos);
    EXPECT_FALSE(Json::Read<CanReconocerButton>(QByteArray("no encontrado")));

    struct Case {
        const char* json;
        bool found;
    };
    // A boss counts as found when the id is not 0 and the token is not empty. One case breaks each
    // condition, and the last leaves the whole object out.
    const Case bosses[] = {
        {R"({"jefes":{"id_usuario":2,"token":"abc"}})", true},
        {R"({"jefes":{"id_usuario":2,"token":""}})", false},
        {R"({"jefes":{"id_usuario":0,"token":"abc"}})", false},
        {R"({})", false},
    };
    for (const Case& c : bosses)
        EXPECT_EQ(Json::Read<Jefe>(QByteArray(c.json))->jefes.found(), c.found) << c.json;

    const std::optional<UsuariosEnDB> status =
        Json::Read<UsuariosEnDB>(QByteArray(R"({"err":"","message":"","users":{"status":1,"users":[3,4]}})"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->users.status, 1);
    EXPECT_EQ(status->users.users, (QList<int>{3, 4}));
}

// Contractors fill nombres and apellidos, staff the separate name fields; RecipientName has to
// build a full name from either set.
TEST(RecoRecords, ContractorsAreNamedByTheirGivenNamesAndSurnames)
{
    ReconocidoInternalExternal contractor;
    contractor.nombres = u"Rosa"_qs;
    contractor.apellidos = u"Cáceres Villalobos"_qs;
    EXPECT_EQ(RecipientName(contractor), u"Rosa Cáceres Villalobos"_qs);
    ReconocidoInternalExternal staff;
    staff.primer_nombre_usuario = u"Mónica"_qs;
    staff.apellido_pat_usuario = u"Garrido"_qs;
    staff.apellido_mat_usuario = u"Luz"_qs;
    EXPECT_EQ(RecipientName(staff), u"Mónica Garrido Luz"_qs);
}
