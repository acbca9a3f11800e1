#pragma once

#include "core/input/GenericInputViewer.h"

#include <QPointer>
#include <QString>

/// The full-screen read-out of the login screen's fields: it follows the one field being typed into, titled with
/// the field's placeholder, and shows the passwords masked.
class FieldReadout {
public:
    enum class Field { None, Rut, Pass, RecoMail, NewPass, RepeatNewPass };

    GenericInputViewer* Viewer() const { return m_viewer; }
    void SetViewer(GenericInputViewer* viewer) { m_viewer = viewer; }

    /// Shows the read-out over `field`, which holds `text`.
    void Open(Field field, const QString& title, const QString& text);
    void Close();
    /// `field` now holds `text`: shown while the read-out follows that field.
    void Show(Field field, const QString& text);

private:
    QPointer<GenericInputViewer> m_viewer;
    Field m_field = Field::None;
};
