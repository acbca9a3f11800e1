#pragma once

#include "core/ui/LinkedText.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "social/wall/MuroObject.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class RespuestaPost;
#include "social/wall/ZozoVEManager.h"

/// One post of the wall as a reusable row: author band, date, title, text with links, author picture and
/// photo, likes, the comment panel and its input, the delete control on one's own posts, and the seen mark
/// once the post has scrolled into view.
class PostSinImagen : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    INPUT(ZozoVEManager*, section, nullptr)
    STATE(QString, idIdea)
    STATE(QString, idUser)
    STATE(int, idList, -1)
    STATE(QString, titulo)
    STATE(QString, nombre)
    STATE(QString, fecha)
    /// The band's colour; invalid for the default look (white band, dark texts).
    STATE(QColor, bandColor)
    STATE(bool, visto, false)
    STATE(QString, urlImage)
    STATE(QString, urlContent)
    /// The author picture; none shows the default one.
    STATE(QImage, authorPicture)
    STATE(QString, authorInitials)
    STATE(QImage, photo)
    STATE(bool, photoLoading, false)
    STATE(bool, likeMuro, false)
    STATE(int, countLikes, 0)
    STATE(bool, likeEnabled, true)
    STATE(bool, isOwn, false)
    /// The comments control shows (the post has comments), and how many there are.
    STATE(bool, verMasVisible, false)
    STATE(int, cantidadComentarios, 0)
    /// The comment panel: active once opened; shown (opaque, taking touches) while it holds rows.
    STATE(bool, comentariosActive, false)
    STATE(bool, comentariosShown, false)
    STATE(QString, verMasText, QStringLiteral("Ver más comentarios"))
    STATE(QString, comentarioField)
    STATE(QString, comentarioCount, QStringLiteral("0/300"))
    STATE(bool, sendEnabled, false)
    /// The text with its links, as the description shows it.
    OWNED(OpenHyperLink, texto)
    Q_PROPERTY(QList<QObject*> comenta READ Comenta NOTIFY comentaChanged)

public:
    explicit PostSinImagen(QQuickItem* parent = nullptr);
    ~PostSinImagen() override;

    /// The list binds the row to the post at `index` (also again, after a page or a deletion).
    Q_INVOKABLE void Bind(int index);
    /// The list put the row away.
    Q_INVOKABLE void Pooled();
    Q_INVOKABLE void LikePost();
    Q_INVOKABLE void VerMas();
    Q_INVOKABLE void SetButton(const QString& text);
    Q_INVOKABLE void SendComentarioPost();
    Q_INVOKABLE void EliminarPost();
    void OpenURL(const QString& link);

    /// Answers that the section hands back while the row still shows their post.
    void LikeAnswered(bool like, bool stored, int count);
    void ComentarioAnswered(bool hadComments, const std::optional<MuroObject::Comentarios>& added);

    QList<QObject*> Comenta() const { return m_comenta; }

Q_SIGNALS:
    void comentaChanged();

private:
    void SetData(MuroObject::MuroItem& item);
    void SetComentarios();
    void LimpiarComentarios();
    void AddRow(const MuroObject::Comentarios& comentario);
    /// Shows a comment the user has just added (the feed record holds it already).
    void SetComentariosNew(const MuroObject::Comentarios& comentario);
    void StopPictures();
    void StopSeen();
    MuroObject::MuroItem* Record();
    static Routine SettingImageProfile(QObject* owner, QPointer<PostSinImagen> cell, QString id, QString url);
    static Routine SettingImageContent(QObject* owner, QPointer<PostSinImagen> cell, QString id, QString url);
    static Routine PosicionPost(QObject* owner, QPointer<PostSinImagen> cell);
    Routine FixContentComentarios(bool open);
    void VerificarPosPost();

    QList<QObject*> m_comenta;
    QPointer<QObject> m_profileFetch;
    QPointer<QObject> m_contentFetch;
    QPointer<QObject> m_seenLoop;
    QPointer<QObject> m_layout;
    bool m_sending = false;
};
