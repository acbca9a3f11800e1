#pragma once

#include "engine/State.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// A drop-down of the lodging forms: its options are texts and its selection an index. The form that owns it
/// fills it and reads the text selected; a pick by the user raises `picked` after the selection has changed.
class Selector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a form")
    STATE(QStringList, options)
    STATE(int, currentIndex, -1)
    /// Usable exactly while it has options.
    DERIVED(bool, usable, !options->isEmpty())

public:
    explicit Selector(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    /// Replaces the options and selects the first one, without raising `picked`.
    void Fill(const QStringList& list)
    {
        options = list;
        currentIndex = list.isEmpty() ? -1 : 0;
    }
    /// Takes another selector's options and selection.
    void CopyFrom(const Selector& other)
    {
        options = *other.options;
        currentIndex = *other.currentIndex;
    }
    /// The text of the selected option; empty when nothing is selected.
    QString Text() const
    {
        const int i = *currentIndex;
        return i >= 0 && i < options->size() ? options->at(i) : QString();
    }

    /// The user picked an option.
    Q_INVOKABLE void pick(int index)
    {
        if (index < 0 || index >= options->size())
            return;
        currentIndex = index;
        Q_EMIT picked();
    }

Q_SIGNALS:
    void picked();
};
