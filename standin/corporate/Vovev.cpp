/*
 * Serves a leadership model from constant lists in memory; the database is not used. Pillars are
 * addressed by their position in the list, which is sent as id_title and read back as id_power, so
 * reordering the list changes the meaning of the ids. The behaviours route checks its two numbers
 * and then composes the lines from the pillar's behaviours, the role's name and a small set of
 * phrases. The same request therefore gives the same reply.
 */
#include "server/Area.h"
#include "server/Db.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

namespace {

// Holds pointers to text and does not own it, so the members must point at string literals or
// other text that lives as long as the list. The text is UTF-8 and has to be converted as such
// when a QString is made from it.
struct Pilar {
    const char* title;
    const char* subtitle;
    const char* description;
    QList<const char*> behaviours;
};

// Five pillars; the second and the fourth have three behaviours, the others four.
const QList<Pilar>& Pilares()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid and later calls cost nothing.
    static const QList<Pilar> pilares{
        {"Visión",
         "Mira lejos y muestra el camino",
         "Quien lidera entiende hacia dónde va Talvora y ayuda a su equipo a ver cómo su trabajo aporta.",
         {"Comunica el propósito", "Planifica con su equipo", "Anticipa los riesgos", "Decide con datos"}},
        {"Cercanía",
         "Está presente en terreno",
         "Conoce a su gente, escucha y se hace presente en la faena, en todos los turnos.",
         {"Escucha activamente", "Visita el terreno", "Reconoce el buen trabajo"}},
        {"Resultados",
         "Cumple lo que promete",
         "Convierte los planes en resultados seguros, con metas claras y seguimiento constante.",
         {"Fija metas claras", "Hace seguimiento", "Corrige a tiempo", "Celebra los logros"}},
        {"Desarrollo",
         "Hace crecer a su equipo",
         "Da oportunidades de aprender, entrega retroalimentación y prepara a quienes vienen.",
         {"Da retroalimentación", "Delega con confianza", "Forma sucesores"}},
        {"Integridad",
         "Actúa con coherencia",
         "Hace lo que dice, cuida la seguridad por sobre todo y trata a todos con respeto.",
         {"Predica con el ejemplo", "Cuida la seguridad", "Trata con respeto", "Reconoce sus errores"}},
    };
    return pilares;
}

// The position in this list is what the number of lines is worked out from, so the entries have to
// stay ordered from the highest role to the lowest.
const QList<const char*> Roles{"Ejecutivo", "Superintendente", "Supervisor con gente a cargo",
                               "Supervisor sin gente a cargo"};

} // namespace

// The leadership power model: pillars, roles, the behaviours of a role for a pillar, and the leaders' documents.
STANDIN_AREA(vovev)
{
    area.post("Vovev/get_all_elements.php", [](const Request&, Db&) {
        QJsonArray items;
        // id_title counts from 0 because the behaviours route uses that number directly as an
        // index into the same list. The behaviours themselves are not sent here.
        for (int i = 0; i < Pilares().size(); ++i)
            items.append(QJsonObject{{"id_title", i},
                                     {"title", Pilares()[i].title},
                                     {"subtitle", Pilares()[i].subtitle},
                                     {"description", Pilares()[i].description}});
        return Reply::Json(QJsonObject{{"items", items}});
    });
    area.post("Vovev/get_all_roles.php", [](const Request&, Db&) {
        QJsonArray items;
        // The services number the roles from 1.
        for (int i = 0; i < Roles.size(); ++i)
            items.append(QJsonObject{{"id_role", i + 1}, {"name_role", Roles[i]}});
        return Reply::Json(QJsonObject{{"items", items}});
    });
    area.post("Vovev/get_manual_lideres.php", [](const Request& request, Db&) {
        return Reply::Json(QJsonObject{{"description", "Manual de líderes 2027"},
                                       {"url", request.mediaUrl("corporate/vovev/manual-lideres.html")},
                                       {"url_sellos", request.mediaUrl("corporate/vovev/sellos.html")}});
    });
    area.post("Vovev/get_all_elements_behaviours.php", [](const Request& request, Db&) {
        // Text that is not a number turns into 0, which is a valid index, so such a request gets
        // the first pillar and not an empty reply.
        const int power = request.value("id_power").toInt();
        const int role = request.value("id_role").toInt();
        // The check has to come before the lists are indexed, as QList does not allow an index
        // outside its range. A number out of range, such as id_power 5 with five pillars, gives an
        // empty behaviours array in the usual shape and no error.
        if (power < 0 || power >= Pilares().size() || role < 0 || role >= Roles.size())
            return Reply::Json(QJsonObject{{"behaviours", QJsonArray()}});
        QJsonArray behaviours;
        // Declared outside the loop so that id_item keeps counting across behaviours and is unique
        // within the reply: if the first behaviour has items 1 to 4, the second starts at 5.
        int id = 1;
        for (int b = 0; b < Pilares()[power].behaviours.size(); ++b) {
            // The division below is on integers. With four roles, the first entry gets 2 + 4/2 = 4
            // lines, and 5 for every second behaviour because of b % 2; the last gets 2 + 1/2 = 2,
            // and 3 for every second one. The two entries in between both get 3 and 4.
            QJsonArray items;
            // The higher the role, the more lines.
            const int lines = 2 + (Roles.size() - role) / 2 + (b % 2);
            // The number in name_item restarts at 1 for each behaviour, unlike id_item. At most
            // five lines are made, so n % 5 does not repeat a phrase within a behaviour today; it
            // keeps the index in range should the formula give more.
            for (int n = 0; n < lines; ++n)
                items.append(QJsonObject{{"id_item", id++},
                                         {"name_item", QString("Conducta %1").arg(n + 1)},
                                         {"description",
                                          QString("%1 como %2: %3.")
                                              .arg(QString::fromUtf8(Pilares()[power].behaviours[b]),
                                                   QString::fromUtf8(Roles[role]).toLower(),
                                                   QStringList{"en cada reunión de inicio de turno",
                                                               "con su equipo directo y con los contratistas",
                                                               "cuando los resultados no acompañan",
                                                               "en las visitas a terreno de cada semana",
                                                               "al cerrar cada proyecto y cada mes"}[n % 5])}});
            behaviours.append(QJsonObject{
                {"id_behaviour", b + 1}, {"description", Pilares()[power].behaviours[b]}, {"items", items}});
        }
        return Reply::Json(QJsonObject{{"behaviours", behaviours}});
    });
}
