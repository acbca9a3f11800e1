#pragma once

#include "engine/Component.h"
#include "engine/State.h"

#include <QPointer>
#include <QSizeF>

#include <limits>

/// A box that follows its text's preferred size within limits, on the axes that it controls, plus a padding
/// around the text. It does nothing until `Refresh` has been called once; then it fits again whenever the
/// text, its own size or its axes change.
class TextSizer : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* text READ text WRITE setText NOTIFY textChanged)

public:
    enum Mode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
    Q_ENUM(Mode)

    /// Also size the text's own box.
    INPUT(bool, resizeTextObject, true)
    INPUT(QSizeF, padding)
    INPUT(QSizeF, maxSize, QSizeF(1000, std::numeric_limits<double>::infinity()))
    INPUT(QSizeF, minSize)
    INPUT(int, controlAxes, Both)

public:
    explicit TextSizer(QQuickItem* parent = nullptr);

    QQuickItem* text() const { return m_text; }
    void setText(QQuickItem* item);

    virtual double MinX() const;
    virtual double MinY() const;
    virtual double MaxX() const;
    virtual double MaxY() const;

    /// Arms the sizer and fits it anew in the next frame.
    Q_INVOKABLE virtual void Refresh();
    /// Fits the box now if anything changed since the last fitting.
    void Fit();

Q_SIGNALS:
    void textChanged();

protected:
    void OnFrame() override;

private Q_SLOTS:
    void TextEdited() { Wake(); }

private:
    bool Controls(Mode axis) const { return (*controlAxes & axis) != 0; }
    void Wake();

    QPointer<QQuickItem> m_text;
    QString _lastText;
    int _lastControlAxes = -1;
    QSizeF _lastSize;
    bool _forceRefresh = false;
    bool _isTextNull = true;
    QPointer<QQuickItem> _textRectTransform;
    QMetaObject::Connection m_textEdits;
};
