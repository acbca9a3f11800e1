#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

#include <QPointer>
#include <QUrl>

/// The animated message pop-up: a dimmed full-screen panel whose box springs open, shows a text and either
/// closes itself 3 s after it has appeared or waits for the user or its owner.
class PanelWarning : public Component {
    Q_OBJECT
    QML_ELEMENT
    OWNED(GenericPanel, panel, GenericPanel::X)
    STATE(double, boxScale, 0)
    STATE(QString, warningText)
    /// A message in the app's markup (sizes, line heights, bold) is shown styled: `warningHtml`, as rich text.
    STATE(bool, richText, false)
    STATE(QString, warningHtml)
    /// The message tells of something done ("enviada con éxito"), not of a problem: the pop-up shows a tick.
    STATE(bool, isGoodNews, false)
    /// The font size of the message's label, the base of the markup's relative sizes.
    INPUT(double, textSize, 0)
    INPUT(bool, forceAvoidWarningText, false)
    STATE(bool, isEnabled, false)
    STATE(bool, isPopUp, false)
    STATE(bool, isAnimating, false)
    STATE(bool, closeLocked, false)
    STATE(bool, forceLock, false)

public:
    explicit PanelWarning(QQuickItem* parent = nullptr);
    ~PanelWarning() override;

    /// Shows a message: see the four ways in the class comment of each caller.
    Q_INVOKABLE virtual void SetWarning(const QString& mensaje, bool delayClose, bool canLockClose, bool canForceLock);
    /// Whether a message tells of something done rather than of a problem.
    static bool IsGoodNews(const QString& mensaje);
    /// The close control's handler.
    Q_INVOKABLE void ForceClose();
    /// Closes the pop-up, whatever its flags.
    Q_INVOKABLE void ClosePanel();
    bool IsActive() const { return *isEnabled; }
    bool GetAnimatingState() const { return *isAnimating; }

Q_SIGNALS:
    /// Fired when the pop-up starts to close.
    void OnDisableWarning();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void EnablePanel(bool tog, bool delayClose);

private:
    Routine SelfClose(double timer);
    void StopAnimations();

    QPointer<Tween> m_fade;
    QPointer<Tween> m_scale;
    /// Each self-closing wait runs in an object of its own, so that closing can end them all.
    QPointer<QObject> m_waits;
    int m_generation = 0;
};

/// The pop-up that every screen uses for its messages.
class GenericPanelWarning : public PanelWarning {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GenericPanelWarning(QQuickItem* parent = nullptr);
    ~GenericPanelWarning() override;

    static QPointer<GenericPanelWarning> instance;
    static GenericPanelWarning* GetInstance() { return instance; }

    /// What the user is told when the device has nothing that opens a link that leaves the app.
    static QString LinkRefused(const QUrl& link);

protected:
    void OnCreated() override;

private:
    /// Listens to the device's links, and again after the device's forms change.
    void FollowLinks();
    QMetaObject::Connection m_refusals;
};
