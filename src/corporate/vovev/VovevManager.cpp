/*
 * Serves the power model page: on the profile signal it fetches the document links, the roles and
 * the pillars, and a pillar tap then posts the role and the pillar to get the expected behaviours.
 * The reply is laid out in four fixed columns, and the panel slides in over the page. The requests
 * are coroutines that write to the shared states when they finish, and a counter keeps a late
 * behaviours reply from replacing a newer one. The role is read when a pillar is tapped, so a
 * change of role shows from the next tap.
 */
#include "corporate/vovev/VovevManager.h"

#include "core/net/PhpManager.h"
#include "core/ui/GenericLoading.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/PanelMotion.h"
#include "device/Device.h"
#include "device/LinkOpener.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"

#include <QVariantMap>

using namespace VovevObject;

namespace {

/// A POST of the model's services: the reply text, or nothing after a failure, which is logged.
std::optional<QString> ReplyText(const Reply& reply)
{
    if (reply.failed()) {
        qCDebug(lcCorporate) << reply.errorText;
        return std::nullopt;
    }
    const QString text = reply.text();
    Log::Reply(lcCorporate, u"JSON: ", text);
    return text;
}

} // namespace

VovevManager::VovevManager(QQuickItem* parent)
    : SectionBase(parent)
{
    // Stands in until GetRoles answers. The size of the list also limits how many names SetRoles
    // takes over.
    roleOptions = QStringList{u"Ejecutivos"_qs, u"Superintendentes"_qs, u"Supervisores con gente a cargo"_qs,
                              u"Supervisores sin gente a cargo"_qs};
    // Sized in advance so that all four columns can be indexed before the first reply.
    descriptionBot = QStringList(Columns);
    columns = QVariantList(Columns, QStringList());
}

VovevManager::~VovevManager() = default;

void VovevManager::OnStarted()
{
    SectionBase::OnStarted();
    paneles.SetOffset(baseOffsetX, 1);
    CheckIfProfilesExists();
}

void VovevManager::OnActivated()
{
    SectionBase::OnActivated();
    // Init waits for this signal. The stored handle lets OnDeactivated undo just this connection;
    // without that, activating again would connect a second time and run Init twice per signal.
    m_profile = connect(this, &SectionBase::OnCheckProfileExistence, this, &VovevManager::Init);
}

void VovevManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_profile);
}

void VovevManager::Init()
{
    CallWSBase();
    MoveMainRectAtStart();
}

Routine VovevManager::CallWSBase()
{
    co_await NextFrame();
    // None of the three is awaited: they run side by side and may finish in any order, which works
    // because each fills its own states.
    GetManual();
    GetRoles();
    GetAllElements();
}

Routine VovevManager::GetManual()
{
    const QString url = PhpManager::GetPowerWebService(3);
    qCDebug(lcCorporate) << "link" << url;
    const Reply reply = co_await Http::Post(url, QByteArray());
    const auto text = ReplyText(reply);
    if (!text)
        co_return;
    // An unreadable reply leaves the link as it was.
    if (const auto read = Json::Read<URL>(*text))
        link = *read;
}

Routine VovevManager::GetRoles()
{
    const Reply reply = co_await Http::Post(PhpManager::GetPowerWebService(2), QByteArray());
    const auto text = ReplyText(reply);
    if (!text)
        co_return;
    if (const auto read = Json::Read<Roles>(*text)) {
        roles = *read;
        SetRoles();
    }
}

Routine VovevManager::GetAllElements()
{
    const Reply reply = co_await Http::Post(PhpManager::GetPowerWebService(0), QByteArray());
    const auto text = ReplyText(reply);
    if (!text)
        co_return;
    if (const auto read = Json::Read<Elements>(*text)) {
        elementos = *read;
        SetElements();
    }
}

void VovevManager::SetElements()
{
    QVariantList buttons;
    // Pillars past the fifth are dropped; fewer give a shorter list, and CallElements checks the
    // tapped position against its size.
    for (int i = 0; i < elementos.items.size() && i < Pillars; ++i) {
        const ItemElements& item = elementos.items[i];
        buttons.append(QVariantMap{{u"id_title"_qs, item.id_title},
                                   {u"title"_qs, item.title},
                                   {u"subtitle"_qs, item.subtitle},
                                   {u"description"_qs, item.description}});
    }
    pilares = buttons;
}

void VovevManager::SetRoles()
{
    QStringList options = *roleOptions;
    // Names replace options by position: two roles received change options 0 and 1 and leave 2 and
    // 3 as they were.
    for (int i = 0; i < roles.items.size() && i < options.size(); ++i)
        options[i] = roles.items[i].name_role;
    roleOptions = options;
}

void VovevManager::CallElements(int pilar)
{
    // Until the pillars arrive a button has nothing to ask for.
    if (pilar < 0 || pilar >= (*pilares).size())
        return;
    const QVariantMap item = (*pilares)[pilar].toMap();
    // From here on the pillar goes by the server's id, not by the position of its button.
    const int id = item.value(u"id_title"_qs).toInt();
    CallingAllElementsBeheaviors(id);
    // These texts came with the pillar itself, so they are set without waiting for the behaviours.
    SetData1(item.value(u"subtitle"_qs).toString(), item.value(u"description"_qs).toString(), id);
}

void VovevManager::SetData1(const QString& sub, const QString& descT, int id)
{
    subTituloText = sub;
    descText = descT;
    SeleccionarBoton(0);
    VOVEV(id);
}

void VovevManager::CallingAllElementsBeheaviors(int id)
{
    if (loading)
        loading->EnableLoading(true);
    Q_EMIT scrollToTop();
    tempID = id;
    ElementsBeheavior(id);
}

Routine VovevManager::ElementsBeheavior(int val)
{
    const int serial = ++m_behaviourSerial;
    // The role sent is the dropdown index held in valorRol, not a value taken from the roles
    // reply.
    const Form form{{"id_role", *valorRol}, {"id_power", val}};
    const QByteArray body = form.encoded();
    const Reply reply = co_await Http::Post(PhpManager::GetPowerWebService(1), body);
    const auto text = ReplyText(reply);
    const auto read = text ? Json::Read<Comportamientos>(*text) : std::nullopt;
    if (!read) {
        // Nothing to show: the page stays usable.
        if (loading)
            loading->EnableLoading(false);
        co_return;
    }
    // A readable reply to an earlier tap stops here: it fills nothing and leaves the loading view
    // for the later request to end.
    if (serial != m_behaviourSerial)
        co_return;
    comportamientos = *read;
    SetPaneles();
}

void VovevManager::SetPaneles()
{
    maskOn = false;
    // Filled before the slide starts, so the panel does not come in with the previous pillar's
    // lines.
    SetData2(comportamientos);
    PanelMotion::SlideX(this, &paneles, 0, Curve::InSine);
    if (loading)
        loading->EnableLoading(false);
}

void VovevManager::SetData2(const Comportamientos& comportamiento)
{
    SetVovevPanel(comportamiento.behaviours);
}

void VovevManager::SetVovevPanel(const QList<Beheaviors>& behaviours)
{
    QStringList headings(Columns);
    QVariantList lines(Columns, QStringList());
    if (!behaviours.isEmpty())
        qCDebug(lcCorporate) << behaviours.first().items.size();
    // Each reply fills the columns afresh: nothing of the previous pillar stays.
    for (int c = 0; c < behaviours.size() && c < Columns; ++c) {
        headings[c] = behaviours[c].description;
        QStringList column;
        // Lines past the eighth are left out; a column with fewer is simply shorter.
        for (int n = 0; n < behaviours[c].items.size() && n < LineSlots; ++n)
            column.append(behaviours[c].items[n].description);
        lines[c] = column;
    }
    descriptionBot = headings;
    columns = lines;
    // Passes the full count, which may exceed the columns filled above; ChangePanel does its own
    // limiting.
    ChangePanel(static_cast<int>(behaviours.size()));
    SeleccionarBoton(0);
}

void VovevManager::ChangePanel(int count)
{
    // Three behaviours page through three columns and four through four; a shorter reply keeps three pages, of
    // which the missing ones stay empty.
    panel4Shown = count != 3;
    // Six behaviours, for example, still give 4 pages, as many as there are columns.
    pages = count >= 4 ? 4 : 3;
}

void VovevManager::VOVEV(int id)
{
    // The id is the pillar's id_title; one outside 0 to 4 keeps the earlier picture.
    if (id >= 0 && id < Pillars)
        headerPicture = id;
}

void VovevManager::SeleccionarBoton(int id)
{
    if (id < 0 || id >= Columns)
        return;
    // Tab and page change together, so the highlighted button matches the column in view.
    selectedTab = id;
    currentPage = id;
}

void VovevManager::Back()
{
    maskOn = true;
    OpenPanel();
}

// Despite its name, this slides the panel out, from where it stands to baseOffsetX.
Routine VovevManager::OpenPanel()
{
    co_await NextFrame();
    const auto apply = [this](double x) { paneles.SetOffset(QPointF(x, 0)); };
    co_await Tween::Move(this, *paneles.minX, baseOffsetX, 0.5s, Curve::InSine, apply);
    // Reset after the awaited slide, so the pager does not jump to the first page while the panel
    // is still moving.
    currentPage = 0;
    selectedTab = 0;
}

void VovevManager::ChangeArrow()
{
    isDrop = true;
    arrowShown = false;
    // The loop in SearchTag has no exit of its own, so the flag keeps a second opening of the list
    // from starting another one.
    if (!m_searching)
        SearchTag();
}

void VovevManager::CloseDrop()
{
    isDrop = false;
}

Routine VovevManager::SearchTag()
{
    m_searching = true;
    // While the section lives: the arrow shows whenever the list is closed.
    for (;;) {
        // isDrop is polled, so after CloseDrop the arrow can take about 0.1 s to return;
        // SetRolValue shows it directly.
        co_await Wait(0.1s);
        if (*isDrop) {
            arrowShown = false;
            qCDebug(lcCorporate) << "Buscando";
        } else {
            arrowShown = true;
        }
    }
}

QString VovevManager::RolCaption(int index)
{
    switch (index) {
    case 0:
        return u"Rol Ejecutivo"_qs;
    case 1:
        return u"Rol Superintendente"_qs;
    case 2:
        return u"Rol Supervisores con gente a cargo"_qs;
    case 3:
        return u"Rol Supervisores sin gente a cargo"_qs;
    default:
        return {};
    }
}

void VovevManager::SetRolValue(int index)
{
    valorRol = index;
    arrowShown = true;
    const QString caption = RolCaption(index);
    // An index outside 0 to 3 has no caption: valorRol still takes it, but the text shown stays.
    if (!caption.isEmpty())
        rolText = caption;
    isDrop = false;
}

void VovevManager::BackToMain()
{
    ExitSection(true, true);
}

void VovevManager::OpenURLManual()
{
    // The link is empty until GetManual has read a reply; a tap before that does nothing.
    if (!link.url.isEmpty())
        Device::links()->open(link.url);
}

void VovevManager::OpenURLFichas()
{
    if (!link.url_sellos.isEmpty())
        Device::links()->open(link.url_sellos);
}
