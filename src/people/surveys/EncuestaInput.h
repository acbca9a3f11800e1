#pragma once

#include "people/surveys/EncuestaBase.h"

/// A free-text question: the text as typed, and a counter of its characters.
class EncuestaInput : public EncuestaBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A question view belongs to its container")
    STATE(QString, text)
    STATE(QString, counterText, QStringLiteral("0"))

public:
    explicit EncuestaInput(QObject* parent = nullptr);
    ~EncuestaInput() override;

    /// What the user typed.
    Q_INVOKABLE void Edit(const QString& value) { SetText(value); }

    void SetData(const EncuestaObject::EncuestaStepData& question, bool canInit) override;
    void ConvertAnswer() override { answerConverted = *text; }
    void ReloadAnswer(const QString& answer) override { SetText(answer); }
    bool CheckIfHasAnswers() const override { return !text->isEmpty(); }

private:
    void SetText(const QString& value);
};
