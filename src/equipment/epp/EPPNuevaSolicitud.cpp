/*
 * Carries a worker's own request from the catalogue reply to the send, and keeps the size profile
 * that feeds it. The catalogue reply becomes `eppList` and the `stock` table; choosing items fills
 * `idsEPP` and the lines of `newEPPEnviar` together. Step 2 builds one quantity row per chosen id,
 * and those rows report back through `RevisarEPPS`, which writes the line and the stock that the
 * review and the send later use. The `Show...` methods rebuild the row lists for QML from these
 * members, so a change to a member is not seen until its method has run. `LimpiarTodo` has to come
 * before a new catalogue is loaded, because loading appends.
 */
#include "equipment/epp/EPPNuevaSolicitud.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "equipment/epp/EPPCatalogo.h"
#include "equipment/epp/EPPHost.h"
#include "equipment/epp/EPPManager.h"

#include <QVariantMap>

VELUNDA_LOG_CATEGORY(lcEppSolicitud, "equipment.epp.solicitud")

using namespace EPPObject;

namespace {

/// A review line: the name, "Nº " and the size when the line has one, the quantity, and whether it is the last.
QVariantMap SetearInfoNew(const ListadoEPPFSend& source, bool ultima)
{
    // A size named "40" is shown as "Nº 40". With `id_talla` 0 the text is empty, whatever
    // `name_talla` holds.
    return QVariantMap{
        {"nombre", source.name_epp},
        {"talla", source.id_talla != 0 ? QStringLiteral("Nº ") + source.name_talla : QString()},
        {"cantidad", source.cantidad_solicitada},
        {"ultima", ultima},
    };
}

} // namespace

EPPNuevaSolicitud::EPPNuevaSolicitud(EPPHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
    siguientePaso = false;
}

EPPNuevaSolicitud::~EPPNuevaSolicitud() = default;

// The size profile.

Routine EPPNuevaSolicitud::Buscar()
{
    const QString query = QStringLiteral("?id_user=") + QString::number(ProfileManager::GetID());
    const Reply users = co_await Http::Get(PhpManager::GetEPPWebService(17) + query);
    Log::Reply(lcEppSolicitud, u"tallas usuario ", users.body);
    // An unreadable reply counts as a failed request: the profile stays empty.
    if (const auto read = users.failed() ? std::nullopt : Json::Read<ListaEPPByUser>(users.body))
        listaTallas = *read;
    // The second request waits for the first because `SetTallas` joins both replies and drops an
    // EPP that is not in `listaTallas`.
    const Reply basic = co_await Http::Get(PhpManager::GetEPPWebService(18) + query);
    Log::Reply(lcEppSolicitud, u"tallas basicas ", basic.body);
    const auto read = basic.failed() ? std::nullopt : Json::Read<ListaEPPBasicSizes>(basic.body);
    // Answered or not, the sizes on offer are settled for this visit: without them the panel has no row that
    // could give a missing size, so it must not hold the request up.
    tallasBasicasLeidas = true;
    if (!read)
        co_return;
    tallasBasicas = *read;
    if (!tallasBasicas.epp.isEmpty())
        SetTallas();
}

// Answers from the profile, where `id_size` 0 means that no size has been given. If EPP 7 has 0,
// the answer is true while the sizes on offer are still unread; afterwards it is true only if the
// panel has a row for EPP 7. An empty profile gives false.
bool EPPNuevaSolicitud::FaltanTallas() const
{
    for (const EPPsByUser& epp : listaTallas.epp) {
        if (epp.sizes_user.id_size != 0)
            continue;
        // Once the sizes on offer are known, only an EPP that the panel shows can be missing.
        if (!tallasBasicasLeidas)
            return true;
        for (const SizeRow& row : m_tallaRows)
            if (row.model.id_epp == epp.id_epp)
                return true;
    }
    return false;
}

// Joins the sizes on offer with the worker's profile. `sizesEPP.epp`, `selectTallas` and
// `m_tallaRows` each get one entry per matched EPP, in the same order, so they are cleared and
// filled together.
void EPPNuevaSolicitud::SetTallas()
{
    sizesEPP.id_user = ProfileManager::GetID();
    sizesEPP.epp.clear();
    selectTallas.clear();
    m_tallaRows.clear();
    for (const EPPBasicSizes& basic : tallasBasicas.epp) {
        const auto user =
            std::ranges::find_if(listaTallas.epp, [&](const EPPsByUser& e) { return e.id_epp == basic.id_epp; });
        if (user == listaTallas.epp.end())
            continue;
        EPPsByUserSelect model;
        model.id_epp = user->id_epp;
        model.name_epp = user->name_epp;
        model.code_epp = user->code_epp;
        model.limit = user->limit;
        model.size_epp = user->size_epp;
        model.selectedIdEpp = user->sizes_user.id_size;
        model.selectedNameEpp = user->sizes_user.name_size;
        model.sizes_user = basic.sizes;
        EPPSize entry;
        entry.id_epp = basic.id_epp;
        // 0 is a placeholder. The entry must be in the list before `SetDataTallasForSend` runs
        // below, since that method only updates entries it finds; an EPP without sizes keeps the
        // 0.
        entry.id_size = 0;
        sizesEPP.epp.append(entry);
        selectTallas.append(model);

        // `cantidadActual` is an index into `sizes_user`, not a size id. With sizes 11, 12 and 13
        // and a profile of 12 it becomes 1; when the profile's size is not among them it stays 0,
        // so the first size is proposed and would be sent.
        SizeRow row{model, 0};
        for (int i = 0; i < model.sizes_user.size(); ++i)
            if (model.sizes_user[i].id_size == model.selectedIdEpp) {
                row.cantidadActual = i;
                break;
            }
        // Index 0 does not exist in an empty list, hence the test before reading it.
        if (!model.sizes_user.isEmpty())
            SetDataTallasForSend(model.sizes_user[row.cantidadActual], model.id_epp);
        m_tallaRows.append(row);
    }
    ShowTallaRows();
}

void EPPNuevaSolicitud::ShowTallaRows()
{
    QVariantList rows;
    for (const SizeRow& row : m_tallaRows) {
        const QList<SizesUser>& sizes = row.model.sizes_user;
        // With three sizes, index 0 can only go up and index 2 only down. With no sizes both are
        // false, since 0 + 1 < 0 fails and the index is 0.
        rows.append(QVariantMap{
            {"titulo", row.model.name_epp},
            {"talla", sizes.isEmpty() ? QStringLiteral("Sin tallas") : sizes[row.cantidadActual].name_size},
            {"sube", row.cantidadActual + 1 < sizes.size()},
            {"baja", row.cantidadActual > 0},
        });
    }
    tallaRows = rows;
}

// Moves one row to the next or previous size and stops at both ends instead of wrapping. The new
// size goes into `sizesEPP` at once, so `Send` has nothing left to collect from the rows.
void EPPNuevaSolicitud::StepTalla(int row, int by)
{
    if (row < 0 || row >= m_tallaRows.size())
        return;
    SizeRow& r = m_tallaRows[row];
    const int next = r.cantidadActual + by;
    if (next < 0 || next >= r.model.sizes_user.size())
        return;
    r.cantidadActual = next;
    SetDataTallasForSend(r.model.sizes_user[next], r.model.id_epp);
    ShowTallaRows();
}

void EPPNuevaSolicitud::TallaSiguiente(int row)
{
    StepTalla(row, 1);
}

void EPPNuevaSolicitud::TallaAnterior(int row)
{
    StepTalla(row, -1);
}

void EPPNuevaSolicitud::SetDataTallasForSend(const SizesUser& talla, int idEpp)
{
    for (EPPSize& entry : sizesEPP.epp)
        if (entry.id_epp == idEpp)
            entry.id_size = talla.id_size;
}

// `tallasSelected` is both the state of the accept button and the lock on the request: it is false
// while a send is under way, so a second press returns here.
void EPPNuevaSolicitud::Send()
{
    if (!*tallasSelected)
        return;
    tallasSelected = false;
    SendTallas();
}

Routine EPPNuevaSolicitud::SendTallas()
{
    const QByteArray json = Json::Write(sizesEPP);
    qCDebug(lcEppSolicitud).noquote() << "tallas " << json;
    const Form form{{"mis_epp", json}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPWebService(19), form.encoded());
    // Released before the reply is judged, so that the button comes back after a failure as well
    // as after a success.
    tallasSelected = true;
    if (!reply.ok()) {
        qCDebug(lcEppSolicitud).noquote() << "tallas " << reply.errorText;
        if (m_host) {
            m_host->OpenTallas(false);
            m_host->Warn(QStringLiteral("No pudimos guardar tus tallas. Inténtalo nuevamente."));
        }
        co_return;
    }
    Log::Reply(lcEppSolicitud, u"tallas ", reply.body);
    if (m_host)
        m_host->OpenTallas(false);
    // The profile has to hold the accepted sizes before the request opens: `FaltanTallas` and
    // `SetEPPS` read them from `listaTallas`, not from `sizesEPP`.
    SetTallasOpen();
    if (m_host)
        m_host->GoSolicita();
}

// Copies the accepted size ids back into the profile, matched by EPP. Only the id is copied;
// `name_size` keeps its earlier value.
void EPPNuevaSolicitud::SetTallasOpen()
{
    for (const EPPSize& entry : sizesEPP.epp)
        for (EPPsByUser& epp : listaTallas.epp)
            if (epp.id_epp == entry.id_epp) {
                epp.sizes_user.id_size = entry.id_size;
                break;
            }
}

// Step 1: the catalogue.

Routine EPPNuevaSolicitud::RecibirListaEppFromServer(std::function<void(bool)> callBack)
{
    qCDebug(lcEppSolicitud) << "area " << ProfileManager::GetIDAreaEpp();
    const Form form{{"id_area", ProfileManager::GetIDAreaEpp()}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPJefeWebService(6), form.encoded());
    Log::Reply(lcEppSolicitud, u"catalogo ", reply.body);
    const auto read = reply.failed() ? std::nullopt : Json::Read<ListaEPPDisponibles>(reply.body);
    // On failure the list and the stock stay as they were, and the caller learns of it through
    // `callBack(false)`. The callback may be empty here, so it is tested on both paths.
    if (!read) {
        qCDebug(lcEppSolicitud).noquote() << "error catalogo " << reply.errorText;
        if (callBack)
            callBack(false);
        co_return;
    }
    eppDisponibles = *read;
    VisualizarEppDisponiblesEnQuant();
    if (callBack)
        callBack(true);
}

void EPPNuevaSolicitud::VisualizarEppDisponiblesEnQuant()
{
    // Items are appended, so `eppList` must be empty at this point, or the new catalogue would be
    // added after the old one.
    for (int i = 0; i < eppDisponibles.epp.size(); ++i) {
        EPPSelect item;
        item.SetearInfo(eppDisponibles, i, false);
        eppList.append(item);
    }
    // A fresh table from the catalogue. From here on `RevisarEPPS` overwrites its tallies with
    // what the rows of step 2 report.
    stock = EPPCatalogo::BuildStockTable(eppDisponibles.epp);
    catalogoListo = true;
    ShowCatalogue();
}

void EPPNuevaSolicitud::ShowCatalogue()
{
    QVariantList rows;
    for (const EPPSelect& item : eppList)
        rows.append(QVariantMap{{"idEpp", item.idEpp},
                                {"nombre", item.nombre},
                                {"detalle", EPPCatalogo::Detalle(item, u"por solicitud"_qs, false)},
                                {"elegido", item.elegido}});
    eppRows = rows;
}

void EPPNuevaSolicitud::LimpiarTodo()
{
    // Ends the current choice of EPPs, its lines and the review, and goes back to step 1.
    // `ShowCatalogue` runs last so that the rows published match the emptied `eppList`. The rows
    // of step 2 are not cleared here; `SetEPPS` rebuilds them on the next visit.
    eppList.clear();
    catalogoListo = false;
    if (m_host)
        m_host->RequestStarted();
    todosEppSeleccionados = false;
    siguientePaso = false;
    idsEPP.clear();
    plantillaAplicada = QString();
    panelTemplates = false;
    SiguientePaso(1);
    newEPPEnviar.listado_epp.clear();
    reviewRows = QVariantList();
    ShowCatalogue();
}

// A toggle: the same id chosen twice ends unchosen. It keeps three things in step: the item's
// mark, the text id in `idsEPP`, and a line in `newEPPEnviar` keyed by the numeric id.
void EPPNuevaSolicitud::SeleccionarNewEPPS(const QString& idEpp)
{
    for (EPPSelect& item : eppList) {
        if (item.idEpp != idEpp)
            continue;
        if (item.elegido) {
            todosEppSeleccionados = false;
            item.Colorear(false);
            idsEPP.removeAll(idEpp);
            // The line goes with any size and quantity entered in step 2, so choosing the EPP
            // again starts from an empty line.
            newEPPEnviar.listado_epp.removeIf([&](const ListadoEPPFSend& line) { return line.id_epp == item.id; });
            continue;
        }
        item.Colorear(true);
        if (idsEPP.contains(idEpp))
            continue;
        idsEPP.append(idEpp);
        const bool present = std::ranges::any_of(newEPPEnviar.listado_epp,
                                                 [&](const ListadoEPPFSend& line) { return line.id_epp == item.id; });
        // The new line carries only its id. Name, size and quantity arrive when the row of step 2
        // reports to `RevisarEPPS`.
        if (!present) {
            ListadoEPPFSend line;
            line.id_epp = item.id;
            newEPPEnviar.listado_epp.append(line);
        }
        // Choosing the third of three EPPs by hand therefore sets the "all" mark just as the
        // button for all does.
        todosEppSeleccionados = idsEPP.size() == eppList.size();
    }
    siguientePaso = !idsEPP.isEmpty();
    ShowCatalogue();
}

// The flag decides the direction, not the marks of the single items. With one of three chosen, the
// flag is false, so all three become chosen, and the lines are built anew, without earlier
// quantities.
void EPPNuevaSolicitud::SeleccionarTodosLosEPPS()
{
    if (!*todosEppSeleccionados) {
        idsEPP.clear();
        if (eppList.isEmpty())
            return;
        todosEppSeleccionados = true;
        siguientePaso = true;
        newEPPEnviar.listado_epp.clear();
        for (EPPSelect& item : eppList) {
            item.Colorear(true);
            idsEPP.append(item.idEpp);
            ListadoEPPFSend line;
            line.id_epp = item.id;
            line.name_epp = item.nombre;
            line.name_talla = QStringLiteral("");
            newEPPEnviar.listado_epp.append(line);
        }
    } else if (!eppList.isEmpty()) {
        todosEppSeleccionados = false;
        for (EPPSelect& item : eppList)
            item.Colorear(false);
        siguientePaso = false;
        idsEPP.clear();
        newEPPEnviar.listado_epp.clear();
    }
    ShowCatalogue();
}

Routine EPPNuevaSolicitud::GetTemplatesEPP(int idTemp)
{
    const QString url = QStringLiteral("%1?id_template=%2&id_area=%3")
                            .arg(PhpManager::GetEPPJefeWebService(15))
                            .arg(idTemp)
                            .arg(ProfileManager::GetIDAreaEpp());
    const Reply reply = co_await Http::Get(url);
    Log::Reply(lcEppSolicitud, u"Epps Templates: ", reply.body);
    const auto read = reply.failed() ? std::nullopt : Json::Read<EppsTemplates>(reply.body);
    if (!read) {
        // The choices stay as they were and no template is marked.
        if (m_host)
            m_host->Warn(QStringLiteral("No pudimos cargar la plantilla. Inténtalo nuevamente."));
        co_return;
    }
    EPPManager* manager = m_host ? m_host->Store() : nullptr;
    if (manager)
        manager->eppTemplatesData = *read;

    // Everything is unmarked first because `SeleccionarNewEPPS` is a toggle: an item still marked
    // would be switched off by the template instead of on.
    for (EPPSelect& item : eppList)
        item.Colorear(false);
    eppListSelect.clear();
    cantidadRows = QVariantList();
    idsEPP.clear();
    newEPPEnviar.listado_epp.clear();
    todosEppSeleccionados = false;
    siguientePaso = false;
    // An EPP of the template that is not in this area's catalogue finds no item and is passed
    // over, so the template may apply only in part.
    for (const EPPTemplate& epp : read->epps) {
        const QString id = QString::number(epp.id_epp);
        for (const EPPSelect& item : eppList)
            if (item.idEpp == id) {
                SeleccionarNewEPPS(id);
                break;
            }
    }
    plantillaSelected = true;
    QString nombre;
    if (manager)
        for (const Template& t : manager->templatesData.templates)
            if (t.id_template == idTemp)
                nombre = t.nombre_template;
    // Stays empty when there is no manager or when its template list lacks this id.
    plantillaAplicada = nombre;
    ShowCatalogue();
}

void EPPNuevaSolicitud::TemplateSelected(bool open)
{
    if (open)
        panelTemplates = false;
}

// Steps.

void EPPNuevaSolicitud::SiguientePaso(int step)
{
    // Moves between the steps without checking that anything is chosen; `siguientePaso` and
    // `eppsSelected` hold that answer for the view. An unknown step changes nothing.
    switch (step) {
    case 1:
        qCDebug(lcEppSolicitud) << "Seleccion de epps";
        paso = 1;
        break;
    case 2:
        qCDebug(lcEppSolicitud) << "Seleccion de cantidad";
        if (m_host)
            m_host->CheckEPP({ProfileManager::GetID()}, idsEPP, false);
        paso = 2;
        // The quantity rows are rebuilt on each entry to step 2 from the choices, `stock` and the
        // lines. The review is emptied because it is made from lines that may now change.
        SetEPPS();
        reviewRows = QVariantList();
        break;
    case 3:
        qCDebug(lcEppSolicitud) << "Verificar informacion";
        paso = 3;
        VerEPPSeleccionados();
        break;
    default:
        break;
    }
}

eppCantidadSeleccionadaNuevaSolicitud EPPNuevaSolicitud::MakeRow()
{
    // The callback holds a bare `this`. That works because the rows are kept in `eppListSelect`, a
    // member of the same object.
    return eppCantidadSeleccionadaNuevaSolicitud(
        [this](int id, int cantidad, int talla, const QString& nameEpp, const QString& nameTalla,
               const QList<StockEPPSTmp>& st) { RevisarEPPS(id, cantidad, talla, nameEpp, nameTalla, st); });
}

void EPPNuevaSolicitud::SetEPPS()
{
    qCDebug(lcEppSolicitud) << "setting epps";
    eppListSelect.clear();
    for (const QString& id : std::as_const(idsEPP)) {
        const auto item = std::ranges::find_if(eppList, [&](const EPPSelect& e) { return e.idEpp == id; });
        if (item == eppList.end())
            continue;
        // The row gets its own copy of the tallies; changes return to `stock` only through
        // `RevisarEPPS`.
        QList<StockEPPSTmp> rowStock;
        for (const EPPStock& entry : std::as_const(stock))
            if (entry.idEPP == item->id) {
                for (const StockEPPS& tally : entry.eppStock) {
                    StockEPPSTmp copy;
                    copy.idTalla = tally.idTalla;
                    copy.stock = tally.stock;
                    rowStock.append(copy);
                }
                break;
            }
        eppListSelect.append(MakeRow());
        // `SetData` must work on the stored row, not on a temporary. The reference holds until the
        // next append, which comes in the next round of the loop.
        eppCantidadSeleccionadaNuevaSolicitud& row = eppListSelect.last();
        if (!item->tallas.isEmpty()) {
            qCDebug(lcEppSolicitud) << "stock para el epp " << rowStock.size();
            // 0 stands for no preselection. A profile size is used only if the catalogue still
            // offers it for this EPP: a profile of 42 with sizes 40 and 41 leaves 0.
            int preselected = 0;
            for (const EPPsByUser& profile : std::as_const(listaTallas.epp))
                if (profile.id_epp == item->id) {
                    const int size = profile.sizes_user.id_size;
                    if (std::ranges::any_of(item->tallas,
                                            [size](const TallasDisponibles& t) { return t.id_talla == size; })) {
                        qCDebug(lcEppSolicitud) << "talla id user " << size;
                        preselected = size;
                    } else if (size != 0) {
                        qCDebug(lcEppSolicitud) << "no hay talla seleccionada";
                    }
                    break;
                }
            qCDebug(lcEppSolicitud) << "epp encontrado " << id;
            // The request's lines are passed too, and they still hold what an earlier visit to
            // step 2 wrote.
            row.SetData(*item, preselected, rowStock, newEPPEnviar.listado_epp);
        } else {
            qCDebug(lcEppSolicitud) << "epp encontrado " << id;
            row.SetData(*item, rowStock, newEPPEnviar.listado_epp);
        }
    }
    ShowCantidades();
}

void EPPNuevaSolicitud::ShowCantidades()
{
    QVariantList rows;
    // Rows are published in the order of `eppListSelect`, because QML sends back the row's
    // position and `Row` uses it as an index.
    for (const eppCantidadSeleccionadaNuevaSolicitud& row : std::as_const(eppListSelect))
        rows.append(QVariantMap{
            {"nombre", row.datos.nombre},
            {"conTalla", row.hasSizes()},
            {"talla", row.nombreTallas},
            {"cantidad", row.indexCantidadSelect},
            {"sube", row.canIncrease()},
            {"baja", row.canDecrease()},
            {"tallaSiguiente", row.canNextTalla()},
            {"tallaAnterior", row.canPreviousTalla()},
            {"resto", row.textoCantidadMax()},
            {"agotado", row.cantidadMaxima <= 0},
        });
    cantidadRows = rows;
}

// Shared path of the four step buttons: checks the index, applies the given member function to
// that row, and publishes again, since one step can also change which buttons are enabled.
void EPPNuevaSolicitud::Row(int row, void (eppCantidadSeleccionadaNuevaSolicitud::*step)())
{
    if (row < 0 || row >= eppListSelect.size())
        return;
    (eppListSelect[row].*step)();
    ShowCantidades();
}

void EPPNuevaSolicitud::Increase(int row)
{
    Row(row, &eppCantidadSeleccionadaNuevaSolicitud::Increase);
}

void EPPNuevaSolicitud::Decrease(int row)
{
    Row(row, &eppCantidadSeleccionadaNuevaSolicitud::Decrease);
}

void EPPNuevaSolicitud::IncreaseTalla(int row)
{
    Row(row, &eppCantidadSeleccionadaNuevaSolicitud::IncreaseTalla);
}

void EPPNuevaSolicitud::DecreaseTalla(int row)
{
    Row(row, &eppCantidadSeleccionadaNuevaSolicitud::DecreaseTalla);
}

// Takes the full state of one row of step 2. The tallies replace the old ones rather than being
// subtracted, so repeated reports do not add up. If no line exists for the EPP, only the stock
// changes.
void EPPNuevaSolicitud::RevisarEPPS(int idEPP, int cantidad, int talla, const QString& nameEpp,
                                    const QString& nameTalla, const QList<StockEPPSTmp>& st)
{
    for (EPPStock& entry : stock)
        if (entry.idEPP == idEPP) {
            entry.eppStock.clear();
            for (const StockEPPSTmp& s : st) {
                StockEPPS copy;
                copy.idTalla = s.idTalla;
                copy.stock = s.stock;
                entry.eppStock.append(copy);
            }
            break;
        }
    newEPPEnviar.id_usuario = ProfileManager::GetID();
    for (ListadoEPPFSend& line : newEPPEnviar.listado_epp)
        if (line.id_epp == idEPP) {
            qCDebug(lcEppSolicitud) << "el epp ya existe en la data para agregarle informacion";
            line.cantidad_solicitada = cantidad;
            line.id_talla = talla;
            line.name_epp = nameEpp;
            line.name_talla = nameTalla;
            break;
        }
    // One line above zero is enough: quantities 0 and 2 give true. The line with 0 stays in the
    // list and appears in the review.
    eppsSelected = std::ranges::any_of(newEPPEnviar.listado_epp,
                                       [](const ListadoEPPFSend& line) { return line.cantidad_solicitada > 0; });
}

void EPPNuevaSolicitud::VerEPPSeleccionados()
{
    QVariantList rows;
    const auto& lines = newEPPEnviar.listado_epp;
    for (int i = 0; i < lines.size(); ++i)
        rows.append(SetearInfoNew(lines[i], i + 1 == lines.size()));
    reviewRows = rows;
}

// `callBack` is called without a test and so must be set. Being taken by value, it lives in the
// coroutine while the reply is awaited.
Routine EPPNuevaSolicitud::EnviarSolicitud(Outcome callBack)
{
    const Form form{{"mis_epp", Json::Write(newEPPEnviar)}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPWebService(4), form.encoded());
    if (!reply.ok()) {
        qCDebug(lcEppSolicitud).noquote() << reply.errorText;
        callBack(false, std::nullopt);
        co_return;
    }
    Log::Reply(lcEppSolicitud, u"envio ", reply.body);
    // An unreadable reply is a failed send.
    const auto read = Json::Read<ServerReader>(reply.body);
    // The server can refuse inside a successful reply, with the text "404" in `err`. Any other
    // `err` is passed on as accepted, together with the reply for the caller to read.
    if (!read || read->err == u"404") {
        callBack(false, std::nullopt);
        co_return;
    }
    callBack(true, read);
}
