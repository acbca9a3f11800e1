#pragma once

#include "people/surveys/EncuestaBase.h"
#include "people/surveys/EncuestaTogOptionOBJ.h"

#include <QList>

/// What the two choice questions share: a fixed set of option slots, filled from the question's alternatives
/// (further alternatives are not shown) and hidden when the question has fewer.
class EncuestaOptions : public EncuestaBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A question view belongs to its container")
    Q_PROPERTY(QList<QObject*> optionList READ Options CONSTANT)

public:
    /// Option buttons in each choice view.
    static constexpr int Slots = 8;

    EncuestaOptions(EncuestaTogOptionOBJ::OptionType type, QObject* parent);
    ~EncuestaOptions() override;

    QList<EncuestaTogOptionOBJ*> optionList;

    void SetData(const EncuestaObject::EncuestaStepData& question, bool canInit) override;
    QList<QObject*> Options() const;

protected:
    /// The slot that shows alternative `id`, or -1.
    int FindOption(int id) const;
};
