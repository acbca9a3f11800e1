#pragma once

#include "engine/Settings.h"

#include <QString>

/// Addresses named by the packaged content files: a picture, page or document path there is relative to the
/// company's media server unless it is a full http(s) address, so the files work against any server.
class CorporateMedia {
public:
    CorporateMedia() = delete;

    /// The media server's address; empty means the "/media/" folder of the web services' host.
    static inline const Setting<QString> mediaUrl{
        "corporate.mediaUrl", QString(),
        QStringLiteral("Address that the packaged content's picture and document paths are relative to")};

    /// `path` as a full address: a full http(s) address as it stands, an empty one empty.
    static QString Resolve(const QString& path);
};
