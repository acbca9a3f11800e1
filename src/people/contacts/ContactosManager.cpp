/*
 * Loads the filter options, posts the search, lists the people found and slides one person's
 * detail in and out. The network methods are coroutines that may resume late, so each takes a
 * number before it waits and compares it with the member afterwards. A person sits at the same
 * index in m_rows, which keeps the data and photo, and in contactos, which feeds the list. Photos
 * arrive one by one through LoadPic, which updates the row and, if that person was tapped
 * meanwhile, the detail too.
 */
#include "people/contacts/ContactosManager.h"

#include "core/download/PictureDownload.h"
#include "core/net/PhpManager.h"
#include "core/people/ContactSearch.h"
#include "core/sections/SceneLoader.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "people/common/PeopleLog.h"

using namespace ContactObject;

ContactosManager::ContactosManager(QQuickItem* parent)
    : SectionBase(parent)
{
    // Gives the list its four entries; SetFiltro and ClearFilter index it by filter number minus
    // one.
    filterTitles = resetTitles;
}

ContactosManager::~ContactosManager() = default;

void ContactosManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void ContactosManager::OnStarted()
{
    SectionBase::OnStarted();
    currentContactPanel.Init(baseOffsetX);
    LoadStart();
}

Routine ContactosManager::LoadStart()
{
    // Filters 1 and 2 need no parent id and load one after the other; 3 and 4 are requested by
    // SetFiltro once the level above is chosen.
    co_await LoadFilter(1, PhpManager::GetContactosWebService(1));
    co_await LoadFilter(2, PhpManager::GetContactosWebService(2));
    // Also when a filter did not come: the search works without it.
    MoveMainRectAtStart();
}

Routine ContactosManager::LoadFilter(int filtro, QString url)
{
    static const QString prefixes[] = {u"cargos: "_qs, u"vice: "_qs, u"superintendencias: "_qs, u"Sociedades: "_qs};
    // Taken before the wait. The array has five places so that filter numbers 1 to 4 index it
    // directly.
    const int serial = ++m_filterSerial[filtro];
    const Reply reply = co_await Http::Get(url);
    Log::Reply(lcPeople, prefixes[filtro - 1], reply.body);
    // Another choice, or a clear, came after this request: its options are no longer those of the chain.
    if (serial != m_filterSerial[filtro])
        co_return;
    // A failed reply, or one that gives no value, empties the filter instead of keeping its former
    // options.
    const auto data = reply.failed() ? std::nullopt : Json::Read<FinderFiltros>(reply.text());
    Filter(filtro) = data.value_or(FinderFiltros{});
    FiltroCreator(filtro);
}

ContactObject::FinderFiltros& ContactosManager::Filter(int filtro)
{
    switch (filtro) {
    case 1:
        return cargos;
    case 2:
        return vice;
    case 3:
        return superintendencias;
    default:
        return gerencias;
    }
}

void ContactosManager::SetFilterId(int filtro, int id)
{
    switch (filtro) {
    case 1:
        cargoID = id;
        break;
    case 2:
        viceID = id;
        break;
    case 3:
        superintendenciaID = id;
        break;
    case 4:
        gerenciaID = id;
        break;
    default:
        break;
    }
}

// Keeps the names in the order of the filter's list, so the option index that comes back to
// SetFiltro picks the same element.
void ContactosManager::FiltroCreator(int filtro)
{
    QStringList names;
    for (const ListaElement& element : Filter(filtro).lista)
        names << element.nombre;
    switch (filtro) {
    case 1:
        cargoOptions = names;
        break;
    case 2:
        viceOptions = names;
        break;
    case 3:
        superintendenciaOptions = names;
        break;
    default:
        gerenciaOptions = names;
        break;
    }
}

void ContactosManager::OpenFiltro(int filtro)
{
    if (filtro < 1 || filtro > 4)
        return;
    // A second tap on the open filter closes it.
    if (*openFilter == filtro) {
        openFilter = 0;
        return;
    }
    // The lower levels of the chain stay closed while they have no options; filters 1 and 2 open
    // even when empty.
    if (filtro >= 3 && Filter(filtro).lista.isEmpty())
        return;
    openFilter = filtro;
}

void ContactosManager::SetFiltro(int filtro, int option)
{
    openFilter = 0;
    if (filtro < 1 || filtro > 4 || option < 0 || option >= Filter(filtro).lista.size())
        return;
    const ListaElement chosen = Filter(filtro).lista[option];
    QStringList titles = *filterTitles;
    titles[filtro - 1] = chosen.nombre;
    filterTitles = titles;
    SetFilterId(filtro, chosen.id);
    // The chosen id narrows the next level down: a choice in filter 2 reloads 3, one in filter 3
    // reloads 4. Filters 1 and 4 have no level below them to load.
    if (filtro == 2)
        LoadFilter(3, PhpManager::GetContactosWebService(3) + u"?id_vice="_qs + PhpManager::QueryValue(chosen.id));
    else if (filtro == 3)
        LoadFilter(4, PhpManager::GetContactosWebService(4) + u"?id_super="_qs + PhpManager::QueryValue(chosen.id));
}

// Restores the prompt and the id -1 but leaves the options alone. The number must be 1 to 4, as it
// indexes the titles unchecked; ResetFiltro checks it first.
void ContactosManager::ClearFilter(int filtro)
{
    QStringList titles = *filterTitles;
    titles[filtro - 1] = resetTitles[filtro - 1];
    filterTitles = titles;
    SetFilterId(filtro, -1);
}

// Resetting 2 also clears 3 and 4, resetting 3 also clears 4, and resetting 1 or 4 touches nothing
// else.
void ContactosManager::ResetFiltro(int filtro)
{
    if (filtro < 1 || filtro > 4)
        return;
    openFilter = 0;
    ClearFilter(filtro);
    // The lower filters of the chain go with it, options and all.
    for (int lower = filtro + 1; filtro >= 2 && lower <= 4; ++lower) {
        // Outdates an options request still under way, whose reply would otherwise refill the
        // filter just emptied.
        ++m_filterSerial[lower];
        ClearFilter(lower);
        Filter(lower) = {};
        FiltroCreator(lower);
    }
}

void ContactosManager::GetUser()
{
    openFilter = 0;
    const ContactSearch::Filters filters{*cargoID, *viceID, *superintendenciaID, *gerenciaID};
    const Form form = ContactSearch::MakeForm(*searchText, *paramIndex + 1, filters);
    qCDebug(lcPeople).noquote() << "Search: " + *searchText;
    Search(form);
}

Routine ContactosManager::Search(Form form)
{
    // This counter rises with each request sent, m_serial only when a result is accepted. A search
    // that fails therefore leaves m_serial alone, and photos still loading for the list on show
    // can land.
    const int asked = ++m_searchAsked;
    const Reply reply = co_await Http::Post(ContactSearch::Url(), form.encoded());
    Log::Reply(lcPeople, u"contactos: ", reply.body);
    const auto data = reply.failed() ? std::nullopt : Json::Read<UsuariosData>(reply.text());
    if (asked != m_searchAsked)
        co_return; // a later search was sent: its result is the one to show
    if (!data)
        co_return; // the list stays as it was, and usable
    usuarios = *data;
    ++m_serial;
    m_rows.clear();
    QList<QVariantMap> shown;
    for (const UsuarioData& u : usuarios.usuario) {
        Row row;
        row.data = u;
        // A person without a photo address does not wait, so the row shows no loading state and
        // starts no download.
        row.waitingForPic = !u.url_img.isEmpty();
        m_rows << row;
        shown << QVariantMap{{u"nombre"_qs, FullName(u)},
                             {u"cargo"_qs, u.cargo},
                             {u"foto"_qs, QImage()},
                             {u"cargando"_qs, row.waitingForPic}};
    }
    // The model gets its rows before the downloads start, since LoadPic writes into it by row
    // number.
    contactos.Set(shown);
    hasSearched = true;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].waitingForPic)
            LoadPic(i, m_serial, m_rows[i].data.url_img);
    Spin();
}

Routine ContactosManager::LoadPic(int row, int serial, QString url)
{
    const PictureDownload::PictureReply picture = co_await PictureDownload::Get(url, QSize(360, 360));
    if (serial != m_serial || row >= m_rows.size())
        co_return;
    Row& r = m_rows[row];
    r.picture = picture.image;
    // Waiting ends whatever the download brought; otherwise Spin would keep running for this row.
    r.waitingForPic = false;
    contactos.Update(row, u"foto"_qs, r.picture);
    contactos.Update(row, u"cargando"_qs, false);
    // Only the person on show takes the photo: a row tapped earlier keeps it to itself.
    if (r.sendPicAtEndOfLoad && row == m_shownRow) {
        imagenContacto = r.picture;
        isPanelLoading = false;
    }
    r.sendPicAtEndOfLoad = false;
}

bool ContactosManager::Spinning() const
{
    if (*isPanelLoading)
        return true;
    for (const Row& row : m_rows)
        if (row.waitingForPic)
            return true;
    return false;
}

Routine ContactosManager::Spin()
{
    // One loop serves all waiting rows and the panel. Search and Seleccionar can both call this
    // freely: a call during a running loop returns at once.
    if (m_spinning)
        co_return;
    m_spinning = true;
    while (Spinning()) {
        co_await NextFrame();
        // A fixed step per frame, about 2.67, which makes 160 a second when frames come at 60 a
        // second.
        rowSpin = *rowSpin - 160.0 / 60.0;
    }
    m_spinning = false;
}

void ContactosManager::Seleccionar(int row)
{
    if (row < 0 || row >= m_rows.size() || m_animating || *isContactOpen)
        return;
    // Drops the request of a row tapped earlier, so that its late photo does not end up in this
    // person's detail.
    for (Row& other : m_rows)
        other.sendPicAtEndOfLoad = false;
    Row& r = m_rows[row];
    m_shownRow = row;
    if (r.waitingForPic) {
        // The panel opens without the photo; LoadPic sees this flag, fills the image in and ends
        // the panel's loading state.
        r.sendPicAtEndOfLoad = true;
        imagenContacto = QImage();
        isPanelLoading = true;
        Spin();
    } else {
        imagenContacto = r.picture;
        isPanelLoading = false;
    }
    nombreContacto = FullName(r.data);
    gerenciaContacto = r.data.gerencia;
    lugarContacto = r.data.lugar;
    cargoContacto = r.data.cargo;
    superintendenciaContacto = r.data.superintendencia;
    telefonoContacto = r.data.telefono;
    emailContacto = r.data.email;
    OpenContact(true);
}

void ContactosManager::OpenContact(bool open)
{
    if (m_animating || *isContactOpen == open)
        return;
    // Blocks further opening, closing and selecting until the slide ends, although isContactOpen
    // already has its new value.
    m_animating = true;
    isContactOpen = open;
    if (open) {
        currentContactPanel.EnableCanvas(true);
        Tween::Run(
            this, baseOffsetX, 0, 0.5s, Curve::OutSine, [this](double x) { currentContactPanel.SetOffset(x, 1); },
            [this] {
                // The list's alpha drops once the panel has arrived, and on closing it returns
                // before the panel leaves, so the list is there during both slides.
                listAlpha = 0;
                m_animating = false;
            });
        return;
    }
    listAlpha = 1;
    // Cleared at the start of the slide: a photo that arrives while the panel closes goes to its
    // row and not to the detail.
    m_shownRow = -1;
    Tween::Run(
        this, 0, baseOffsetX, 0.5s, Curve::InSine, [this](double x) { currentContactPanel.SetOffset(x, 1); },
        [this] {
            currentContactPanel.EnableCanvas(false);
            imagenContacto = QImage();
            isPanelLoading = false;
            m_animating = false;
        });
}

// Each press undoes one layer: the open option list, then the detail, then the section itself.
// Presses during the start are ignored.
void ContactosManager::BackButton()
{
    if (*isStarting)
        return;
    if (*openFilter != 0) {
        openFilter = 0;
        return;
    }
    if (*isContactOpen) {
        OpenContact(false);
        return;
    }
    ExitSection(true, true);
}

void ContactosManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}
