#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/State.h"
#include "people/surveys/EncuestaObject.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One way of answering a question (free text, single or multiple choice): it shows the question, says whether
/// an answer is given, encodes it as the text that is posted and can show a stored answer again.
class EncuestaBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A question view belongs to its container")
    OWNED(GenericPanel, panel)
    STATE(QString, title)

public:
    explicit EncuestaBase(QObject* parent = nullptr);
    ~EncuestaBase() override;

    double offsetY = 0;
    QString answerConverted;
    bool locked = false;

    /// Shows `question`; with `canInit` the view forgets what it showed before.
    virtual void SetData(const EncuestaObject::EncuestaStepData& question, bool canInit);
    /// An option of the view was marked.
    virtual void OnTog(int index) { Q_UNUSED(index) }
    virtual void ConvertAnswer() {}
    virtual void ReloadAnswer(const QString& answer) { Q_UNUSED(answer) }
    virtual bool CheckIfHasAnswers() const { return false; }

    void Init(double o);
    void EnableQuestion(bool show);
    /// The answer as it is posted.
    QString GetAnswers();
    void SetLock(bool on) { locked = on; }
};
