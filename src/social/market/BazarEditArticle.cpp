/*
 * Fills an edit form from the server and posts the changes back. GetArticle shows the known name
 * and price at once, Load fetches the rest, and SetArticle fills the fields and starts the picture
 * downloads. Each wait in loading is checked against m_generation, which Forget advances, so late
 * replies for an earlier article are dropped. A failed save leaves its entries in m_unsaved, and
 * SetArticle puts them back when the same article is opened again.
 */
#include "social/market/BazarEditArticle.h"

#include "core/data/DataConverters.h"
#include "core/download/PictureDownload.h"
#include "core/net/PhpManager.h"
#include "core/photo/PhotoItem.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "social/market/BazarReglas.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBazar)

BazarEditArticle::BazarEditArticle(Host* manager, QObject* parent)
    : BazarFormulario(manager, parent)
{
}

void BazarEditArticle::Forget()
{
    ++m_generation;
    // Blocks EditArticle until an article has been filled in completely.
    loaded = false;
}

void BazarEditArticle::GetArticle(int articleId, QString name, QString price)
{
    // Has to precede Load, which is given the new generation; replies to earlier requests then no
    // longer match.
    Forget();
    id = articleId;
    titulo = name;
    valorText = price;
    // Text that is not a price gives 0 here for now; EditArticle parses the text again before
    // saving.
    valor = BazarReglas::PriceOf(price).value_or(0);
    Load(articleId, m_generation);
}

Routine BazarEditArticle::Load(int articleId, int generation)
{
    const QString url =
        PhpManager::GetBazarService(1) + QStringLiteral("?id_producto=") + PhpManager::QueryValue(articleId);
    const Reply reply = co_await Http::Get(url);
    if (generation != m_generation)
        co_return;
    Log::Reply(lcBazar, u"edit panel: ", reply.body);
    const std::optional<BazarObject::BazarDetalleData> data =
        reply.failed() ? std::nullopt : Json::Read<BazarObject::BazarDetalleData>(reply.body);
    if (!data || !data->producto) {
        // Nothing of another article may be saved onto this one: the form closes.
        Forget();
        m_manager->Warn(Host::warnText);
        m_manager->EnableEditPanel(false);
        co_return;
    }
    bazarDetalleData = *data;
    SetArticle(*data->producto, generation);
}

void BazarEditArticle::SetArticle(const BazarObject::DetalleBase& detalle, int generation)
{
    for (int i = 0; i < 4; ++i) {
        Foto(i)->ClearData();
        // canUpload marks a photo the user picked; the article's own pictures are set with false
        // and are not sent again.
        Foto(i)->canUpload = false;
    }
    descripcion = detalle.descripcion;
    ChangeCategoria(detalle.categoria);
    cantidad = detalle.cantidad_disponible;
    cantidadText = QString::number(cantidad);
    // Runs after the server's values so that the entries of the failed save win, and only for the
    // same article id.
    if (m_unsaved && m_unsaved->id == id)
        Restore(*m_unsaved);
    // At most four pictures are taken, one for each slot.
    for (int k = 0; k < detalle.imagenes.size() && k < 4; ++k)
        LoadPicture(k, BazarReglas::Address(detalle.imagenes[k].url), generation);
    loaded = true;
}

// Takes quantity and price as typed, and keeps each picked photo with its slot number so that
// Restore can put it back in the same place.
BazarEditArticle::Unsaved BazarEditArticle::Entered()
{
    Unsaved unsaved{id, *titulo, *descripcion, *cantidadText, *valorText, *categoria, {}};
    for (int i = 0; i < 4; ++i) {
        PhotoItem* slot = Foto(i);
        if (*slot->canUpload && !slot->tex->isNull())
            unsaved.fotos.append({i, *slot->tex});
    }
    return unsaved;
}

void BazarEditArticle::Restore(const Unsaved& unsaved)
{
    titulo = unsaved.titulo;
    descripcion = unsaved.descripcion;
    ChangeCategoria(unsaved.categoria);
    cantidadText = unsaved.cantidadText;
    valorText = unsaved.valorText;
    // A photo picked in the failed edit takes its slot again, so the article's own picture stays out of it.
    for (const auto& [slot, image] : unsaved.fotos)
        Foto(slot)->SetData(image, true);
}

Routine BazarEditArticle::LoadPicture(int slot, QString url, int generation)
{
    const PictureDownload::PictureReply picture = co_await PictureDownload::Get(url, QSize(968, 968));
    // A photo the user picked meanwhile stays.
    if (generation != m_generation || !picture.ok() || *Foto(slot)->canUpload)
        co_return;
    Foto(slot)->SetData(picture.image, false);
}

void BazarEditArticle::EditArticle()
{
    // Refuses a save before the article has loaded, and a second one while the first is under way.
    if (!*loaded || *isSaving)
        return;
    QList<QImage> fotos;
    for (int i = 0; i < 4; ++i) {
        PhotoItem* slot = Foto(i);
        if (*slot->canUpload && !slot->tex->isNull())
            fotos.append(*slot->tex);
    }
    const std::optional<qint64> price = BazarReglas::PriceOf(*valorText);
    // The form stays open on an unreadable price, so it can be corrected; nothing has been sent
    // yet.
    if (!price) {
        m_manager->Warn(Host::warnText);
        return;
    }
    valor = *price;
    EditProducto(id, *titulo, *categoria, *descripcion, valor, *cantidadText, fotos);
}

Routine BazarEditArticle::EditProducto(int articleId, QString nombre, int cat, QString desc, qint64 price,
                                       QString units, QList<QImage> fotos)
{
    isSaving = true;
    m_manager->ShowLoading(true);
    Form form{{"id_producto", articleId}, {"nombre", nombre}, {"descripcion", desc},
              {"id_categoria", cat},      {"valor", price},   {"cantidad", units}};
    for (int i = 0; i < fotos.size(); ++i)
        form.add(QStringLiteral("image%1").arg(i + 1),
                 DataConverters::EncodeBytesBase64(Picture::EncodeJpeg(fotos[i], 80)));
    const QByteArray body = form.encoded();
    // Taken before the wait, so it holds the fields as they stood when the save was sent, whatever
    // is typed meanwhile.
    const Unsaved entered = Entered();
    const Reply reply = co_await Http::Post(PhpManager::GetBazarService(5), body);
    Log::Reply(lcBazar, u"Edit: ", reply.body);
    isSaving = false;
    m_manager->ShowLoading(false);
    // Success needs both a request that went through and a reply containing "true"; any other
    // answer counts as a failure.
    if (!reply.failed() && reply.text().contains(QStringLiteral("true"))) {
        m_manager->Warn(QStringLiteral("Los datos de tu artículo han sido actualizados exitosamente"));
        m_manager->ShowPanelPublicacion(1);
        m_manager->ResetProductos(true);
        m_unsaved.reset();
    } else {
        m_manager->Warn(QStringLiteral("No se pudo actualizar los datos, vuelva a intentarlo mas tarde"));
        // The form closes all the same; what was entered waits for the next edit of this article.
        m_unsaved = entered;
    }
    // Also drops pictures still downloading for the form that is about to close.
    Forget();
    m_manager->EnableEditPanel(false);
}
