#pragma once

#include "engine/State.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class EncuestaBase;

/// One option button of a choice question: a radio of a single choice, or a check of a multiple choice.
class EncuestaTogOptionOBJ : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An option belongs to its question view")
    STATE(QString, title)
    STATE(bool, isTog, false)
    /// Whether the slot shows an alternative of the question.
    STATE(bool, shown, false)

public:
    enum class OptionType { Toggle = 0, MultiOption = 1 };

    EncuestaTogOptionOBJ(OptionType type, QObject* parent);
    ~EncuestaTogOptionOBJ() override;

    EncuestaBase* encuesta = nullptr;
    int id = 0;
    int idQuestion = 0;
    OptionType optionType = OptionType::Toggle;

    /// Shows alternative `alternativa` in slot `index`; with `canInit` unmarked first.
    void SetData(int index, int alternativa, const QString& text, bool canInit);
    /// The button's tap.
    Q_INVOKABLE void TogOption();
    void SetTog(bool on) { isTog = on; }
    void Init() { SetTog(false); }
    bool GetTog() const { return *isTog; }
    int GetAnswer() const { return idQuestion; }
    void SetEncuesta(EncuestaBase* view) { encuesta = view; }
};
