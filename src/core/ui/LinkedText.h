#pragma once

#include "engine/State.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// A text of the app's markup whose links can be tapped: it gives a `LinkText` view its html, and the view
/// reports each tap with the href under it (empty between links). What a tap does is the subclass's.
class LinkedText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use OpenHyperLink, OpenHyperlinks or HyperlinkText")
    /// The text in the app's markup, links as <link="address">.
    INPUT(QString, markup)
    /// The label's font size and width in canvas units.
    INPUT(double, baseSize, 0)
    INPUT(double, width, 0)
    /// The colour of links that the markup does not colour; unset, they take the palette's link look.
    INPUT(QColor, color)
    STATE(QString, html)

public:
    explicit LinkedText(QObject* parent = nullptr);

    /// The addresses of the links, by index.
    const QStringList& Links() const { return m_links; }
    /// A tap on the text; `href` is what the text has under the pointer.
    Q_INVOKABLE void Click(const QString& href);

protected:
    /// A tap on the link at `index`, or off every link (-1).
    virtual void OnClick(int index) = 0;

private:
    void Restyle();

    QStringList m_links;
};

/// Hands the address of a tapped link to its owner.
class OpenHyperLink : public LinkedText {
    Q_OBJECT
    QML_ELEMENT
public:
    using LinkedText::LinkedText;
Q_SIGNALS:
    void OnOpenLink(const QString& link);

protected:
    void OnClick(int index) override;
};

/// Opens a tapped link with the system, as the text writes it: browser, dialler or mail program.
class OpenHyperlinks : public LinkedText {
    Q_OBJECT
    QML_ELEMENT
public:
    using LinkedText::LinkedText;

protected:
    void OnClick(int index) override;
};

/// Tells its owner that a link was tapped; the owner reads which one from `linkIndex`.
class HyperlinkText : public LinkedText {
    Q_OBJECT
    QML_ELEMENT
    /// The index of the link last tapped, -1 when the tap hit no link.
    STATE(int, linkIndex, -1)

public:
    using LinkedText::LinkedText;
Q_SIGNALS:
    void OnClickHyperlink();

protected:
    void OnClick(int index) override;
};
