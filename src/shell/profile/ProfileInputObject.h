#pragma once

#include "engine/Routine.h"
#include "engine/State.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// One row of the profile: the value shown, the field that edits it and the value typed and not yet saved.
class ProfileInputObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile section owns its rows")
    /// The value shown while not editing.
    STATE(QString, dataText)
    /// The field's text, which the user types.
    INPUT(QString, fieldText)
    /// What the user typed when the field was last left; empty when nothing waits to be saved.
    STATE(QString, finalData)
    /// The editing part is shown (else the display part).
    STATE(bool, editMode, false)

public:
    ProfileInputObject(bool isPass, QObject* parent);

    /// A password row has no display part.
    const bool isPass;

    void SetEditMode(bool on) { editMode = on; }
    /// Waits for the layout to settle, then shows the display part.
    Routine ResetLayout();
    void SetText(const QString& s);
    void ClearField();
    void SetTextData(const QString& s) { finalData = s; }
    QString GetTextData() const { return *finalData; }
    void ClearTextData() { finalData = QString(); }

    /// The field's end of editing: its text becomes the pending value.
    Q_INVOKABLE void EndEditing() { finalData = *fieldText; }
};
