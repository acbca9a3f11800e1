#pragma once

#include "engine/State.h"
#include "engine/Tween.h"
#include "equipment/clothing/RopaReglas.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// A drop control that holds a list of options and shows the chosen one. It opens no list of its own: its owner
/// hands it to the option pop-up, which writes the choice back.
class RopaCorpPopupDropButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each row holds its own")
    /// The caption: the chosen option, or the default text.
    STATE(QString, caption)
    /// Something is chosen: bold caption and cancel button, no arrow.
    STATE(bool, chosen, false)
    STATE(bool, interactable, true)
    STATE(int, currentIndex, -1)
    /// The red outline: how red (1 red, 0 the normal colour) and how wide.
    STATE(bool, isRed, false)
    STATE(double, redness, 0)
    STATE(double, outlineWidth, 1)

public:
    explicit RopaCorpPopupDropButton(const QString& textDefault = {}, QObject* parent = nullptr);

    QList<RopaReglas::RopaCorpPopupOBJ> list;
    QString textDefault;
    QString textPopup;

    void SetDefault(bool onStart);
    void SetValue(int i);
    /// The cancel button's handler.
    Q_INVOKABLE void Cancel();
    /// Outlines the control in red for 10 s, then fades back in 0.5 s; nothing while it is red.
    void MarkRed();
    /// The red outline's steps: how red (1 red, 0 the normal colour), and how wide.
    void OutlineColor(double to);
    void OutlineBorder(double to);
    void ClearList() { list.clear(); }
    void SetInteractable(bool tog) { interactable = tog; }
    int GetIndex() const { return *currentIndex; }
    /// The chosen option's caption; empty without a choice.
    QString GetTitleValue() const;
    void SetPopupText(const QString& t) { textPopup = t; }

Q_SIGNALS:
    /// The choice changed.
    void OnValue();
    /// The cancel button was pressed, before the choice is cleared.
    void OnSetCancel();

private:
    QPointer<Tween> m_colour;
    QPointer<Tween> m_border;
};
