#pragma once

#include "core/sections/SectionBase.h"
#include "engine/State.h"
#include "engine/Tween.h"

#include <QPointer>
#include <QUrl>

/// The section of a module that is a web page: a titled header over the in-app web view, which is created
/// once the section has slid in and destroyed, cache and all, by the back key. The home screen sets the
/// address and the title with `SetParameters` before it opens the scene.
class GenericIFrameManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, titleText)
    /// The address that the web view shows; empty while there is no web view.
    STATE(QUrl, page)
    STATE(double, pageOpacity, 0)
    /// The module has no address to show: the page area says so instead of staying blank.
    STATE(bool, noPage, false)

public:
    explicit GenericIFrameManager(QQuickItem* parent = nullptr);

    static inline QString url;
    static inline QString titleName;
    static void SetParameters(const QString& u, const QString& t);

    bool HasFrame() const { return !page->isEmpty(); }
    /// Puts the web view over the page area with a fade; once.
    void SetIFrame();
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    QMetaObject::Connection m_onStart;
    QPointer<Tween> m_fade;
};
