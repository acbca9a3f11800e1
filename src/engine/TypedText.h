#pragma once

#include <QObject>
#include <QString>

class QTextDocument;

/// The text of a text box as it was typed. A plain TextEdit's own `text` is its document's plain text, in which a
/// no-break space has become a space and a line or paragraph separator a new line; these read and write the
/// characters themselves, and a box that follows keeps a typed paragraph separator apart from a new line.
///
///     TypedText::Follow(field);
///     const QString text = TypedText::Read(field);
class TypedText {
public:
    /// The box's text; any box with a `text` property.
    static QString Read(const QObject* box);
    static void Write(QObject* box, const QString& text);
    /// From now on a paragraph separator typed into the box reads as one, not as a new line.
    static void Follow(QObject* box);
    /// `text` as a plain Text item is to show it: a paragraph separator, which it would draw as nothing, breaks the
    /// line as a new line does.
    static QString Shown(QString text);

private:
    /// The document of a plain TextEdit; none for any other box.
    static QTextDocument* Document(const QObject* box);
};
