#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/Component.h"
#include "engine/Routine.h"

/// A full-screen read-out of the text being typed into a field, with a title and an optional counter, that
/// grows with the text; passwords show as asterisks. The sign-in screen drives it from its fields.
class GenericInputViewer : public Component {
    Q_OBJECT
    QML_ELEMENT
    OWNED(GenericPanel, panel)
    /// The text as shown.
    STATE(QString, mainText)
    STATE(QString, titleText)
    STATE(bool, counterShown, false)
    STATE(QString, curCounterText, QStringLiteral("0"))
    STATE(QString, baseCounterText)
    /// The read-out is shown.
    STATE(bool, isEnabled, false)
    /// The height of the read-out's frame.
    STATE(double, rectHeight, 87.7 + 74.47)
    /// The height of the shown text, as laid out.
    INPUT(double, textHeight, 0)
    Q_PROPERTY(double topSize READ TopSize CONSTANT)
    Q_PROPERTY(double bottomSize READ BottomSize CONSTANT)

public:
    explicit GenericInputViewer(QQuickItem* parent = nullptr);
    ~GenericInputViewer() override;

    const double topSize = 87.7;
    const double bottomSize = 74.47;
    double lastTextHeight = 0;
    double TopSize() const { return topSize; }
    double BottomSize() const { return bottomSize; }

    Q_INVOKABLE void EnableInputViewer(bool on);
    Q_INVOKABLE void SetTitle(const QString& t) { titleText = t; }
    Q_INVOKABLE void SetCounterData(bool on, int max);
    /// Shows `t` while the read-out is shown: one blank for nothing, an asterisk per character when `pass`.
    Q_INVOKABLE void UpdateText(const QString& t, bool pass);

protected:
    void OnStarted() override;

private:
    void CheckSize();
    Routine Resize();
};
