#pragma once

#include "core/sections/SectionBase.h"
#include "news/common/NoticiasFeed.h"

#include <QPointer>

/// The news section: the company's news as a list that loads itself eight items at a time, newest first, and
/// the detail of one item over it. The home banner can open it straight on an item.
class NoticiasManager : public SectionBase, private NoticiasFeed::Host {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NoticiasFeed* feed READ Feed CONSTANT)

public:
    explicit NoticiasManager(QQuickItem* parent = nullptr);
    ~NoticiasManager() override;

    static inline QPointer<NoticiasManager> instance;
    static NoticiasManager* GetInstance() { return instance; }
    /// The home banner's entry, before the scene loads: the item's id, format, title, date stamp, picture, seen
    /// flag and title width; `tog` false withdraws it.
    static void SetNoticiaStart(int i, int f, const QString& t, const QString& d, const QImage& tex, bool v, double w,
                                bool tog);

    const QString sceneName = QStringLiteral("Noticias");
    const QString analyticsName = QStringLiteral("Noticias");
    NoticiasFeed* Feed() { return &m_feed; }

    Q_INVOKABLE void BackButton() override;
    void ForceCloseAllPanels() override;
    void Kill() override;
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSON() override;
    void ErrorJSONid(int mode) override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

private:
    void Request(const QString& url, const Form& form, int mode) override;
    void ShowLoading(bool on) override;
    void Warn(const QString& text) override;
    void SeenMarked() override;
    void FirstPageShown() override;
    void RevealWithDetail() override;
    void Unreadable(int mode) override;
    void OpenShortcut(const QString& json) override;
    void RowTapped(const NoticiaObject::NoticiaItem& item) override;
    void Stepped(const NoticiaObject::NoticiaItem& item) override;

    /// The news kind of this section.
    static constexpr int wsMode = 1;
    NoticiasFeed m_feed{this, wsMode, this};
    QMetaObject::Connection m_startData;
};
