#pragma once

#include "people/surveys/EncuestaOptions.h"

/// A single-choice question: marking an option unmarks the one marked before.
class EncuestaToggle : public EncuestaOptions {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A question view belongs to its container")

public:
    explicit EncuestaToggle(QObject* parent = nullptr);
    ~EncuestaToggle() override;

    /// The slot of the marked option; -1 for none.
    int currentOption = -1;

    void SetData(const EncuestaObject::EncuestaStepData& question, bool canInit) override;
    void OnTog(int index) override;
    void ConvertAnswer() override;
    void ReloadAnswer(const QString& answer) override;
    bool CheckIfHasAnswers() const override { return currentOption >= 0; }
};
