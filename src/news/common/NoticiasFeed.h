#pragma once

#include "core/ui/GenericPanel.h"
#include "core/ui/LinkedText.h"
#include "engine/Form.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "news/common/NoticiaObject.h"
#include "news/common/NoticiasLista.h"
#include "news/common/NoticiasPicViewer.h"
#include "shell/home/NoticiaStart.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// The news list and its detail panel: paging on the last id, the five detail formats, previous and next,
/// seen marks, links, the video and the picture viewer. The news section and the ZOR programme's news panel
/// each own one and tell it, through its `Host`, how they load, warn and count.
class NoticiasFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a news screen")

    OWNED(NoticiasLista, lista)
    OWNED(NoticiasPicViewer, picViewer)
    /// The detail panel over the list, and its two layers: text and video.
    OWNED(GenericPanel, noticiaPanel)
    OWNED(GenericPanel, noticiaContentCanvas)
    OWNED(GenericPanel, noticiaVideoCanvas)
    /// The list's own fade; it goes while the detail covers it.
    STATE(double, listAlpha, 1)
    STATE(bool, stopCargaNoticias, false)
    STATE(bool, hasLoadedStartNoticias, false)

    STATE(bool, isNoticiaOpen, false)
    STATE(bool, isNoticiaAnimating, false)
    STATE(bool, isNoticiaOpenChanging, false)
    STATE(bool, isLoadingDetalle, false)
    STATE(int, currentNoticiaIndex, -1)
    STATE(int, currentNoticia, 0)
    STATE(int, currentFormato, 0)
    STATE(bool, isVideoMode, false)
    STATE(bool, isReportero, false)

    /// The detail's header and body.
    STATE(QString, titulo)
    STATE(QString, dia)
    STATE(QString, mes)
    STATE(QImage, header)
    /// The body in the text component's markup; its links come back to `OpenURL`.
    OWNED(OpenHyperLink, bodyLinks)
    STATE(bool, bodyVisible, true)
    /// The full picture and the two body pictures, with the heights at which they are shown (0: hidden).
    STATE(QImage, imagen_cuerpo_full_tex)
    STATE(double, fullHeight, 0)
    STATE(QImage, imagen_cuerpo_2_tex)
    STATE(double, height2, 0)
    STATE(QImage, imagen_cuerpo_3_tex)
    STATE(double, height3, 0)
    /// The author card of a reporter's note.
    STATE(bool, autorVisible, false)
    STATE(QString, autorNombre)
    STATE(QString, autorCargo)
    STATE(QImage, autorFoto)

    /// The video: its page, whether the web view exists, its fade, and its area (0 portrait, 1 landscape).
    STATE(QString, videoUrl)
    STATE(bool, hasWebView, false)
    STATE(double, videoAlpha, 0)
    STATE(int, videoOrientationID, 0)

public:
    /// What the owner of a feed decides.
    class Host {
    public:
        virtual ~Host() = default;
        /// Posts a list page (mode 0, 1) or a detail (mode 2); the reply goes to `SetJSON`, a failure to `Failed`.
        virtual void Request(const QString& url, const Form& form, int mode) = 0;
        virtual void ShowLoading(bool on) = 0;
        virtual void Warn(const QString& text) = 0;
        /// A seen mark was answered.
        virtual void SeenMarked() = 0;
        /// The first page is in the list; with a preselected item `RevealWithDetail` follows instead.
        virtual void FirstPageShown() = 0;
        virtual void RevealWithDetail() = 0;
        /// A reply that could not be read, handled as a failed request of that mode.
        virtual void Unreadable(int mode) = 0;
        /// A link to another module: the deep-link JSON.
        virtual void OpenShortcut(const QString& json) = 0;
        /// The user tapped a row, or stepped onto an item.
        virtual void RowTapped(const NoticiaObject::NoticiaItem& item) = 0;
        virtual void Stepped(const NoticiaObject::NoticiaItem& item) = 0;
    };

    /// The warning of a failed request or picture.
    static inline const QString ProblemText = QStringLiteral("Ha ocurrido un problema. Inténtelo nuevamente");
    /// Width of the detail's pictures, to which their height is scaled.
    static constexpr double PictureWidth = 996;

    NoticiasFeed(Host* host, int tipo, QObject* parent);
    ~NoticiasFeed() override;

    int listLimit = 8;
    /// The news kind posted as `tipo`.
    int wsMode;
    /// Where the detail panel waits.
    double baseOffsetX = 1080;

    /// Posts the first page for the user.
    void LoadStartData(int userId);
    /// Prepares the item that the home banner preselected and requests its detail; the section then slides in
    /// with that detail open.
    void SetParametersAtStart(const NoticiaStart::NotTempData& start);
    bool IsPreselected() const { return hasNoticiaSelectedFromOutside; }
    void SetJSON(const QString& json, int mode);
    /// The list part of a failed request, with the warning to show (none when empty); the owner calls it first
    /// and then its own failure policy.
    void Failed(int mode, const QString& warning = ProblemText);
    /// The user whose pages are asked for, when the owner posts the first page itself.
    void SetUserId(int id) { userID = id; }
    /// The back key: closes the viewer, then the detail; false when there is nothing left to close.
    bool BackButton();
    /// Removes the web view and returns the screen to portrait; also every way out of the section.
    Q_INVOKABLE void KillIFrame();

    /// A row is shown for a list index: paging, its colour slot and its picture.
    /// The list view asks for the row at `index`: its colour, its picture, and the next page near the end.
    Q_INVOKABLE void OnGetItemByIndex(int index);
    /// A row's tap; ignored until its picture is in.
    Q_INVOKABLE void SetNoticia(int index);
    Q_INVOKABLE void ChangeNoticiaOpen(int step);
    /// A link of the body or of the full picture: another module when it names one, else the browser.
    void OpenURL(QString u);
    Q_INVOKABLE void ClickImage(int id);
    Q_INVOKABLE void ClickOnBigImage();

    /// The body's markup turned into the text component's: spans go, fonts become colours, links blue links.
    static QString CleanBody(QString text);
    /// The height at which a picture fills the detail's width; 0 for one without a width.
    static double FittedHeight(QSize size);

Q_SIGNALS:
    /// The detail's scroll views go back to the top.
    void scrollReset();

private:
    /// A page as the list keeps it, with every title and date converted.
    static QList<NoticiaObject::NoticiaItem> Items(const QList<NoticiaObject::NotListaData>& page);
    static void ConvertTitle(QList<NoticiaObject::NoticiaItem>& items);
    static void ConvertDate(QList<NoticiaObject::NoticiaItem>& items);
    void FirstPage(const QString& json);
    void FollowingPage(const QString& json);
    void Detail(const QString& json);
    bool ReloadNoticias();
    void OpenNoticia(int index);
    void LoadNoticiaDetalle();
    void LoadNoticiaOpen(int step);
    void WaitForNextPage();
    void RestoreCurrent();
    void ShowLayer(bool video);
    /// Fades a layer back in at the end of a change, then `then`.
    void FadeLayerIn(bool video, std::function<void()> then);
    void UpdateTitleOpenNoticia();
    void EnableNoticia(bool tog, bool instant);
    /// Adds the web view and lets the screen turn; `delayed` waits a second first.
    void OpenVideo(bool delayed);
    QObject* VideoSteps();
    void FollowOrientation();
    void ClearPreselection();
    Routine GetImagen(int i, bool isOpen);
    Routine SendingVisto(int id);
    Routine WaitForNoticiaImagenes(int serial);
    Routine LoadNoticiaImagen(QString url, int slot, int serial);
    /// The detail's picture slots by id: 1 body picture 2, 2 body picture 3, 3 the full picture.
    void SetTexture(int id, const QImage& picture);
    QImage GetTexture(int id) const;
    static Routine DelayVideo(QObject* steps, NoticiasFeed* feed);
    Routine UpdateContent(bool v, int serial);
    GenericPanel& Layer(bool video) { return video ? noticiaVideoCanvas : noticiaContentCanvas; }

    Host* m_host;
    int userID = 0;
    int currentLimit = 0;
    bool hasBeenSet = false;
    bool isReloadingNoticia = false;
    bool cargarNoticias = false;
    int colorInterval = 0;
    /// An item preselected by the banner is being opened.
    bool hasNoticiaSelectedFromOutside = false;
    /// "Next" past the last loaded item waits for the following page.
    bool m_nextWaitsForPage = false;
    bool canRotate = false;
    NoticiaObject::NoticiaDetalleData m_detalle;
    QSet<int> m_downloading;
    /// Counts the details asked for, so that the pictures of one never land in the next.
    int m_serial = 0;
    /// Owns the video's delayed steps: deleting it cancels them.
    QPointer<QObject> m_videoSteps;
};
