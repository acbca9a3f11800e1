#pragma once

#include <QLoggingCategory>
#include <QString>

/// The log of the login screen, "velunda.login", which all of its classes write to.
Q_DECLARE_LOGGING_CATEGORY(lcLogin)

/// The warnings that more than one step of the login screen shows.
namespace LoginText {
inline const QString ProblemLater = QStringLiteral("Ha ocurrido un problema. Inténtelo mas tarde");
inline const QString MissingFields = QStringLiteral("Faltan campos por rellenar");
} // namespace LoginText
