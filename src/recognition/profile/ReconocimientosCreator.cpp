/*
 * Drives a profile's paged list as a Qt list model, together with its card, counter, medals and
 * detail pop-up. An opener clears the old list, fills the card, sets m_persona and asks the
 * service client for data; Refresh then copies the client's held list into rows. As rows are laid
 * out, OnGetItemByIndex fetches their pictures and, at the last row, asks for the next page. Each
 * clearing raises m_generation, and a download started under an older number is discarded when it
 * arrives.
 */
#include "recognition/profile/ReconocimientosCreator.h"

#include "core/download/PictureDownload.h"
#include "core/profile/ProfileManager.h"
#include "engine/Clock.h"
#include "engine/Tween.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/home/ReconScMain.h"
#include "recognition/wall/MuroManager.h"
#include "recognition/wall/ReconMarkup.h"

#include <QVariantMap>

namespace Reco {

namespace {

// Refresh divides by this to spot a colleague's last page: 10 or 20 rows leave paging open, while
// 13 leave a remainder of 3 and end it.
constexpr int pageSize = 10;
constexpr int pictureSize = 126;
// The order is the position: SetMedallasComite puts medal id 1 on the first name.
const char* const medalNames[] = {"Oro", "Plata", "Bronce"};

} // namespace

ReconocimientosCreator::ReconocimientosCreator(ReconScWebservices* client, QObject* parent)
    : QAbstractListModel(parent)
    , m_client(client)
{
    reconocimientoCreator = this;
    ReconScreens::profile = this;
    ResetMedallasComite();
}

ReconocimientosCreator::~ReconocimientosCreator()
{
    // Another instance may have registered itself since, and its entry must survive this one's
    // end.
    if (ReconScreens::profile == this)
        ReconScreens::profile = nullptr;
}

int ReconocimientosCreator::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

const ItemReconocimiento* ReconocimientosCreator::Row(int index) const
{
    // The pointer leads into m_rows and holds only until the rows next change; an index out of
    // range gives null.
    return index >= 0 && index < m_rows.size() ? &m_rows[index] : nullptr;
}

QVariant ReconocimientosCreator::data(const QModelIndex& index, int role) const
{
    const ItemReconocimiento* row = Row(index.row());
    if (!index.isValid() || !row)
        return {};
    switch (role) {
    case Sentence:
        return Markup::Html(row->textoItemText, 42);
    case Fecha:
        return row->fechaText;
    case Likes:
        return Markup::Html(row->cantidadLikesText, 36);
    case Foto:
        return m_pictures.value(index.row());
    case FotoPresente:
        // False both for a picture that has not arrived and for one that failed, since either
        // reads as a null image.
        return !m_pictures.value(index.row()).isNull();
    case FotoLista:
        // Both buttons wait while the picture is on its way.
        return !m_loading.contains(index.row());
    case Iniciales:
        return Markup::Initials(row->modalidad == 2 ? row->nombre_grupo : row->nombre_reconocido);
    case Grupo:
        return row->modalidad == 2;
    case Enviado:
        return row->tipo == ItemReconocimiento::enviado;
    // Follows the cases DatosOtroUsuario2 can open: on a sent row an individual internal
    // recipient, on a received row a giver with a positive id.
    case VerPerfil:
        return row->tipo == ItemReconocimiento::enviado ? row->modalidad == 1 && row->internal_external == 1
                                                        : row->id_reconocedor_fk > 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> ReconocimientosCreator::roleNames() const
{
    return {{Sentence, "sentence"},   {Fecha, "fecha"},         {Likes, "likes"},
            {Foto, "foto"},           {FotoLista, "fotoLista"}, {FotoPresente, "fotoPresente"},
            {Iniciales, "iniciales"}, {Grupo, "grupo"},         {Enviado, "enviado"},
            {VerPerfil, "verPerfil"}};
}

QString ReconocimientosCreator::CardText(const QString& nombre, const QString& cargo, const QString& lugar)
{
    return nombre + u"\n<font=Text-Medium>"_qs + cargo + u"\n<font=Text-Regular><size=31>"_qs + lugar;
}

void ReconocimientosCreator::SetCard(const QString& nombre, const QString& cargo, const QString& lugar)
{
    nombreText = Markup::Html(CardText(nombre, cargo, lugar), 48);
    usuarioIniciales = Markup::Initials(nombre);
}

void ReconocimientosCreator::ShowLoading()
{
    loadingOnRecibidos = true;
    // Starts from the present opacity, so a fade reversed halfway does not jump.
    Tween::Run(this, *canvasCargandoRecibidos, 1, 0.3s, Curve::OutSine,
               [this](double a) { canvasCargandoRecibidos = a; });
}

void ReconocimientosCreator::HideLoading()
{
    loadingOnRecibidos = false;
    Tween::Run(this, *canvasCargandoRecibidos, 0, 0.5s, Curve::OutSine,
               [this](double a) { canvasCargandoRecibidos = a; });
}

void ReconocimientosCreator::ClearRows()
{
    // Raised before the early return, because a card picture can be on its way even when there are
    // no rows.
    ++m_generation;
    m_pictures.clear();
    m_loading.clear();
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
    Q_EMIT countChanged();
}

void ReconocimientosCreator::Open()
{
    // Comes first in every view opener: ClearRows raises the generation here, so a card download
    // started afterwards carries the new number and is accepted.
    ShowLoading();
    ResetMedallasComite();
    // Nothing of the person or list shown before may stay.
    ClearRows();
    sinRecibidos = false;
    m_pagingEnded = false;
    cargarReconocimientos = false;
}

void ReconocimientosCreator::DatosUsuario()
{
    Open();
    isLider = true;
    SetCard(ProfileManager::GetShortName(), ProfileManager::GetCargo(), ProfileManager::GetLugar());
    usuarioImagen = ProfileManager::GetUserPic();
    usuarioImagenVisible = !usuarioImagen->isNull();
    botonesLider = true;
    grupalObjs = true;
    individualObjs = false;
    // The sent list opens on its internal side, and its further pages are of that kind.
    externo = false;
    btnLider = 0;
    const int own = ReconScWebservices::datosUsuario.id_usuario;
    // Must be set before the reply is handled: Refresh and OnGetItemByIndex compare it with the
    // signed-in user's id to tell an own list from a colleague's.
    m_persona = own;
    if (ReconScMain::scMain)
        ReconScMain::scMain->id_Usuario = own;
    m_client->GetReconEnviados(own, 1);
}

void ReconocimientosCreator::DatosUsuarioRecibidos()
{
    Open();
    isLider = true;
    individualObjs = true;
    grupalObjs = false;
    SetCard(ProfileManager::GetShortName(), ProfileManager::GetCargo(), ProfileManager::GetLugar());
    // One's own picture, not the one of the last colleague shown.
    usuarioImagen = ProfileManager::GetUserPic();
    usuarioImagenVisible = true;
    const int own = ReconScWebservices::datosUsuario.id_usuario;
    m_persona = own;
    m_client->GetReconRecibidos(own);
    m_client->GetMedallas(own);
}

void ReconocimientosCreator::DatosOtroUsuario(int id, const QString& nombre, const QString& cargo, const QString& lugar,
                                              const QImage& foto, const QString& fotoUrl)
{
    // Tested before Open, so a refused id leaves the present list and card as they are.
    if (id <= 0)
        return; // a contractor or a group has no list of its own
    Open();
    isLider = false;
    botonesLider = false;
    individualObjs = true;
    grupalObjs = false;
    SetCard(nombre, cargo, lugar);
    usuarioImagen = foto;
    usuarioImagenVisible = true;
    // Downloads only when the opener had no picture at hand; the card holds a null image until it
    // arrives.
    if (foto.isNull() && !fotoUrl.isEmpty())
        FetchCard(fotoUrl, m_generation);
    m_persona = id;
    if (ReconScMain::scMain)
        ReconScMain::scMain->id_Usuario = id;
    m_client->GetReconRecibidos(id);
    m_client->GetMedallas(id);
}

void ReconocimientosCreator::DatosOtroUsuario2(int index)
{
    const ItemReconocimiento* found = Row(index);
    if (!found)
        return;
    // Copied, not referenced: DatosOtroUsuario clears the rows before it uses its arguments, which
    // would then refer to a destroyed row. The picture is copied for the same reason.
    const ItemReconocimiento row = *found;
    const QImage picture = m_pictures.value(index);
    if (row.tipo == ItemReconocimiento::recibido) {
        // The row's picture shows the recipient or the group, so the giver's is fetched from his
        // own url.
        DatosOtroUsuario(row.id_reconocedor_fk, row.nombre_lider, row.reconocedor.cargo, row.reconocedor.lugar_trabajo,
                         QImage(), row.reconocedor.url_img);
    } else if (row.modalidad == 1 && row.internal_external == 1) {
        DatosOtroUsuario(row.id_reconocido_fk, row.nombre_reconocido, row.nombre_cargo_reconocido,
                         row.nombre_sucursal_reconocido, picture, QString());
    }
}

void ReconocimientosCreator::CallInternalReconocimientos()
{
    // Kept for paging too: OnGetItemByIndex reads it to ask for further pages of the same side, 1
    // for internal and 2 for external.
    externo = false;
    btnLider = 0;
    cargarReconocimientos = false;
    ShowLoading();
    ClearRows();
    m_pagingEnded = false;
    m_client->GetTotalReconocimientos(2, 1);
    m_client->GetReconEnviados(ReconScWebservices::datosUsuario.id_usuario, 1);
}

void ReconocimientosCreator::CallExternalReconocimientos()
{
    externo = true;
    btnLider = 1;
    cargarReconocimientos = false;
    ShowLoading();
    ClearRows();
    // The end reached on the other side says nothing about this one.
    m_pagingEnded = false;
    m_client->GetTotalReconocimientos(2, 2);
    m_client->GetReconEnviados(ReconScWebservices::datosUsuario.id_usuario, 2);
}

void ReconocimientosCreator::ShowSinRecibidos(bool on, const QString& text)
{
    sinRecibidos = on;
    if (on)
        sinRecibidosText = text;
}

void ReconocimientosCreator::ResetValor(int cantidad)
{
    // Stopped first, or two tweens would write the same text in turn.
    if (m_counterTween)
        m_counterTween->Stop();
    // Continues from the number on display: from 7 to 12 it counts up through the whole numbers
    // between, and an empty text starts at 0. Zero is shown as empty again.
    const double start = reconocimientosText->isEmpty() ? 0 : reconocimientosText->toDouble();
    m_counterTween = Tween::Run(this, start, cantidad, 0.5s, Curve::Linear, [this](double v) {
        const int whole = int(v);
        reconocimientosText = whole <= 0 ? QString() : QString::number(whole);
    });
}

void ReconocimientosCreator::Refresh(int count, int tmptipoReco)
{
    tipoReco = tmptipoReco;
    const QList<UsuariosReconocidosInternosExternos>& list =
        m_client->reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos;
    // Never reads past the held list, even when `count` is larger.
    const int shown = std::min(count, int(list.size()));
    const bool propia = tmptipoReco == 0 && m_persona == ReconScWebservices::datosUsuario.id_usuario;
    const QDateTime now = Clock::Now();
    const int before = int(m_rows.size());
    // Rows are adjusted in place instead of reset, so views keep their delegates. Going from 10 to
    // 20 rewrites rows 0 to 9 and inserts 10 to 19; going from 20 to 4 removes rows 4 to 19 first.
    if (shown < before) {
        beginRemoveRows({}, shown, before - 1);
        m_rows.resize(shown);
        endRemoveRows();
    }
    for (int k = 0; k < std::min(shown, before); ++k)
        m_rows[k] = ItemReconocimiento::SetData(list[k], tmptipoReco, propia, now);
    if (shown > before) {
        beginInsertRows({}, before, shown - 1);
        for (int k = before; k < shown; ++k)
            m_rows.append(ItemReconocimiento::SetData(list[k], tmptipoReco, propia, now));
        endInsertRows();
    }
    // With no rewritten rows the last index would be -1, so nothing is announced.
    if (std::min(shown, before) > 0)
        Q_EMIT dataChanged(index(0), index(std::min(shown, before) - 1));
    if (shown != before)
        Q_EMIT countChanged();
    // A colleague's list has no total of its own: a short page is its last.
    if (m_persona != ReconScWebservices::datosUsuario.id_usuario && shown % pageSize != 0)
        m_pagingEnded = true;
    HideLoading();
}

void ReconocimientosCreator::PagingEnded()
{
    m_pagingEnded = true;
    cargarReconocimientos = false;
    HideLoading();
}

// Unlike PagingEnded, this leaves m_pagingEnded alone, so laying out the last row again can repeat
// the request.
void ReconocimientosCreator::ListFailed()
{
    cargarReconocimientos = false;
    HideLoading();
}

void ReconocimientosCreator::OnGetItemByIndex(int index)
{
    const ItemReconocimiento* row = Row(index);
    if (!row)
        return;
    // A stored picture, even the null one of a failed download, or a running download prevents a
    // second fetch.
    if (!row->urlFotoPerfil.isEmpty() && !m_pictures.contains(index) && !m_loading.contains(index)) {
        m_loading.insert(index);
        CargarFoto(index, row->urlFotoPerfil, m_generation);
        // Announces that the row is now loading, which turns FotoLista false.
        Q_EMIT dataChanged(this->index(index), this->index(index));
    }
    const QList<UsuariosReconocidosInternosExternos>& held =
        m_client->reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos;
    const int count = int(held.size());
    const bool own = m_persona == ReconScWebservices::datosUsuario.id_usuario;
    // An own list is complete when it holds as many entries as the service's total; a colleague's
    // relies on m_pagingEnded instead.
    const bool more = own ? count != m_client->recoTotales.reconocimientos : true;
    // Only the last row asks for more: with 20 held, row 19 does and row 18 does not. The test for
    // an empty list also protects the read of its last entry below.
    if (index < count - 1 || *cargarReconocimientos || m_pagingEnded || !more || count == 0)
        return;
    // Set before the request, so that laying out the last row again does not ask for the same page
    // twice.
    cargarReconocimientos = true;
    // The id of the last held entry tells the service where the next page begins.
    const QString last = QString::number(held.last().id);
    if (*tipoReco == 1) {
        m_client->GetMoreReconEnviados(m_persona, *externo ? 2 : 1, last);
    } else {
        ShowLoading();
        m_client->GetMoreReconRecibidos(m_persona, last);
    }
}

// The url is taken by value because the coroutine outlives the call, and a reference could dangle
// after the wait.
Routine ReconocimientosCreator::CargarFoto(int index, QString url, int generation)
{
    const PictureDownload::PictureReply picture =
        co_await PictureDownload::Get(url, QSize(pictureSize, pictureSize), Picture::Fit::Cover);
    // Row indexes start again with every list, so a late picture would otherwise land on an
    // unrelated row.
    if (generation != m_generation)
        co_return; // another list is shown since
    m_loading.remove(index);
    // A failure is stored as a null image: the row stops waiting and shows no picture, and it is
    // not asked for again until the list is cleared.
    m_pictures.insert(index, picture.ok() ? picture.image : QImage());
    if (index < m_rows.size())
        Q_EMIT dataChanged(this->index(index), this->index(index));
}

Routine ReconocimientosCreator::FetchCard(QString url, int generation)
{
    const PictureDownload::PictureReply picture =
        co_await PictureDownload::Get(url, QSize(240, 240), Picture::Fit::Cover);
    // A failed download leaves the card's image as it was.
    if (generation == m_generation && picture.ok())
        usuarioImagen = picture.image;
}

void ReconocimientosCreator::ResetMedallasComite()
{
    QVariantList medals;
    for (const char* name : medalNames)
        medals.append(
            QVariantMap{{u"nombre"_qs, QString::fromLatin1(name)}, {u"count"_qs, QString()}, {u"lit"_qs, false}});
    iconMedals = medals;
}

void ReconocimientosCreator::SetMedallasComite()
{
    // Starts from unlit medals, so a kind absent from the reply does not keep an earlier count.
    ResetMedallasComite();
    QVariantList medals = *iconMedals;
    for (const MedalsReco_Medals& m : m_client->medalsReco.medals) {
        // Ids count from 1: id 3 goes to position 2, Bronce, while ids 0 and 4 are skipped.
        const int position = m.id - 1;
        if (position < 0 || position >= medals.size())
            continue; // a kind that has no place here
        // toMap returns a copy, so the changed map has to be written back into the list.
        QVariantMap medal = medals[position].toMap();
        medal[u"count"_qs] = QString::number(m.cantidad);
        medal[u"lit"_qs] = true;
        medals[position] = medal;
    }
    iconMedals = medals;
    // The counter takes the size of the list the client holds at this moment, not a total from the
    // service.
    ResetValor(int(m_client->reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos.size()));
}

void ReconocimientosCreator::MostrarInfo(int index)
{
    const ItemReconocimiento* row = Row(index);
    if (!row)
        return;
    // A group shows its name alone; a person also gets position and place.
    if (row->modalidad == 2)
        infoReconocido = Markup::Html(
            u"Equipo\n<size=124%><b><font=Text-ExtraBold>"_qs + row->nombre_grupo + u"\n</font></b></size>"_qs, 42);
    else
        infoReconocido = Markup::Html(
            QStringLiteral("<size=124%><b><font=Text-ExtraBold>%1</font></b></size>\n%2\n%3")
                .arg(row->nombre_reconocido, row->nombre_cargo_reconocido, row->nombre_sucursal_reconocido),
            42);
    const bool zelta = row->zelta_vovev == 1;
    QString title;
    if (zelta) {
        conductaText = Markup::Html(u"<font=Text-Medium>Conducta</font><b>\n"_qs + row->conducta, 42);
        espaditas = false;
        if (const std::optional<QColor> color = MuroManager::ValueColor(row->nombre_reconocedor))
            panelColor = *color;
        infoGrupoVisible = row->modalidad == 2;
        // Only a group lists its members, one per line, named by the same rule as the row's
        // recipient.
        if (row->modalidad == 2) {
            QString members = u"Integrantes<font=Text-ExtraBold>\n"_qs;
            for (const ReconocidoInternalExternal& p : row->participantes)
                members += u"· "_qs + ReconWallItem::Nombre(p, row->internal_external) + u'\n';
            infoGrupo = Markup::Html(members, 42);
        }
        title = u"Reconocimiento al Valor ZELTA\n"_qs;
    } else {
        conductaText = Markup::Html(u"<font=Text-Medium>Comportamiento</font><b>\n"_qs + row->conducta, 42);
        espaditas = true;
        panelColor = ReconScMain::colors()[5];
        infoGrupoVisible = false;
        title = u"Reconocimiento al Valor VOVEV\n"_qs;
    }
    informacionText = Markup::Html(title + u"<font=Text-ExtraBold><size=64>"_qs + row->nombre_reconocedor, 42);
    infoReconocedor = Markup::Html(u"<font=Text-Medium>Otorgado por</font><b>\n"_qs + row->nombre_lider, 42);
    comentarioVisible = !row->comentario.isEmpty();
    comentarioText = comentarioVisible
        ? Markup::Html(u"<font=Text-Medium>Argumento</font><b>\n"_qs + row->comentario, 42)
        : QString();
    // Uses the picture already fetched for the row and starts no download; when it is null,
    // fotoPerfilLista is false and the initials are there to stand in.
    fotoPerfil = m_pictures.value(index);
    fotoPerfilLista = !fotoPerfil->isNull();
    fotoIniciales = Markup::Initials(row->modalidad == 2 ? row->nombre_grupo : row->nombre_reconocido);
    // Opened last, once all its texts are set.
    if (ReconScMain::scMain)
        ReconScMain::scMain->PanelPopUp(&ventanaInfo);
}

void ReconocimientosCreator::CerrarInfo()
{
    // Closing sets the box to full scale before shrinking it, so a pop-up already closed must not
    // go through it again.
    if (ReconScMain::scMain && *ventanaInfo.active)
        ReconScMain::scMain->PanelPopUpClose(&ventanaInfo);
}

} // namespace Reco
