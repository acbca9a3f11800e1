/*
 * Builds the list of home modules from fixed entries and two settings. Section fills in the fields
 * that entries share, and Build then adds the special ones, whose flags steer
 * MainScrollButtons::SelectButton away from a plain section or make it ignore the tap. The result
 * is a fresh list by value, so a caller may change its copy without touching later calls.
 */
#include "shell/home/ModuleTable.h"

#include "core/net/PhpManager.h"
#include "engine/Settings.h"

#include <QUrl>

#include <functional>

namespace {

const Setting<QString> intranetUrl{
    QStringLiteral("home.intranetUrl"), QStringLiteral("https://intranet.talvora.cl/"),
    QStringLiteral("Page of the Intranet module, shown inside the app; a relative address is taken from the web "
                   "services' base")};

// An absolute address comes back with its own host, while a relative one is joined to the base by
// the usual URL rules: "intranet/" on a base path of "/api/" gives "/api/intranet/", but on "/api"
// it gives "/intranet/", since the last segment is replaced.
QString Resolved(const QString& address)
{
    return QUrl(*PhpManager::webservices).resolved(QUrl(address)).toString();
}
const Setting<QString> siteUrl{QStringLiteral("home.siteUrl"), QStringLiteral("https://www.talvora.cl/"),
                               QStringLiteral("Company web site that the \"Sitio web\" button opens in the browser")};

// The label is read as UTF-8 because captions hold accented letters; icon and scene names are read
// as Latin-1, so they should stay plain ASCII. Flags keep their false defaults, which makes a tap
// enter the scene.
ModuleInfo Section(int id, const char* label, const char* icon, const char* scene)
{
    ModuleInfo m;
    m.id = id;
    m.label = QString::fromUtf8(label);
    m.icon = QString::fromLatin1(icon);
    m.sceneName = QString::fromLatin1(scene);
    return m;
}

QList<ModuleInfo> Build()
{
    // Position in this list sets the display order, not the id: 5 comes first and 19 sits between
    // 8 and 10. Ids must stay unique and stable, as the inbox names modules by them.
    QList<ModuleInfo> all{
        Section(5, "Noticias", "article", "Noticias"),
        Section(2, "Reconocimiento", "military_tech", "ReconocimientoZELTA"),
        Section(9, "Chat", "forum", "Chat"),
        Section(3, "EPP", "engineering", "EPP"),
        Section(4, "Transporte", "directions_bus", "Transporte"),
        Section(6, "Hotelería", "hotel", "Hoteleria"),
        Section(7, "Ropa corporativa", "checkroom", "RopaCorporativa"),
        Section(8, "Muro", "dynamic_feed", "Muro"),
        Section(19, "Bazar", "storefront", "Bazar"),
        Section(10, "Contactos", "contacts", "Contactos"),
        Section(11, "Cumpleaños", "cake", "Cumpleanyos"),
        Section(12, "TV", "live_tv", "TV"),
        Section(13, "Actividades", "event", "Actividades"),
        Section(14, "Turnos", "calendar_month", "CalendarioTurnos"),
        Section(15, "Seguridad", "health_and_safety", "Seguridad"),
        Section(16, "Encuestas", "poll", "Encuesta"),
        Section(17, "Galería", "photo_library", "Galeria"),
        Section(18, "Beneficios", "redeem", "BeneficiosQN"),
        Section(20, "ZOR", "eco", "ZOR"),
        Section(21, "Preguntas", "help", "PreguntasFrecuentes"),
        Section(22, "Autoevaluación", "monitor_heart", "AutoevaluacionSalud"),
        Section(23, "Votaciones", "how_to_vote", "QNVota"),
        Section(24, "Desafío", "savings", "DesafioAusteridadQN"),
        Section(25, "Resultados", "insights", "Resultados"),
        Section(26, "Bienestar", "self_improvement", "BienestarQN"),
        Section(27, "Nosotros", "groups", "Nosotros"),
        Section(28, "Quiénes somos", "apartment", "QuienesSomos"),
        Section(29, "Cabañas", "cabin", "Cabanyas"),
        Section(30, "Liderazgo", "star", "Vovev"),
        Section(31, "Estrategia", "flag", "EstrategiaCorporativa"),
        Section(32, "Cultura", "volunteer_activism", "CulturaQN"),
        Section(33, "Becas escolares", "school", "Becas"),
        Section(34, "Desayunos", "free_breakfast", "Desayunos"),
        Section(35, "Libro de reclamos", "menu_book", "LibroDeQuejas"),
        Section(36, "Alerta push", "campaign", "Push"),
        Section(37, "Mi perfil", "account_circle", "Profile"),
        Section(38, "Presencia", "map", "Presencia"),
        Section(39, "360", "360", "360"),
        Section(40, "Cultura Ostrana", "public", "Cultura"),
        Section(41, "Club Nardel", "sports_tennis", "ClubNardel"),
        Section(42, "Cultura Nardel", "handshake", "CulturaNardel"),
        Section(43, "Estrategia Nardel", "trending_up", "Estrategia2020"),
    };
    // The buttons that are not plain sections: a web page inside the app, then the ones that open outside it.
    const auto with = [&all](ModuleInfo m, const std::function<void(ModuleInfo&)>& kind) {
        // The flags are set before the append because the list stores a copy; later changes to m
        // would not reach it.
        kind(m);
        all.append(m);
    };
    with(Section(44, "Intranet", "language", "GenericIFrame"), [](ModuleInfo& m) {
        m.isGenericIFrame = true;
        m.url = Resolved(*intranetUrl);
        m.titleScene = QStringLiteral("Intranet");
    });
    // No url is given here: the tap asks the server for it.
    with(Section(45, "Academia", "cast_for_education", ""), [](ModuleInfo& m) {
        m.isAcademia = true;
        m.forceOpenBrowser = true;
    });
    // With no service flag set, SelectButton opens this url directly.
    with(Section(46, "Sitio web", "open_in_new", ""), [](ModuleInfo& m) {
        m.forceOpenBrowser = true;
        m.url = *siteUrl;
    });
    // This is separate from section 34, which has no flags and enters its own scene. Here the flag
    // picks the page path and the token request; entry 48 relates to section 35 in the same way.
    with(Section(47, "Desayunos web", "bakery_dining", ""), [](ModuleInfo& m) {
        m.isDesayuno = true;
        m.forceOpenBrowser = true;
    });
    with(Section(48, "Reclamos web", "rate_review", ""), [](ModuleInfo& m) {
        m.isSugerenecia = true;
        m.forceOpenBrowser = true;
    });
    // SelectButton returns on the blocked flag before any other test, so the empty scene name is
    // not used.
    with(Section(49, "Próximamente", "lock", ""), [](ModuleInfo& m) { m.blocked = true; });
    return all;
}

} // namespace

namespace ModuleTable {

QList<ModuleInfo> All()
{
    // Built on each call: the web addresses are settings, which a test or the command line may change.
    return Build();
}

} // namespace ModuleTable
