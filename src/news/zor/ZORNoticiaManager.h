#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "news/common/NoticiasFeed.h"

#include <QPointer>

/// The news of the ZOR programme: the news list and detail as a panel that slides over the ZOR section, with
/// the programme's own kind of news, ten-second limits on its requests and its own warnings.
class ZORNoticiaManager : public Component, private NoticiasFeed::Host {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NoticiasFeed* feed READ Feed CONSTANT)
    OWNED(GenericPanel, panel)
    STATE(bool, isEnabled, false)
    STATE(bool, isAnimating, false)
    /// False when the first page could not be read or held nothing: the programme has no news to show.
    STATE(bool, canLoadNoticias, true)
    /// The owner's main canvas, which goes while the panel covers it.
    STATE(double, ownerAlpha, 1)

public:
    explicit ZORNoticiaManager(QQuickItem* parent = nullptr);
    ~ZORNoticiaManager() override;

    static inline QPointer<ZORNoticiaManager> instance;
    static ZORNoticiaManager* GetInstance() { return instance; }

    /// The news kind of the programme, and how long its pages and details may take.
    static constexpr int Tipo = 2;
    static constexpr Seconds Limit = 10s;
    static inline const QString NoConnectionText =
        QStringLiteral("No se pudo obtener la noticia. Revisa tu conexión e inténtalo mas tarde.");
    static inline const QString LaterText = QStringLiteral("No se pudo obtener la noticia. Inténtalo mas tarde.");

    const QString analyticsName = QStringLiteral("Noticias");
    NoticiasFeed* Feed() { return &m_feed; }

    /// Called by the owner when it starts: the owner and the hidden offset.
    void Init(SectionBase* m, double o);
    /// The first page, which the owner requests itself (mode 0); modes 1 and 2 are the panel's own.
    void SetJSON(const QString& json, int mode);
    Q_INVOKABLE void EnableNoticiaManager(bool tog);
    Q_INVOKABLE void BackButton();
    /// Closes everything at once, for the owner's close-all.
    void ForceClose();

    int GetListLimit() const { return m_feed.listLimit; }
    bool GetNoticiaState() const { return *canLoadNoticias; }
    bool GetManagerState() const { return *isEnabled; }

protected:
    void OnCreated() override;

private:
    void Request(const QString& url, const Form& form, int mode) override;
    void ShowLoading(bool on) override;
    void Warn(const QString& text) override;
    void SeenMarked() override;
    void FirstPageShown() override;
    void RevealWithDetail() override {}
    void Unreadable(int mode) override;
    void OpenShortcut(const QString& json) override;
    void RowTapped(const NoticiaObject::NoticiaItem& item) override;
    void Stepped(const NoticiaObject::NoticiaItem& item) override;
    Routine Post(QString url, Form form, int mode);
    void NoNews();

    QPointer<SectionBase> manager;
    double baseOffsetX = 1080;
    NoticiasFeed m_feed{this, Tipo, this};
};
