/*
 * Answers one POST route with a fixed JSON tree that is built anew on each request; the database
 * is not read. Item makes the leaves, Element groups them under a titled block, and the handler
 * sends the blocks in one array next to an introductory text. The request serves only to turn
 * picture paths into addresses. The wording lives in the code, so changing a text means changing
 * this code.
 */
#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

namespace {

// The optional parts come last, so a caller that wants inside without a picture or colour has to
// pass two empty braces first, as the "Poder creciente" items do. Parts left out still reach the
// reply as an empty text or an empty array, so an item has the same six keys in every case.
QJsonObject Item(const QString& id, const QString& title, const QString& description, const QString& url = {},
                 const QString& color = {}, const QStringList& inside = {})
{
    return QJsonObject{{"id", id},       {"title", title}, {"description", description},
                       {"url_img", url}, {"color", color}, {"items_inside", QJsonArray::fromStringList(inside)}};
}

// img and description are fixed as empty texts at this level; pictures and descriptions can be
// given only on the items.
QJsonObject Element(const QString& id, const QString& title, const QJsonArray& items)
{
    return QJsonObject{{"id", id}, {"title", title}, {"img", ""}, {"description", ""}, {"items", items}};
}

} // namespace

// The corporate strategy: one reply with mission and vision, three focuses, the values and the growing power.
STANDIN_AREA(estrategia)
{
    area.post("EstrategiaCorporativa/get_info_strategies.php", [](const Request& request, Db&) {
        // Takes just the part of the file name that varies: "seguridad" becomes
        // corporate/estrategia/foco-seguridad.svg before mediaUrl turns it into an address. The
        // request is captured by reference, so this lambda must not outlive the handler call.
        const auto foto = [&request](const char* name) {
            return request.mediaUrl(QString("corporate/estrategia/foco-%1.svg").arg(name));
        };
        // Item ids start again at 1 inside each element, so an item is identified only together
        // with the id of its element. The focuses leave the description empty and carry their
        // content in inside, while the values do without inside; "Compromiso" has neither, so a
        // reader must cope with an item that is only a title.
        const QJsonArray elements{
            Element("1", "Propósito",
                    {Item("1", "Misión",
                          "Producir cobre de forma segura, eficiente y responsable, generando valor para nuestros "
                          "trabajadores, las comunidades y el país."),
                     Item("2", "Visión",
                          "Ser reconocidos en 2030 como la minera más segura y sustentable de Chile, con equipos que "
                          "lideran la innovación en cada faena.")}),
            Element("2", "Focos estratégicos",
                    {Item("1", "Seguridad y salud", "", foto("seguridad"), "#A64A17",
                          {"Cero fatalidades y reducción sostenida de incidentes",
                           "Controles críticos verificados en cada turno",
                           "Programa de salud y fatiga para todos los roles"}),
                     Item("2", "Productividad", "", foto("productividad"), "#0B6A75",
                          {"Movimiento de material según el plan minero", "Disponibilidad de la flota sobre 85 %"}),
                     Item("3", "Sustentabilidad", "", foto("sustentabilidad"), "#2E7F89",
                          {"Reducción del consumo de agua fresca", "Energía renovable en la planta concentradora",
                           "Relación de confianza con las comunidades vecinas"})}),
            Element("3", "Valores",
                    {Item("1", "Seguridad", "Nos cuidamos y cuidamos a los demás, siempre."),
                     Item("2", "Respeto", "Valoramos la diversidad y tratamos a todos con dignidad."),
                     Item("3", "Excelencia", "Buscamos hacer mejor cada tarea, cada día."),
                     Item("4", "Compromiso", "")}),
            Element("4", "Poder creciente",
                    {Item("1", "Liderazgo en terreno", "Líderes presentes que acompañan a sus equipos.", {}, {},
                          {"Visitas semanales a la faena", "Conversaciones de seguridad de cinco minutos",
                           "Reconocimiento oportuno del buen trabajo"}),
                     Item("2", "Transformación digital", "Datos al servicio de mejores decisiones.", {}, {},
                          {"Sala de control integrada", "Mantenimiento predictivo de la flota"}),
                     Item("3", "Desarrollo de talento", "Personas preparadas para los desafíos que vienen.", {}, {},
                          {"Escuela de operadores", "Plan de sucesión para cargos críticos",
                           "Mentorías entre generaciones"})})};
        // err and descripcion are sent empty, and no path through this handler fills them.
        return Reply::Json(QJsonObject{
            {"err", ""},
            {"descripcion", ""},
            {"elements", elements},
            {"texto",
             "Nuestra estrategia ordena lo que hacemos en cuatro ejes: propósito, focos, valores y el poder que "
             "crece con las personas. Tóquelos para conocer cada uno."}});
    });
}
