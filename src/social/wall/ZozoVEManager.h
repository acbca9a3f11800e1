#pragma once

#include "core/photo/PhotoItem.h"
#include "core/photo/PhotoManager.h"
#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "social/wall/MuroLista.h"
#include "social/wall/MuroObject.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <optional>

struct Reply;

/// The social wall: the company's moderated feed in pages of ten, newest first; the composer that sends a post
/// for approval; the deletion of one's own posts; and the likes and comments that the cells ask for. Every
/// request is a form post of its own, and its answer acts only on the post it was sent for.
class ZozoVEManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    OWNED(MuroLista, lista)
    /// The first page has arrived.
    STATE(bool, listo, false)
    /// A page request is in flight.
    STATE(bool, cargarPost, false)
    /// The user as the top of the wall shows them.
    STATE(QString, headerName)
    STATE(QImage, headerPic)
    STATE(QString, headerInitials)

    /// The composer: its panel, the two inputs as typed, their counters, the send button and the photo.
    OWNED(GenericPanel, agregarPhoto)
    STATE(QString, escribeTitulo)
    STATE(QString, escribeMensaje)
    STATE(QString, countTitulo, QStringLiteral("0/75"))
    STATE(QString, countMensaje, QStringLiteral("0/500"))
    STATE(bool, sendInteractable, false)
    STATE(bool, buttonActive, false)
    OWNED(PhotoItem, panelPhoto)
    STATE(QImage, tempPicTex)
    STATE(bool, vistaPrevia, false)

    /// The delete confirmation and the result panel, with its message.
    OWNED(GenericPanel, panelEstasSeguro)
    OWNED(GenericPanel, panelDatosEnviados)
    STATE(QString, datosEnviados)
    /// The message shown is a success.
    STATE(bool, resultOk, false)
    STATE(double, resultScale, 0)
    STATE(double, confirmScale, 0)
    STATE(QString, tempId)
    /// The canvas height above which a post counts as seen.
    INPUT(double, seenMarkerY, 1200)
    INPUT(PhotoManager*, photoManager, nullptr)
    Q_PROPERTY(int tituloMax MEMBER TituloMax CONSTANT)
    Q_PROPERTY(int mensajeMax MEMBER MensajeMax CONSTANT)
    Q_PROPERTY(int comentarioMax MEMBER ComentarioMax CONSTANT)

public:
    explicit ZozoVEManager(QQuickItem* parent = nullptr);
    ~ZozoVEManager() override;

    static inline QPointer<ZozoVEManager> instance;

    static constexpr int PageSize = 10;
    static constexpr int TituloMax = 75;
    static constexpr int MensajeMax = 500;
    static constexpr int ComentarioMax = 300;
    /// The result messages, by number.
    static QString Message(int which);

    /// The total number of posts that the feed holds, as the service counted it.
    int Total() const { return m_total; }
    QString CurrentLimit() const { return m_currentLimit; }

    /// The row source of the list: the post at `index`, asking for the next page when a row near the end is
    /// bound; none outside the feed.
    MuroObject::MuroItem* OnGetItemByIndex(int index);
    /// The post with this id in the feed, or none.
    MuroObject::MuroItem* Post(const QString& id) { return lista.Find(id); }

    /// Requests that a cell or a comment row starts; they belong to the section, so that an answer reaches the
    /// feed even after the cell went to another post.
    /// A cell's like of a post, with the count that the post then has.
    using LikeAnswer = std::function<void(bool like, bool stored, int count)>;
    void SendLike(QString idMuro, bool like, LikeAnswer answered);
    /// A cell's comment; `added` is the comment as stored, none when it was not.
    using ComentarioAnswer = std::function<void(bool hadComments, const std::optional<MuroObject::Comentarios>& added)>;
    void SendComentario(QString idMuro, QString texto, ComentarioAnswer answered);
    /// A comment row's like; `failed` when the request failed.
    using ComentarioLikeAnswer = std::function<void(bool failed, bool like, bool stored)>;
    void SendLikeComentario(QString idMuro, QString idComentario, bool like, ComentarioLikeAnswer answered);
    void SendVisto(QString idMuro);
    /// A cell's delete control: asks for confirmation.
    void AskToDelete(const QString& idMuro);

    Q_INVOKABLE void AddFoto();
    Q_INVOKABLE void SetTitulo(const QString& text);
    Q_INVOKABLE void SetButton(const QString& text);
    Q_INVOKABLE void SetPhotoCamera();
    Q_INVOKABLE void SetPhotoGalery();
    Q_INVOKABLE void RemoveFotoElegida();
    Q_INVOKABLE void BackPhoto();
    Q_INVOKABLE void SendNewMessage();
    Q_INVOKABLE void OpenPanelEnviarDatos(bool open);
    Q_INVOKABLE void OpenPanelEstasSeguro(bool open);
    Q_INVOKABLE void SolicitarRemover();
    /// The close control of the header.
    Q_INVOKABLE void Close();
    void DatosEnviados(int which);

Q_SIGNALS:
    /// The rows on screen bind again (after a page or a deletion).
    void rebind();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Init();
    void FijarFoto();
    void ListarMuros();
    void FailFirst();
    Routine GetTotalPublicaciones();
    Routine GetFirstMuros();
    Routine CargarMasPosts();
    Routine DelayToStart();
    Routine AddNewPost(QString titulo, QString texto, QImage photo);
    Routine EliminarPost(QString id);
    /// Takes the deleted post out of the feed: the first with this id.
    void RemoverPostDeLista(const QString& id);
    Routine DarLike(QString idMuro, LikeAnswer answered);
    Routine QuitarLike(QString idMuro, LikeAnswer answered);
    void LikeStored(const LikeAnswer& answered, const QString& idMuro, bool like, bool stored);
    Routine AgregarComentario(QString idMuro, QString texto, ComentarioAnswer answered);
    Routine DarLikeRespuesta(QString idMuro, QString idComentario, ComentarioLikeAnswer answered);
    Routine QuitarLikeComentario(QString idMuro, QString idComentario, ComentarioLikeAnswer answered);
    /// A comment like that did not reach the service frees its button; true then.
    bool ComentarioLikeFailed(const ComentarioLikeAnswer& answered, const Reply& reply, const QString& idComentario);
    void ComentarioLikeStored(const ComentarioLikeAnswer& answered, const QString& idMuro, const QString& idComentario,
                              bool like, bool stored);
    /// Writes a comment's like and count into every comment of the post with that id.
    static void SetComentariosEdit(MuroObject::MuroItem& post, const QString& id, bool like, int count);
    Routine InsertVistoMuroIdea(QString idMuro);
    Routine Spring(GenericPanel* panel, bool open, bool isResult);
    PhotoManager* Picker();

    int m_total = 0;
    QString m_currentLimit = QStringLiteral("0");
    /// The last result shown was an accepted post: closing it closes the composer too.
    bool m_postAccepted = false;
    QMetaObject::Connection m_init;
    QMetaObject::Connection m_photo;
};
