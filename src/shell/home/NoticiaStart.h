#pragma once

#include <QImage>
#include <QString>

#include <optional>

/// The news item that a tap on a home banner asks the news section to open straight away: the home sets it
/// before it opens the section, and the news section takes it once when it starts.
class NoticiaStart {
public:
    /// The item as the banner showed it.
    struct NotTempData {
        int id = 0;
        int formato = 0;
        QString title;
        QString date;
        QImage texture;
        bool visto = false;
        double infoWidth = 0;
    };

    static void SetNoticiaStart(NotTempData item) { pending() = std::move(item); }
    /// The item, once; nothing when no banner asked.
    static std::optional<NotTempData> Take() { return std::exchange(pending(), std::nullopt); }
    static bool IsPending() { return pending().has_value(); }

private:
    static std::optional<NotTempData>& pending()
    {
        static std::optional<NotTempData> item;
        return item;
    }
};
