#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/Routine.h"
#include "engine/State.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Tween;

/// The form that sends a free-text message to a company team (culture, the safety committee): it fades in over its
/// page, counts the characters typed, enables its send button once the edit ends with some text, and posts the text
/// with the user's id. The reply counts as sent when it contains "true"; a failure keeps the form open with its text.
class MensajeForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A form belongs to its screen")
    OWNED(GenericPanel, msgPanel)
    STATE(double, boxScale, 0)
    STATE(bool, isMSG, false)
    STATE(bool, isMSGAnimating, false)
    /// The text taken when the edit ended, which is what is sent.
    STATE(QString, msgText)
    /// The text in the field, which the form empties when it opens.
    STATE(QString, inputText)
    STATE(int, msgCounter, 0)
    STATE(bool, sendEnabled, false)
    STATE(bool, isSending, false)
    /// The field's character limit.
    INPUT(int, msgCounterMax, 300)

public:
    explicit MensajeForm(QObject* parent = nullptr);
    ~MensajeForm() override;

    /// The off-screen offset that a closed form waits at.
    double offset = 1080;
    /// The texts of the two outcomes.
    QString sentText = u"Tu mensaje ha sido enviado exitosamente."_qs;
    QString problemText = u"Ha ocurrido un problema. Inténtelo nuevamente"_qs;
    /// The analytics event of a message sent; none when empty.
    QString sentEvent;

    void Place(double baseOffsetX);
    Q_INVOKABLE void EnableMSGPanel(bool tog);
    void InitMSG();
    Q_INVOKABLE void OnMsgChanged(const QString& text);
    Q_INVOKABLE void SetMsg(const QString& text);
    Q_INVOKABLE void SetSendMsg();

private:
    Routine SendMsg();
    QPointer<Tween> m_fade;
    QPointer<Tween> m_scale;
};
