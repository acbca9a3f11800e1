/*
 * Runs the marketplace section: LoadJSON requests carry a mode number, and SetJSON uses it to
 * route each reply to the catalogue, the detail or the user's publications. Orders, deletions and
 * purchases go through coroutines instead, which find their row again by id once the reply is in.
 * Panels move by tweens, with flags that refuse a new move until the running one ends. The section
 * also hosts the publish and edit forms, which call back for warnings, panels and the photo
 * chooser, and it lends the seller chat its indicator and pushes.
 */
#include "social/market/BazarManager.h"

#include "core/data/DateValues.h"
#include "core/download/PictureDownload.h"
#include "core/net/PhpManager.h"
#include "core/photo/PhotoManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "social/market/BazarReglas.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcBazar, "bazar")

namespace {
/// The shopping trolley that starts every marketplace push title, and its blank.
const QString trolley = QString::fromUtf8("\xF0\x9F\x9B\x92 ");
} // namespace

BazarManager::BazarManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

BazarManager::~BazarManager() = default;

void BazarManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void BazarManager::OnActivated()
{
    // The pop-up is looked up again at each activation until it is found; without it nothing can
    // be bought, because the purchase methods return early.
    if (!buyWarning)
        buyWarning = BazarBuyWarningPanel::instance.data();
    SectionBase::OnActivated();
    // Each connection is kept so that OnDeactivated can undo it. Left in place, they would double
    // at the next activation, and one press of the keyboard's done key would call SendChat twice.
    m_bindings << connect(this, &SectionBase::OnCheckProfileExistence, this, [this] {
        direct.SetUser(ProfileManager::GetID());
        mainChat.InitChat(ProfileManager::GetID());
        LoadProductos();
    });
    m_bindings << connect(&mainChat, &ChatPane::OnDoneWithKeyboard, this, &BazarManager::SendChat);
    if (buyWarning)
        m_bindings << connect(buyWarning, &BazarBuyWarningPanel::OnConfirmBuy, this, [this] { SetCompra(); });
}

void BazarManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    for (const QMetaObject::Connection& binding : std::as_const(m_bindings))
        disconnect(binding);
    m_bindings.clear();
}

// Puts every panel back at its resting place, one baseOffsetX to the side, before the profile
// check starts. No catalogue is requested here: that happens in the OnCheckProfileExistence
// handler, once the user's ID can be given to the chat.
void BazarManager::OnStarted()
{
    SectionBase::OnStarted();
    currentMode = 0;
    catalogoX = 0;
    misArticulosX = baseOffsetX;
    misArticulosShown = false;
    addStatusX = baseOffsetX;
    addStatusShown = false;
    detalleX = baseOffsetX;
    detalleAlpha = 0;
    direct.baseOffsetX = baseOffsetX;
    direct.panelChat.Init(baseOffsetX);
    ChangeCategoria(0);
    CheckIfProfilesExists();
}

void BazarManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}

void BazarManager::Warn(const QString& text)
{
    // With no warning panel alive the text is dropped silently.
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(text, true, false, false);
}

void BazarManager::ShowLoading(bool on)
{
    if (loading)
        loading->EnableLoading(on);
}

// The half-second tween behind the tabs and side panels. Callers use done to release their "busy"
// flag, so a slide started without it must have a partner that does so.
QPointer<Tween> BazarManager::Slide(double from, double to, Curve curve, std::function<void(double)> apply,
                                    std::function<void()> done)
{
    return Tween::Run(this, from, to, 0.5s, curve, std::move(apply), std::move(done));
}

// The catalogue.

void BazarManager::LoadProductos()
{
    // Taken afresh with each catalogue load; the detail compares the seller with it and the
    // purchase is sent under it.
    currentUserID = ProfileManager::GetID();
    LoadJSON(PhpManager::GetBazarService(0), 0);
}

// The mode is the number given to LoadJSON: 0 the whole catalogue, 1 a search, 2 a detail, 3 the
// user's publications. A reply that can't be read goes to ErrorJSONid and leaves the data held so
// far as it was.
void BazarManager::SetJSON(const QString& json, int mode)
{
    if (IsClosing())
        return;
    switch (mode) {
    case 0:
    case 1: {
        const std::optional<BazarObject::BazarListData> data = Json::Read<BazarObject::BazarListData>(json);
        if (!data) {
            ErrorJSONid(mode);
            return;
        }
        bazarListData = *data;
        SetData(bazarListData);
        // Only the first full catalogue brings the section in. Later lists, searches included, go
        // back to category 0: a user filtering by category 3 who buys something sees all
        // categories after the reload.
        if (mode == 0 && !*hasBeenInit) {
            MoveMainRectAtStart();
            hasBeenInit = true;
        } else {
            ChangeCategoria(0);
        }
        break;
    }
    case 2: {
        const std::optional<BazarObject::BazarDetalleData> data = Json::Read<BazarObject::BazarDetalleData>(json);
        // The product is required, not only a readable reply, because it is dereferenced just
        // below.
        if (!data || !data->producto) {
            ErrorJSONid(mode);
            return;
        }
        bazarDetalleData = *data;
        SetDetallePanelData(*data->producto);
        break;
    }
    case 3: {
        const std::optional<BazarObject::BazarStatusData> data = Json::Read<BazarObject::BazarStatusData>(json);
        if (!data) {
            ErrorJSONid(mode);
            return;
        }
        SetStatusData(*data);
        break;
    }
    default:
        qCWarning(lcBazar) << "Wrong Mode ERROR!";
        break;
    }
}

void BazarManager::ErrorJSONid(int mode)
{
    SectionBase::ErrorJSONid(mode);
    // Before hasInit is set, the failure is left to the base class alone, with no marketplace
    // warning.
    if (!*hasInit)
        return;
    ShowLoading(false);
    Warn(problemText);
}

void BazarManager::SetData(const BazarObject::BazarListData& data)
{
    for (int i = 0; i < bazarListData.productos.size(); ++i)
        bazarListData.productos[i].index = i;
    Q_UNUSED(data)
    ChangeCategoria(*tipo);
}

// Filters the list already in memory, without a request. The index given to each shown item is its
// place in the full list, not in the filtered one: with categories 1, 2, 2 and k = 2, the shown
// positions 0 and 1 carry the indexes 1 and 2.
void BazarManager::ChangeCategoria(int k)
{
    tipo = k;
    // A number outside the table keeps the previous caption, while the filter still applies and
    // may show nothing.
    if (k >= 0 && k < BazarReglas::categorias.size())
        categoriaText = BazarReglas::Categoria(k);
    QList<BazarObject::BazarListItem> shown;
    for (int i = 0; i < bazarListData.productos.size(); ++i) {
        BazarObject::BazarListItem item = bazarListData.productos[i];
        item.index = i;
        if (k == 0 || item.categoria == k)
            shown.append(item);
    }
    catalogo.SetData(shown);
}

void BazarManager::ResetProductos(bool reload)
{
    catalogo.Clear();
    // The full list goes too, so choosing a category before the next reply shows an empty
    // catalogue and not the old articles.
    bazarListData = {};
    if (reload)
        LoadProductos();
}

void BazarManager::ChangeMode(int m)
{
    // A tap during a slide is dropped, not queued, and so is one on the current tab.
    if (*isChangingMode || m == *currentMode || (m != 0 && m != 1))
        return;
    isChangingMode = true;
    currentMode = m;
    if (m == 1) {
        // My articles become visible before sliding in and are hidden only after sliding out, so
        // the tab can be seen during both moves. Both slides last equally long, so the one with
        // the callback can release the flag for the pair.
        misArticulosShown = true;
        Slide(*misArticulosX, 0, Curve::OutSine, [this](double x) { misArticulosX = x; });
        Slide(
            *catalogoX, -baseOffsetX, Curve::OutSine, [this](double x) { catalogoX = x; },
            [this] { isChangingMode = false; });
    } else {
        Slide(*catalogoX, 0, Curve::OutSine, [this](double x) { catalogoX = x; });
        Slide(
            *misArticulosX, baseOffsetX, Curve::OutSine, [this](double x) { misArticulosX = x; },
            [this] {
                misArticulosShown = false;
                isChangingMode = false;
            });
    }
}

void BazarManager::SearchProduct()
{
    if (cancelSearch) {
        cancelSearch = false;
        return;
    }
    // The text goes as typed: only an empty field sends nothing.
    const QString text = *searchText;
    if (text.isEmpty())
        return;
    searchClearEnabled = true;
    // The list is emptied without a reload, since the search reply fills it. The query asks for
    // category 0, so the chosen filter does not narrow the search.
    ResetProductos(false);
    const QString url = PhpManager::GetBazarService(7) + QStringLiteral("?id_categoria=") + PhpManager::QueryValue(0)
        + QStringLiteral("&nombre=") + PhpManager::QueryValue(text);
    LoadJSON(url, 1);
}

void BazarManager::ClearSearch()
{
    // Only a search that the emptying of the field itself raises is skipped, never the user's next one.
    cancelSearch = true;
    searchText = QString();
    cancelSearch = false;
    searchClearEnabled = false;
    // The search had replaced the full list, so the catalogue has to be fetched again and can't be
    // restored from memory.
    ResetProductos(true);
}

// The detail.

void BazarManager::Seleccionar(int position)
{
    // The position counts cells of the filtered list, so it is looked up in catalogo and not in
    // bazarListData.
    if (!catalogo.Has(position) || *isOpeningProduct || *isProductSelected)
        return;
    const BazarObject::BazarListItem& item = catalogo.At(position);
    LoadProductoDetalle(item.id, item.nombre, BazarReglas::PlainPrice(item.valor));
}

void BazarManager::LoadProductoDetalle(int id, const QString& nombre, const QString& precio)
{
    ShowLoading(true);
    // Title and price come from the tapped row and are set before the request; the detail reply
    // supplies the other texts. productoID is also what a purchase will be sent for.
    tituloText = nombre;
    precioText = precio;
    productoID = id;
    LoadJSON(PhpManager::GetBazarService(1) + QStringLiteral("?id_producto=") + PhpManager::QueryValue(id), 2);
}

void BazarManager::SetDetallePanelData(const BazarObject::DetalleBase& detalle)
{
    // Each detail gets a new number, and the coroutines started for it carry that number along. A
    // seller photo requested under 4 that arrives when 5 is current is discarded.
    const int generation = ++m_detailGeneration;
    carrusel.Clear();
    m_sellerTex = QImage();
    const BazarObject::BazarContacto& seller = detalle.contacto;
    nombreVendedorText = BazarReglas::SellerName(seller);
    compraCount = 1;
    compraMax = detalle.cantidad_disponible;
    // Commas in the row's price become dots, so 12,500 is shown as 12.500.
    precioText = QString(*precioText).replace(u',', u'.');
    fonoVendedorText = seller.telefono_usuario;
    emailVendedorText = seller.correo_usuario;
    descripcionText = detalle.descripcion;
    sociedadVendedorText = seller.sociedad;
    lugarVendedorText = seller.nombre_lugar_trabajo;
    categoriaDetalle = BazarReglas::Categoria(detalle.categoria);
    // False on the user's own article, which also stops SetConfirmCompra.
    canBuy = seller.id != currentUserID;
    sellerPhotoUrl = BazarReglas::Address(seller.img_perfil_usuarioimg);
    OpenDetailNextFrame(generation);
    if (!sellerPhotoUrl->isEmpty())
        LoadSellerPhoto(*sellerPhotoUrl, generation);
    QStringList urls;
    for (const BazarObject::DetallePic& pic : detalle.imagenes)
        urls << BazarReglas::Address(pic.url);
    carrusel.Load(urls);
    ShowLoading(false);
}

Routine BazarManager::OpenDetailNextFrame(int generation)
{
    // The description is measured again before the panel slides in.
    co_await NextFrame();
    if (generation == m_detailGeneration)
        ShowDescription(true);
}

// The address is taken by value: the coroutine still needs it after the caller has returned, when
// a reference could dangle.
Routine BazarManager::LoadSellerPhoto(QString url, int generation)
{
    const PictureDownload::PictureReply picture = co_await PictureDownload::Get(url, QSize(256, 256));
    if (generation == m_detailGeneration)
        m_sellerTex = picture.image;
}

void BazarManager::ShowDescription(bool tog)
{
    // A request is ignored while the panel moves or when it already is in the wanted state, so
    // callers may ask to close a detail that is closed.
    if (*isOpeningProduct || tog == *isProductSelected)
        return;
    isOpeningProduct = true;
    isProductSelected = tog;
    if (tog) {
        detalleAlpha = 1;
        Slide(
            *detalleX, 0, Curve::OutSine, [this](double x) { detalleX = x; }, [this] { isOpeningProduct = false; });
        return;
    }
    // The seller chat lives in the detail: one still opening is forgotten, one open closes.
    direct.Leave();
    direct.EnablePanelChat(false);
    // The alpha drops to 0 only after the panel has left, otherwise it would vanish at the start
    // of the slide.
    Slide(
        *detalleX, baseOffsetX, Curve::OutSine, [this](double x) { detalleX = x; },
        [this] {
            isOpeningProduct = false;
            detalleAlpha = 0;
        });
}

void BazarManager::AddCompraCount(int add)
{
    compraCount = BazarReglas::StepQuantity(*compraCount, add, *compraMax);
}

// Buying and the seller chat.

void BazarManager::SetConfirmCompra()
{
    if (!*isProductSelected || !*canBuy || !buyWarning)
        return;
    buyWarning->SetWarning(QStringLiteral("¿Estás seguro que deseas\ncomprar este producto?"), false, true, false);
}

void BazarManager::SetCompra()
{
    // The conditions are checked again because the confirmation comes later than the question.
    // isLoading turns away a second confirmation while the first order is being sent.
    if (!buyWarning || *buyWarning->isLoading || !*isProductSelected || !bazarDetalleData.producto)
        return;
    buyWarning->SetLoading();
    // The seller and the article are those of this order, whatever opens before the reply.
    SendCompra(productoID, currentUserID, *compraCount, bazarDetalleData.producto->contacto.token, *tituloText);
}

// Everything the order needs is passed by value, as the members may describe another article by
// the time the server answers.
Routine BazarManager::SendCompra(int producto, int usuario, int cantidad, QString token, QString articulo)
{
    const Form form{{"id_producto", producto}, {"id_usuario", usuario}, {"cantidad", cantidad}};
    const QByteArray body = form.encoded();
    const Reply reply = co_await Http::Post(PhpManager::GetBazarService(2), body);
    Log::Reply(lcBazar, u"BUY: ", reply.body);
    // A delivered reply is not enough: the text must contain "true" for the purchase to count.
    // Otherwise the pop-up ends with the problem text, and neither the push nor the reload
    // happens.
    if (reply.failed() || !reply.text().contains(QStringLiteral("true"))) {
        // Checked again after the wait, because the QPointer turns null if the pop-up was
        // destroyed meanwhile.
        if (buyWarning)
            buyWarning->EndLoading(problemText);
        co_return;
    }
    if (buyWarning)
        buyWarning->EndLoading(
            QStringLiteral("<b>¡Felicidades!</b>\nEl vendedor se pondrá en contacto para finalizar la compra"));
    // Only the detail of the article bought is closed; one opened while the order was on its way
    // stays.
    if (productoID == producto)
        ShowDescription(false);
    ResetProductos(true);
    ItemPush(token, trolley + ProfileManager::GetShortName(), QStringLiteral("Te ha comprado el artículo ") + articulo);
}

void BazarManager::OpenChat()
{
    if (!*isProductSelected || !bazarDetalleData.producto)
        return;
    const BazarObject::BazarContacto& seller = bazarDetalleData.producto->contacto;
    // The user's own article opens no chat, as it would be one with oneself.
    if (seller.id == currentUserID)
        return;
    CheckIfChatExists(seller.id, *nombreVendedorText, *sellerPhotoUrl, seller.token);
}

void BazarManager::CheckIfChatExists(int idUser, const QString& nombre, const QString& picUrl, const QString& token)
{
    qCDebug(lcBazar).noquote()
        << QStringLiteral("ID Remitente: %1\nID Destinatario: %2").arg(currentUserID).arg(idUser);
    // The user is set before the conversation is looked up, so the lookup runs for the current
    // one.
    direct.SetUser(currentUserID);
    direct.CheckIfChatExists(idUser, nombre, picUrl, token);
}

void BazarManager::SendChat()
{
    direct.SendChat();
}

void BazarManager::SellerChatHost::ShowLoading(bool on)
{
    // The seller chat opens without the indicator; a failure still puts it away.
    if (!on)
        m_section->ShowLoading(false);
}

void BazarManager::SellerChatHost::Warn(const QString& text)
{
    m_section->Warn(text);
}

void BazarManager::SellerChatHost::SeenMarked()
{
    if (m_section->mainInstance)
        m_section->mainInstance->ReloadModuloVisto();
}

void BazarManager::SellerChatHost::Push(const QString& token, const QString& text)
{
    m_section->PushMsg(token, ProfileManager::GetShortName(), text, moduleId);
}

void BazarManager::SellerChatHost::LoadFailed()
{
    m_section->ShowLoading(false);
    m_section->Warn(problemText);
}

void BazarManager::SellerChatHost::PollFailed()
{
    // Unlike LoadFailed, this leaves the indicator alone, which may belong to another request.
    m_section->Warn(problemText);
}

void BazarManager::ItemPush(const QString& token, const QString& title, const QString& text)
{
    PushMsg(token, title, text, moduleId);
}

// The publish/status, edit and photo-source panels.

void BazarManager::ShowPanelPublicacion(int which)
{
    // The publish form opens at once and is emptied. For the publications only the request goes
    // out here; SetStatusData opens the panel when there are rows to show.
    if (which == 0) {
        addStatusContent = 0;
        EnableAddStatus(true);
        bazarPublish.ResetValues();
    } else if (which == 1) {
        LoadStatusData();
    }
}

void BazarManager::EnableAddStatus(bool tog)
{
    if (*isOpeningAddStatus || tog == *isAddStatusPanel)
        return;
    isOpeningAddStatus = true;
    isAddStatusPanel = tog;
    if (tog) {
        addStatusShown = true;
        Slide(
            *addStatusX, 0, Curve::OutSine, [this](double x) { addStatusX = x; },
            [this] { isOpeningAddStatus = false; });
        return;
    }
    Slide(
        *addStatusX, baseOffsetX, Curve::InSine, [this](double x) { addStatusX = x; },
        [this] {
            // The content is hidden after the slide, so it stays visible on its way out.
            addStatusShown = false;
            isOpeningAddStatus = false;
        });
}

void BazarManager::EnableEditPanel(bool tog)
{
    if (tog == *isEditPanel)
        return;
    isEditPanel = tog;
    if (tog) {
        // Opening grows from 0, while closing starts from the current scale and alpha, so a panel
        // closed halfway through its opening does not jump to full size first.
        editScale = 0;
        Tween::Run(this, 0, 1, 0.5s, Curve::OutSine, [this](double s) { editScale = s; });
        Tween::Run(this, *editAlpha, 1, 0.5s, Curve::OutSine, [this](double a) { editAlpha = a; });
        return;
    }
    bazarEdit.Forget();
    Tween::Run(this, *editScale, 0, 0.5s, Curve::OutSine, [this](double s) { editScale = s; });
    Tween::Run(this, *editAlpha, 0, 0.5s, Curve::OutSine, [this](double a) { editAlpha = a; });
}

// Opens or closes the photo chooser for one slot. The slot matters only when opening: closing
// leaves currentPhoto as it was, so callers pass nullptr.
void BazarManager::EnablePhoto(bool tog, PhotoItem* slot)
{
    if (*isPhotoEditAnimating || tog == *isPhotoEdit)
        return;
    isPhotoEditAnimating = true;
    isPhotoEdit = tog;
    const auto settle = [this] { isPhotoEditAnimating = false; };
    if (tog) {
        currentPhoto = slot;
        photoContentY = -482.4;
        photoAlpha = 0;
        photoShown = true;
        Tween::Run(this, 0, 1, 0.25s, Curve::OutSine, [this](double a) { photoAlpha = a; });
        Tween::Run(
            this, -482.4, 128, 0.25s, Curve::OutSine, [this](double y) { photoContentY = y; }, settle);
        return;
    }
    Tween::Run(this, *photoAlpha, 0, 0.25s, Curve::OutSine, [this](double a) { photoAlpha = a; });
    Tween::Run(
        this, *photoContentY, -482.4, 0.25s, Curve::OutSine, [this](double y) { photoContentY = y; },
        [this] {
            photoShown = false;
            isPhotoEditAnimating = false;
        });
}

void BazarManager::SetPhotoMode(int m)
{
    qCDebug(lcBazar) << "SetPhotoMode: " << m;
    PhotoManager* picker = PhotoManager::instance.data();
    // The picker gets the slot before the chooser closes; 1 is the gallery and 0 the camera. Any
    // other value only closes the panel.
    if (picker && currentPhoto) {
        if (m == 1)
            picker->TakePhotoGallery(currentPhoto);
        else if (m == 0)
            picker->TakePhotoCam(currentPhoto);
    }
    // EnablePhoto refuses calls while it animates, so a quick tap has its close put off. The
    // opening takes 0.25s: a tap at 0.1s closes at about 0.36s, when the flag is free again.
    if (*isPhotoEditAnimating)
        Clock::After(0.26s, this, [this] { EnablePhoto(false, nullptr); });
    else
        EnablePhoto(false, nullptr);
}

// My publications.

void BazarManager::LoadStatusData()
{
    addStatusContent = 1;
    ShowLoading(true);
    LoadJSON(PhpManager::GetBazarService(6) + QStringLiteral("?id_usuario=")
                 + PhpManager::QueryValue(ProfileManager::GetID()),
             3);
}

void BazarManager::SetStatusData(const BazarObject::BazarStatusData& data)
{
    statusList.Clear();
    bazarStatusData = data;
    // With nothing published the user gets a warning and the method returns before the panel would
    // be opened.
    if (data.estado.isEmpty()) {
        ShowLoading(false);
        Warn(QStringLiteral("Aún no has publicado productos"));
        return;
    }
    QList<BazarStatusList::Row> rows;
    for (const BazarObject::BazarStatus& status : data.estado) {
        BazarStatusList::Row row;
        row.data = status;
        row.finalValue = BazarReglas::PlainPrice(status.valor);
        // A date that can't be read leaves the row's date text at its default; the row is still
        // listed.
        if (const std::optional<QDateTime> when = DateValues::ConvertFechaJSON(status.fecha))
            row.fecha = DateValues::GetFechaComplete(when->date().day(), when->date().month(), when->date().year());
        rows.append(row);
    }
    statusList.Set(rows);
    // Orders are requested only after the rows are set, because GetOrders writes its buyers into
    // the row it finds by id. Articles without orders cost no request.
    for (const BazarObject::BazarStatus& status : data.estado)
        if (status.pedidos >= 1)
            GetOrders(status.id);
    ShowLoading(false);
    EnableAddStatus(true);
}

Routine BazarManager::GetOrders(int id)
{
    const QString url = PhpManager::GetBazarService(10) + QStringLiteral("?id_producto=") + PhpManager::QueryValue(id);
    qCDebug(lcBazar).noquote() << url;
    const Reply reply = co_await Http::Get(url);
    Log::Reply(lcBazar, u"Orders: ", reply.body);
    const std::optional<BazarObject::BazarStatusOrderData> data =
        reply.failed() ? std::nullopt : Json::Read<BazarObject::BazarStatusOrderData>(reply.body);
    // A failed or unreadable reply is passed over without a warning, and the row keeps the buyers
    // it had.
    if (!data)
        co_return;
    statusList.Edit(id, [&data](BazarStatusList::Row& row) {
        // Cleared first, so loading the same orders again replaces the buyers and does not add
        // them twice.
        row.compradores.clear();
        for (const BazarObject::BazarStatusOrder& order : data->pedidos) {
            BazarStatusList::Comprador c;
            c.data = order;
            // A working copy of the server's state: the user's answer changes this one and can be
            // taken back if the request fails.
            c.estadoCompra = order.id_bazar_pr_estado_fk;
            row.compradores.append(c);
        }
    });
}

void BazarManager::MoveHeight(int id)
{
    // Taps on the title wait for the height's move, which the view runs in 0.5 s.
    statusList.Edit(id, [](BazarStatusList::Row& row) { row.moveOn = false; });
    // The row is looked up by id again when the time is up, since the list may have been rebuilt
    // during the half second.
    Clock::After(0.5s, this, [this, id] { statusList.Edit(id, [](BazarStatusList::Row& row) { row.moveOn = true; }); });
}

void BazarManager::ChangeEnabled(int id)
{
    const int i = statusList.IndexOf(id);
    // An unknown id or a row still moving is ignored, so fast taps can't flip it midway through
    // its move.
    if (i < 0 || !statusList.At(i).moveOn)
        return;
    statusList.Edit(id, [](BazarStatusList::Row& row) { row.isEnabled = !row.isEnabled; });
    MoveHeight(id);
}

void BazarManager::NormalPublication(int id, bool save)
{
    statusList.Edit(id, [](BazarStatusList::Row& row) { row.tipo = BazarStatusList::Normal; });
    // With save the row is also flipped through ChangeEnabled, which does nothing if it is still
    // moving; tipo is back to Normal either way.
    if (save)
        ChangeEnabled(id);
}

void BazarManager::PublicacionVendida(int id)
{
    // Changes the row on this device only; no request is sent.
    statusList.Edit(id, [](BazarStatusList::Row& row) { row.tipo = BazarStatusList::Vendido; });
}

void BazarManager::EliminarPublicacion(int id, bool tog)
{
    statusList.Edit(id, [tog](BazarStatusList::Row& row) { row.confirmDelete = tog; });
}

void BazarManager::KillProducto(int id)
{
    // The row disappears before the server has answered, and DeleteProducto brings it back on
    // failure. If no row was changed, nothing is sent.
    if (!statusList.Edit(id, [](BazarStatusList::Row& row) { row.hidden = true; }))
        return;
    DeleteProducto(id);
}

Routine BazarManager::DeleteProducto(int id)
{
    const Form form{{"id_producto", id}};
    const QByteArray body = form.encoded();
    const Reply reply = co_await Http::Post(PhpManager::GetBazarService(4), body);
    Log::Reply(lcBazar, u"Delete: ", reply.body);
    if (!reply.ok()) {
        // The article is still on sale: its row comes back as it was before the confirmation.
        statusList.Edit(id, [](BazarStatusList::Row& row) {
            row.hidden = false;
            row.confirmDelete = false;
        });
        Warn(warnText);
        co_return;
    }
    ResetProductos(true);
}

void BazarManager::EditRow(int id)
{
    const int i = statusList.IndexOf(id);
    if (i < 0 || statusList.At(i).EditLocked())
        return;
    const BazarStatusList::Row& row = statusList.At(i);
    // The article is handed to the form before the panel opens, with the name and price the row
    // already has.
    bazarEdit.GetArticle(row.data.id, row.data.nombre, row.finalValue);
    EnableEditPanel(true);
}

void BazarManager::SendComprador(int id, int idCompra, bool accept)
{
    const int i = statusList.IndexOf(id);
    if (i < 0)
        return;
    const BazarStatusList::Row& row = statusList.At(i);
    const int k = row.IndexOfOrder(idCompra);
    // Only a pending order, state 1, can be answered. The state changes right below, before the
    // request, so a second tap on either button finds 2 or 3 and stops here.
    if (k < 0 || row.compradores[k].estadoCompra != 1)
        return;
    // Token and title are copied before the row is edited and travel with the request, so the push
    // does not depend on the row still being there.
    const QString token = row.compradores[k].data.token;
    const QString title = trolley + row.data.nombre;
    statusList.Edit(id, [k, accept](BazarStatusList::Row& r) { r.compradores[k].estadoCompra = accept ? 2 : 3; });
    ShowLoading(true);
    ValidarCompra(id, idCompra, accept, token, title);
}

Routine BazarManager::ValidarCompra(int id, int idCompra, bool accept, QString token, QString title)
{
    // The states sent are the ones set in the row: 2 for accepted, 3 for rejected.
    const QString url = PhpManager::GetBazarService(8) + QStringLiteral("?id_compra=")
        + PhpManager::QueryValue(idCompra) + QStringLiteral("&estado=") + PhpManager::QueryValue(accept ? 2 : 3);
    qCDebug(lcBazar).noquote() << url;
    const Reply reply = co_await Http::Get(url);
    Log::Reply(lcBazar, u"ValidarCompra: ", reply.body);
    // Finds the row and the order by their ids at each use. An index kept from before the wait
    // could point at another buyer if the list was loaded again.
    const auto order = [this, id, idCompra](const std::function<void(BazarStatusList::Comprador&)>& change) {
        statusList.Edit(id, [&](BazarStatusList::Row& row) {
            const int k = row.IndexOfOrder(idCompra);
            if (k >= 0)
                change(row.compradores[k]);
        });
    };
    // As with a purchase, the answer must contain "true"; the buyer gets a push only after that.
    if (reply.failed() || !reply.text().contains(QStringLiteral("true"))) {
        // The order is still pending on the server: it waits again with its buttons.
        order([](BazarStatusList::Comprador& c) { c.estadoCompra = 1; });
        Warn(warnText);
        ShowLoading(false);
        co_return;
    }
    if (accept) {
        ItemPush(token, title, QStringLiteral("¡Su compra ha sido aceptada!"));
        ShowLoading(false);
        co_return;
    }
    ItemPush(token, title, QStringLiteral("¡El vendedor ha rechazado su compra!"));
    // A rejected order fades for half a second and is then hidden, with the indicator on until the
    // end. An accepted one stays listed in state 2.
    order([](BazarStatusList::Comprador& c) { c.fading = true; });
    co_await Wait(0.5s);
    order([](BazarStatusList::Comprador& c) { c.hidden = true; });
    ShowLoading(false);
}

// The back key.

void BazarManager::BackButton()
{
    // Works from the topmost layer down and handles one per press, so the order of the checks must
    // follow the way the panels are stacked. While the section is starting the key does nothing.
    if (*isStarting)
        return;
    if (PhotoManager::CloseOnBack())
        return;
    // The buy pop-up answers the key first: a question closes, an order on its way is waited for.
    if (buyWarning && buyWarning->IsActive() && (*buyWarning->confirmShown || *buyWarning->isLoading)) {
        buyWarning->Cancel();
        return;
    }
    // The publish status and the photo source stand over the form: a question or the source closes, a sending or
    // an outcome waits for its own button, whose close then takes the form away.
    if (*bazarPublish.panelActive && *bazarPublish.publishState != -1) {
        if (*bazarPublish.publishState == 0)
            bazarPublish.PublishStatus(-1);
        return;
    }
    if (*isPhotoEdit) {
        ClosePanelPhoto();
        return;
    }
    // With the chat open over the detail, the first press closes the chat and the second the
    // detail.
    if (*isProductSelected) {
        if (*direct.isPanelChat)
            EnablePanelChat(false);
        else
            ShowDescription(false);
        return;
    }
    // No panel is left open at this point, so the key leaves the marketplace.
    if (!*isAddStatusPanel) {
        ExitSection(true, true);
        return;
    }
    // The edit panel is opened from the user's publications, so it closes first and leaves them
    // showing.
    if (*isEditPanel) {
        EnableEditPanel(false);
        return;
    }
    EnableAddStatus(false);
}
