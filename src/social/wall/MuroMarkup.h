#pragma once

#include <QColor>
#include <QDate>
#include <QString>

/// The wall's rules on texts: how a post's links are shown, which address a tapped link opens, and how dates,
/// counts and band colours from the service are read.
namespace MuroMarkup {

/// The post text with each link tag wrapped in the blue, italic, bold look.
QString MarkLinks(const QString& text);
/// The address that a tapped link opens in the browser, always https; empty when nothing is to be opened.
QString LinkToOpen(const QString& link);
/// A publication date in any of the shapes the service uses; invalid when unreadable.
QDate ParseFecha(const QString& text);
/// "05 de marzo del 2021"; empty for a date that cannot be read.
QString FechaTexto(const QString& text);
/// A count sent as decimal text; 0 for anything else.
int Count(const QString& text);
/// The author band's colour; invalid (the default look) for an empty or unreadable one.
QColor BandColor(const QString& text);
/// Text that a rich label shows as typed.
QString Escaped(const QString& text);
/// The first letters of the first two words of a name, for a picture that has not come: "CR".
QString Initials(const QString& name);

} // namespace MuroMarkup
