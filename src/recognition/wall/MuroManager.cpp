/*
 * Keeps the wall's model rows in step with the list held by the web client, and runs the like,
 * detail pop-up, photo viewer and profile actions on them. Rebind builds rows from the client's
 * records, up to the count that the data source lets through, and each row asks for its pictures
 * through Bound. Pictures come back through PictureArrived, which refreshes the row and, where it
 * is the current one, the pop-up. m_item is that current row: Like and MostrarInfo set it, Liked
 * and ControlarFotoPopUp act on it, and Init resets it to -1. Flags must be set before Init,
 * because Init reads them to choose how many rows to show.
 */
#include "recognition/wall/MuroManager.h"

#include "core/profile/ProfileManager.h"
#include "engine/Clock.h"
#include "engine/RichText.h"
#include "engine/Tween.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/home/ReconAudioManager.h"
#include "recognition/home/ReconScMain.h"
#include "recognition/profile/ReconocimientosCreator.h"
#include "recognition/wall/ReconMarkup.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcReco)

namespace Reco {

MuroManager::MuroManager(ReconScWebservices* client, QObject* parent)
    : QAbstractListModel(parent)
    , m_client(client)
{
    // muroManager is a QPointer and empties itself when the wall dies; ReconScreens::wall has to
    // be cleared by the destructor.
    muroManager = this;
    ReconScreens::wall = this;
}

MuroManager::~MuroManager()
{
    // Another wall may have registered itself since; its registration must survive the end of this
    // one.
    if (ReconScreens::wall == this)
        ReconScreens::wall = nullptr;
}

int MuroManager::Held() const
{
    // Counts the rows that the client holds, of which m_rows may show fewer. Internal and external
    // recognitions share this one list.
    return int(m_client->reconocimientos_Nuevos_Internal_External.reconocimientos.size());
}

// Gives the client's own record for changing, not a copy, so a like written here outlasts the row.
// The pointer points into the list and must not be kept across a change of that list. An index of
// -1, as m_item has when no row is current, gives null.
UsuariosReconocidosInternosExternos* MuroManager::Record(int index)
{
    QList<UsuariosReconocidosInternosExternos>& list =
        m_client->reconocimientos_Nuevos_Internal_External.reconocimientos;
    return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

const ReconWallItem* MuroManager::Row(int index) const
{
    return index >= 0 && index < m_rows.size() ? &m_rows[index] : nullptr;
}

int MuroManager::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MuroManager::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, which Row turns into null, so looking it up before the validity
    // test does no harm.
    const ReconWallItem* row = Row(index.row());
    if (!index.isValid() || !row)
        return {};
    // Pictures are looked up by the row's data index; a slot not yet fetched reads as unfilled
    // with a null image.
    const ReconImageCache::Slot& avatar = cache.Avatar(row->mItemDataIndex);
    const ReconImageCache::Slot& foto = cache.Descripcion(row->mItemDataIndex);
    switch (role) {
    case Sentence:
        return Markup::Html(row->mNameText, 42);
    case Fecha:
        return row->fecha;
    case Likes:
        return Markup::Html(row->cantidadText, 36);
    case IsLiked:
        return row->liked;
    case Propio:
        return row->propio;
    case Grupo:
        return row->modalidad == 2;
    case ConFoto:
        return row->tipo == 1;
    case AvatarKind:
        return int(row->avatar);
    case Avatar:
        return avatar.image;
    // Ready here means that there is an image to draw, so a failed download leaves this false and
    // the initials can stand in.
    case AvatarListo:
        return !avatar.image.isNull();
    case Iniciales:
        return Markup::Initials(row->modalidad == 2 ? row->nombre_grupo : row->nombre_reconocido);
    case Descripcion:
        return foto.image;
    // Unlike AvatarListo this tells that the download ended, even without a picture; VerFoto tells
    // whether there is a photo to open.
    case DescripcionLista:
        return foto.filled;
    case Nombre:
        return row->modalidad == 2 ? row->nombre_grupo : row->nombre_reconocido;
    case Lider:
        return row->nombre_lider;
    case VerPerfil:
        // The round picture opens the recipient's profile once it has arrived, for a person only.
        return avatar.filled && row->modalidad == 1;
    case VerFoto:
        return !foto.image.isNull();
    case Interno:
        return row->interno_externo == 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> MuroManager::roleNames() const
{
    return {{Sentence, "sentence"},
            {Fecha, "fecha"},
            {Likes, "likes"},
            {IsLiked, "liked"},
            {Propio, "propio"},
            {Grupo, "grupo"},
            {ConFoto, "conFoto"},
            {AvatarKind, "avatarKind"},
            {Avatar, "avatar"},
            {AvatarListo, "avatarListo"},
            {Iniciales, "iniciales"},
            {Descripcion, "descripcion"},
            {DescripcionLista, "descripcionLista"},
            {Nombre, "nombre"},
            {Lider, "lider"},
            {VerPerfil, "verPerfil"},
            {VerFoto, "verFoto"},
            {Interno, "interno"}};
}

void MuroManager::CanExternos(bool can)
{
    Q_UNUSED(can)
    puedeVerExternos = true;
}

// Tells the data source which tab is coming and which was shown last. Must come before Init, whose
// choice between a fresh first page and the kept count rests on these flags.
void MuroManager::SetFlags(bool external, bool lastInternal, bool lastExternal)
{
    dataSource.external = external;
    dataSource.lastInternal = lastInternal;
    dataSource.lastExternal = lastExternal;
}

void MuroManager::Init()
{
    // The data source settles the shown count first, since Rebind reads it. The list is told to
    // refresh only when the data source reports a change of tab.
    const bool refrezcar = dataSource.Init();
    cargado = true;
    // The current row belonged to the former list; with -1 a late picture or like cannot reach an
    // unrelated row.
    m_item = -1;
    Rebind();
    if (refrezcar)
        lista.Refrezcar();
}

// Called by the data source once every held row is shown and more are wanted; the tab decides
// which request goes out.
void MuroManager::AskMore(bool external)
{
    if (external)
        m_client->GetMasExternalReconocimientos();
    else
        m_client->GetMasInternalReconocimientos();
}

// Brings m_rows to the shown length and rebuilds every row from its record. It removes the surplus
// first, then rewrites the kept rows, then appends. With 20 rows before and 15 to show, rows 15 to
// 19 go and 0 to 14 are rewritten; from 15 to 30, rows 0 to 14 are rewritten and 15 to 29
// inserted.
void MuroManager::Rebind()
{
    const QList<UsuariosReconocidosInternosExternos>& list =
        m_client->reconocimientos_Nuevos_Internal_External.reconocimientos;
    // The shown count can exceed the list if that shrank meanwhile; the smaller of the two keeps
    // list[k] in range.
    const int shown = std::min(*dataSource.mTotalDataCount, int(list.size()));
    const int before = int(m_rows.size());
    const int viewer = ReconScWebservices::datosUsuario.id_usuario;
    // One reading of the clock serves all rows, so their dates are worked out against the same
    // moment.
    const QDateTime now = Clock::Now();
    if (shown < before) {
        // A Qt model must announce a removal or insertion before m_rows changes and close it
        // afterwards, or attached views lose track of the rows.
        beginRemoveRows({}, shown, before - 1);
        m_rows.resize(shown);
        endRemoveRows();
    }
    for (int k = 0; k < std::min(shown, before); ++k)
        m_rows[k] = ReconWallItem::SetItemData(list[k], k, viewer, now);
    if (shown > before) {
        beginInsertRows({}, before, shown - 1);
        for (int k = before; k < shown; ++k)
            m_rows.append(ReconWallItem::SetItemData(list[k], k, viewer, now));
        endInsertRows();
    }
    // Without kept rows there is no valid range to report; index(-1) would be invalid.
    if (std::min(shown, before) > 0)
        Q_EMIT dataChanged(index(0), index(std::min(shown, before) - 1));
    if (shown != before)
        Q_EMIT countChanged();
    // Sent last, when rows and count are final, because listeners answer it by fetching pictures
    // for the rows.
    Q_EMIT rebound();
}

void MuroManager::RowChanged(int k)
{
    if (k >= 0 && k < m_rows.size())
        Q_EMIT dataChanged(index(k), index(k));
}

// Called by the cache when a download ends, with or without a picture. The pop-up holds copies of
// the images, so they are taken again if it concerns the current row.
void MuroManager::PictureArrived(int k)
{
    RowChanged(k);
    if (k == m_item && m_item >= 0) {
        fotoPerfil = cache.Avatar(k).image;
        fotoPerfilLista = !fotoPerfil->isNull();
        fotoInfo = cache.Descripcion(k).image;
    }
}

void MuroManager::Bound(int k)
{
    const ReconWallItem* row = Row(k);
    if (!row)
        return;
    // Other avatar kinds need no download. The cache drops repeated requests, so a row may be
    // bound any number of times.
    if (row->avatar == ReconWallItem::Avatar::Download)
        cache.GetImagen2(k, row->avatarUrl);
    if (row->tipo == 1)
        cache.GetImagenDesc(k, row->url_foto_descripcion);
}

// Likes straight from the list by making the row current and going through Liked. An own row
// returns early and leaves the current row as it was.
void MuroManager::Like(int k)
{
    const ReconWallItem* row = Row(k);
    if (!row || row->propio)
        return;
    m_item = k;
    Liked(true);
}

// Raises the count at once in both the client's record and the row, then sends the like. From 4
// likes, record and row both go to 5 and the text is made from 5. A call with false counts nothing
// and only closes the pop-up, if that is open.
void MuroManager::Liked(bool liked)
{
    ReconWallItem* row = m_item >= 0 && m_item < m_rows.size() ? &m_rows[m_item] : nullptr;
    UsuariosReconocidosInternosExternos* r = Record(m_item);
    // A second like of the same row ends here, so the count rises by one at most.
    if (!row || !r || row->propio || (row->liked && liked))
        return;
    if (liked) {
        r->megusta = true;
        // The held count rises too, so that a row bound again keeps it.
        r->cantidad_likes = row->cantidad + 1;
        row->liked = true;
        row->cantidad = r->cantidad_likes;
        row->cantidadText = ReconWallItem::Likes(row->cantidad, true);
        RowChanged(m_item);
        Q_EMIT likeBurst(m_item);
        if (ReconAudioManager::reconAudioManager)
            ReconAudioManager::reconAudioManager->AudioPlay(ReconAudioManager::add_note);
        m_client->DarLike(row->id_reconocimiento, ReconScWebservices::datosUsuario.id_usuario);
    }
    if (*ventanaInfo.active && ReconScMain::scMain)
        ReconScMain::scMain->PanelPopUpClose(&ventanaInfo);
}

// The place of a word in the list is also its colour's place in ReconScMain::colors(), so both
// orders must agree. The match minds case, and the earlier word in the list wins: "Trabajo y
// Enfoque" gives colour 1, for Enfoque.
std::optional<QColor> MuroManager::ValueColor(const QString& valor)
{
    static const char* const words[] = {"Austeridad", "Enfoque", "Rectitud", "Seguridad", "Trabajo"};
    for (int k = 0; k < 5; ++k) {
        if (valor.contains(QLatin1StringView(words[k])))
            return ReconScMain::colors()[k];
    }
    return std::nullopt;
}

// Builds the pop-up's texts from row and record alone, without touching the wall's state. The
// record is needed for a group's members, which the row's own fields here do not supply.
MuroManager::Info MuroManager::InfoFor(const ReconWallItem& row, const UsuariosReconocidosInternosExternos& r)
{
    Info info;
    // A group shows its name and a list of members; a person shows name, post and branch, and
    // leaves infoGrupo empty.
    if (row.modalidad == 2) {
        info.infoReconocido =
            u"Equipo\n<size=124%><b><font=Text-ExtraBold>"_qs + row.nombre_grupo + u"\n</font></b></size>"_qs;
        info.infoGrupo = u"Integrantes<font=Text-ExtraBold>\n"_qs;
        for (const ReconocidoInternalExternal& p : r.reconocido) {
            QString name;
            // The name takes whichever parts the member has. Without a second surname and first
            // name it joins nombres and apellidos; without the second surname alone, "Ana" and
            // "Ruiz" give the line "· Ana Ruiz".
            if (p.apellido_mat_usuario.isEmpty() && p.primer_nombre_usuario.isEmpty())
                name = p.nombres + u' ' + p.apellidos + u' ';
            else if (p.apellido_mat_usuario.isEmpty())
                name = p.primer_nombre_usuario + u' ' + p.apellido_pat_usuario;
            else
                name = p.primer_nombre_usuario + u' ' + p.apellido_pat_usuario + u' ' + p.apellido_mat_usuario;
            info.infoGrupo += u"· "_qs + name + u'\n';
        }
    } else {
        // The three values go into a single arg call, which replaces them in one pass, so a name
        // that itself contains "%2" stays as written.
        info.infoReconocido =
            QStringLiteral("<size=124%><b><font=Text-ExtraBold>%1</font></b></size>\n%2\n%3")
                .arg(row.nombre_reconocido, row.nombre_cargo_reconocido, row.nombre_sucursal_reconocido);
    }
    info.reconocedor = u"<font=Text-Medium>Otorgado por</font><b>\n"_qs + row.nombre_lider;
    if (!row.comentario.isEmpty())
        info.comentario = u"<font=Text-Medium>Argumento</font><b>\n"_qs + row.comentario;
    // The sprite numbers are places in the list in Markup::Html: 2 is the lit heart, 1 the unlit
    // one.
    info.like = row.liked ? u"Dar ¡Me Gusta! <sprite=2>"_qs : u"Dar ¡Me Gusta! <sprite=1>"_qs;
    const bool vovev = row.zelta_vovev == 2;
    info.informacion = (vovev ? u"Reconocimiento al Valor VOVEV\n"_qs : u"Reconocimiento al Valor ZELTA\n"_qs)
        + u"<font=Text-ExtraBold><size=64>"_qs + row.nombre_reconocedor;
    info.conducta =
        (vovev ? u"<font=Text-Medium>Comoportamiento</font><b>\n"_qs : u"<font=Text-Medium>Conducta</font><b>\n"_qs)
        + row.conducta;
    return info;
}

// Makes the row current, fills every field of the pop-up and opens it last, so that it never
// appears with the former row's texts.
void MuroManager::MostrarInfo(int k)
{
    const ReconWallItem* row = Row(k);
    const UsuariosReconocidosInternosExternos* r = Record(k);
    if (!row || !r)
        return;
    sliderOn = false;
    // From here the pop-up's like and photo controls act on this row, and its late pictures are
    // passed on to the pop-up.
    m_item = k;
    const Info info = InfoFor(*row, *r);
    infoReconocido = Markup::Html(info.infoReconocido, 42);
    infoGrupoVisible = row->modalidad == 2;
    infoGrupo = row->modalidad == 2 ? Markup::Html(info.infoGrupo, 42) : QString();
    reconocedor = Markup::Html(info.reconocedor, 42);
    comentarioVisible = !row->comentario.isEmpty();
    comentarioText = Markup::Html(info.comentario, 42);
    likeText = Markup::Html(info.like, 42);
    likeObj = !row->propio;
    informacionText = Markup::Html(info.informacion, 42);
    conductaText = Markup::Html(info.conducta, 42);
    const bool vovev = row->zelta_vovev == 2;
    espaditas = vovev;
    if (vovev) {
        panelColor = ReconScMain::colors()[5];
    } else {
        qCDebug(lcReco).noquote() << row->nombre_reconocedor;
        // A name with none of the five words leaves the panel in the colour it had.
        if (const std::optional<QColor> color = ValueColor(row->nombre_reconocedor))
            panelColor = *color;
    }
    // Either picture may still be missing; PictureArrived fills it in while this row stays
    // current.
    fotoPerfil = cache.Avatar(k).image;
    fotoPerfilLista = !fotoPerfil->isNull();
    fotoIniciales = Markup::Initials(row->modalidad == 2 ? row->nombre_grupo : row->nombre_reconocido);
    fotoGrupo = row->modalidad == 2;
    fotoInfo = cache.Descripcion(k).image;
    if (ReconScMain::scMain)
        ReconScMain::scMain->PanelPopUp(&ventanaInfo);
}

void MuroManager::CerrarInfo()
{
    if (ReconScMain::scMain && *ventanaInfo.active)
        ReconScMain::scMain->PanelPopUpClose(&ventanaInfo);
}

// Opens the viewer on a row's photo, or does nothing while there is none. The viewer gets its own
// QImage, so emptying the cache does not take the picture away from it.
void MuroManager::ControlarFoto(int k)
{
    const QImage foto = cache.Descripcion(k).image;
    if (foto.isNull())
        return;
    sliderOn = false;
    visorFoto = foto;
    // Width over height: 984 by 656 gives 1.5. The cast avoids whole-number division, and the
    // floor of 1 avoids dividing by zero.
    visorAspect = double(foto.width()) / std::max(1, foto.height());
    visorScale = 0;
    visorActivo = true;
    // The fade goes on from the present opacity, whereas the scale starts again at 0 so that the
    // photo springs up each time.
    Tween::Run(this, *visorAlpha, 1, 0.7s, Curve::OutSine, [this](double a) { visorAlpha = a; });
    Tween::Run(this, 0, 1, 0.7s, Curve::Spring, [this](double s) { visorScale = s; });
}

void MuroManager::ControlarFotoPopUp()
{
    if (m_item >= 0)
        ControlarFoto(m_item);
}

void MuroManager::ExitFoto()
{
    if (!*visorActivo)
        return;
    // The viewer stays active until the fade has ended; switching it off at once would cut the
    // closing animation short.
    Tween::Run(
        this, *visorAlpha, 0, 0.7s, Curve::OutSine, [this](double a) { visorAlpha = a; },
        [this] { visorActivo = false; });
    Tween::Run(this, *visorScale, 0, 0.7s, Curve::InBack, [this](double s) { visorScale = s; });
    sliderOn = false;
}

// Fills the profile view before abrirPerfil slides it in. The giver comes with a picture address
// and no image, the recipient with the image already in the cache and no address.
void MuroManager::VerMuro(int k, int usuario)
{
    const ReconWallItem* row = Row(k);
    const UsuariosReconocidosInternosExternos* r = Record(k);
    ReconocimientosCreator* creator = ReconocimientosCreator::reconocimientoCreator;
    if (!row || !r || !creator)
        return;
    sliderOn = false;
    if (usuario != 0)
        creator->DatosOtroUsuario(r->id_reconocedor, row->nombre_lider, r->reconocedor.cargo,
                                  r->reconocedor.lugar_trabajo, QImage(), r->reconocedor.url_img);
    else
        creator->DatosOtroUsuario(row->id_reconocido, row->nombre_reconocido, row->nombre_cargo_reconocido,
                                  row->nombre_sucursal_reconocido, cache.Avatar(k).image, QString());
    Q_EMIT abrirPerfil();
}

void MuroManager::CallInternalReconocimientos()
{
    m_client->GetInternalReconocimientos();
}

void MuroManager::CallExternalReconocimientos()
{
    m_client->GetExternalReconocimientos();
}

// Fills the shared profile view with the user's own lists but does not slide it in; AbrirPropio
// does both.
void MuroManager::SetReconocimientosLider(int tipo)
{
    ReconocimientosCreator* creator = ReconocimientosCreator::reconocimientoCreator;
    if (!creator)
        return;
    if (tipo != 0)
        creator->DatosUsuarioRecibidos();
    else
        creator->DatosUsuario();
}

void MuroManager::AbrirPropio(int tipo)
{
    SetReconocimientosLider(tipo);
    Q_EMIT abrirPerfil();
}

// The second tween starts when the first ends, so the two never pull medallaY at once: to 12 in
// 0.3 s, then back to the resting 8 in another 0.3 s.
void MuroManager::MoverMedalla()
{
    Tween::Run(
        this, *medallaY, 12, 0.3s, Curve::OutSine, [this](double y) { medallaY = y; },
        [this] { Tween::Run(this, *medallaY, 8, 0.3s, Curve::Spring, [this](double y) { medallaY = y; }); });
}

// Swipes are turned off while the tutorial is up; ResetPos turns them on again, even if the
// tutorial was not open.
void MuroManager::LastZ()
{
    sliderOn = false;
    if (ReconScMain::scMain)
        ReconScMain::scMain->PanelPopUp(&tutorial);
}

void MuroManager::ResetPos()
{
    sliderOn = true;
    if (ReconScMain::scMain && *tutorial.active)
        ReconScMain::scMain->PanelPopUpClose(&tutorial);
}

} // namespace Reco
