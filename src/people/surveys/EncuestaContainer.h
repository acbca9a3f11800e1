#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/State.h"
#include "engine/Tween.h"
#include "people/surveys/EncuestaInput.h"
#include "people/surveys/EncuestaMultiOption.h"
#include "people/surveys/EncuestaToggle.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// One of the two sliding containers of a running survey: it holds a view of each question kind, slides in with
/// one question while its twin slides out with the other, and can be locked once the last answer is given.
class EncuestaContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A container belongs to its survey")
    OWNED(GenericPanel, panel)
    OWNED(EncuestaInput, input)
    OWNED(EncuestaToggle, toggle)
    OWNED(EncuestaMultiOption, multi)
    /// The view shown: 0 free text, 1 single choice, 2 multiple choice.
    STATE(int, currentType, 0)
    /// The overlay that takes every touch after the last answer.
    STATE(bool, lockShown, false)

public:
    explicit EncuestaContainer(QObject* parent = nullptr);
    ~EncuestaContainer() override;

    double offsetX = 1080;

    void Init(double offset);
    void Init() { Init(offsetX); }
    /// Shows `question` in the view of `type`, in place (`atStart`) or sliding in from side `dir`.
    void SetEnter(int dir, int type, const EncuestaObject::EncuestaStepData& question, bool canInit, bool atStart);
    /// Slides out towards -`dir`; `Exited` fires when it has gone.
    void SetExit(int dir);
    void EnableLockEnd(bool show) { lockShown = show; }
    void ReloadAnswers(const QString& answer) { View(*currentType).ReloadAnswer(answer); }
    bool ReturnEncuestaState() const { return View(*currentType).CheckIfHasAnswers(); }
    QString GetAnswer() { return View(*currentType).GetAnswers(); }
    int GetCurrentType() const { return *currentType; }
    EncuestaBase& View(int type);
    const EncuestaBase& View(int type) const;

Q_SIGNALS:
    void Exited();

private:
    QPointer<Tween> m_slide;
};
