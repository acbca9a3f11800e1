#pragma once

#include <QImage>
#include <QString>

#include <optional>

/// The news item that a tap on a home banner asks the news section to open straight away: the home sets it
/// before it opens the section, and the news section takes it once when it starts.
class NoticiaStart {
public:
    struct Item {
        int id = 0;
        int formato_app = 0;
        QString titulo;
        QString fecha;
        QImage tex;
        bool visto = false;
        double width = 0;
    };

    static void SetNoticiaStart(Item item) { pending() = std::move(item); }
    /// The item, once; nothing when no banner asked.
    static std::optional<Item> Take() { return std::exchange(pending(), std::nullopt); }
    static bool IsPending() { return pending().has_value(); }

private:
    static std::optional<Item>& pending()
    {
        static std::optional<Item> item;
        return item;
    }
};
