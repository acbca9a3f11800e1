/*
 * Keeps paragraph separators apart from new lines in a plain TextEdit, whose document turns both
 * into blocks. A block begun by a paragraph separator carries a Paragraph mark as its user data:
 * Write and the typing filter set the marks, and Read turns them back into characters. Follow
 * installs the filter, without which typed separators get no mark.
 */
#include "engine/TypedText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

/// Marks a block that a typed or written paragraph separator began, rather than a new line.
class Paragraph final : public QTextBlockUserData {};

/// Types a paragraph separator into a plain TextEdit itself: the box would make it a new line like any other.
class ParagraphTyping final : public QObject {
public:
    using QObject::QObject;

    static ParagraphTyping* Instance()
    {
        static ParagraphTyping* filter = new ParagraphTyping;
        return filter;
    }

protected:
    bool eventFilter(QObject* box, QEvent* event) override
    {
        QString typed;
        if (event->type() == QEvent::KeyPress) {
            typed = static_cast<QKeyEvent*>(event)->text();
        } else if (event->type() == QEvent::InputMethod) {
            const auto* input = static_cast<QInputMethodEvent*>(event);
            // Text still being composed, or an input that replaces text around the cursor, is left
            // to the box.
            if (!input->preeditString().isEmpty() || input->replacementLength() != 0)
                return false;
            typed = input->commitString();
        }
        if (!typed.contains(QChar::ParagraphSeparator) || box->property("readOnly").toBool())
            return false;
        const QVariant document = box->property("textDocument");
        auto* holder = document.value<QQuickTextDocument*>();
        if (!holder || box->property("textFormat").toInt() != Qt::PlainText)
            return false;
        QTextCursor cursor(holder->textDocument());
        cursor.setPosition(box->property("selectionStart").toInt());
        // With the selection spanned, the first insertion below replaces it, as ordinary typing
        // would.
        cursor.setPosition(box->property("selectionEnd").toInt(), QTextCursor::KeepAnchor);
        // One edit block makes the whole insertion a single undo step.
        cursor.beginEditBlock();
        const QStringList parts = typed.split(QChar::ParagraphSeparator);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                cursor.insertBlock();
                // After insertBlock the cursor stands in the new block, which takes ownership of
                // the mark.
                cursor.block().setUserData(new Paragraph);
            }
            cursor.insertText(parts[i]);
        }
        cursor.endEditBlock();
        box->setProperty("cursorPosition", cursor.position());
        // The event ends here; passed on, the box would insert the text a second time.
        return true;
    }
};

} // namespace

QTextDocument* TypedText::Document(const QObject* box)
{
    auto* holder = box->property("textDocument").value<QQuickTextDocument*>();
    // The holder is tested first because a missing textFormat reads as 0, which equals
    // Qt::PlainText.
    return holder && box->property("textFormat").toInt() == Qt::PlainText ? holder->textDocument() : nullptr;
}

QString TypedText::Read(const QObject* box)
{
    if (!box)
        return {};
    const QTextDocument* document = Document(box);
    if (!document)
        return box->property("text").toString();
    QString text;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Blocks "a", "b" (marked) and "c" read as a, paragraph separator, b, new line, c; nothing
        // precedes the first block.
        if (block != document->begin())
            text += dynamic_cast<Paragraph*>(block.userData()) ? QChar(QChar::ParagraphSeparator) : QChar(u'\n');
        text += block.text();
    }
    return text;
}

void TypedText::Write(QObject* box, const QString& text)
{
    if (!box)
        return;
    box->setProperty("text", text);
    QTextDocument* document = Document(box);
    if (!document)
        return;
    // Every separator began a block; those that were paragraph separators are marked so.
    QTextBlock block = document->begin();
    // Walks text and blocks in step, one block for each separator. In "a\r\nb" the \r is skipped,
    // so the pair moves on by one block and not two; otherwise later marks would land on the wrong
    // blocks.
    for (qsizetype i = 0; i < text.size() && block.isValid(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        if (c != u'\n' && c != u'\r' && c != QChar::ParagraphSeparator)
            continue;
        block = block.next();
        if (block.isValid() && c == QChar::ParagraphSeparator)
            block.setUserData(new Paragraph);
    }
}

QString TypedText::Shown(QString text)
{
    return text.replace(QChar::ParagraphSeparator, u'\n');
}

void TypedText::Follow(QObject* box)
{
    if (box && Document(box))
        box->installEventFilter(ParagraphTyping::Instance());
}
