#pragma once

#include "server/Reply.h"
#include "server/Request.h"

#include <QString>

#include <optional>

namespace StandIn {

class Db;

/// The second web server: the breakfast sign-up and the complaints book, each opened with a token that an area
/// gives out, and the app's download page.
class Pages {
public:
    static constexpr auto Breakfast = "inscripcion-desayuno";
    static constexpr auto Complaints = "libro-digital";

    /// A new token that opens `page` (Breakfast or Complaints) for the colleague `userId`.
    static QString IssueToken(Db& db, const QString& page, qint64 userId);

    /// The page at `request.path` (from the root), or nothing.
    static std::optional<Reply> Serve(const Request& request, Db& db);

    /// `path` as it may be logged: a page's token is a key to a colleague's page, so it shows as "***".
    static QString LoggedPath(const QString& path);

    /// Wraps `body` in a small page in the look of the company's pages; `title` and `body` must already be HTML. The
    /// app's header names the page, so `title` is only the document's.
    static QString Html(const QString& title, const QString& body);
};

} // namespace StandIn
