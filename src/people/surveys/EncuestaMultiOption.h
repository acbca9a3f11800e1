#pragma once

#include "people/surveys/EncuestaOptions.h"

#include <QList>

/// A multiple-choice question: each option flips on its own; the answer is the marked alternatives' ids.
class EncuestaMultiOption : public EncuestaOptions {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A question view belongs to its container")

public:
    explicit EncuestaMultiOption(QObject* parent = nullptr);
    ~EncuestaMultiOption() override;

    /// The alternative ids of the last reloaded answer.
    QList<int> n;

    void ConvertAnswer() override;
    void ReloadAnswer(const QString& answer) override;
    bool CheckIfHasAnswers() const override;
};
