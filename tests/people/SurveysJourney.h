#pragma once

#include "PeopleJourney.h"

#include "core/ui/PanelWarning.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

#include <QJsonObject>

/// The journeys of the participation sections: a module is opened from whichever page of the home holds it.
class SurveysJourney : public PeopleJourney {
protected:
    /// Taps the module's button on the home, paging on to it.
    static void tapModuleButton(Driver& app, const QString& caption)
    {
        for (int page = 0; page < 5 && !app.Find(caption); ++page)
            app.Tap("Página siguiente").Advance(0.5s);
        app.Tap(caption);
    }

    /// Opens the module of that caption and waits until its section `scene` has slid in.
    static void openModule(Driver& app, const QString& caption, const QString& scene)
    {
        ArriveHome(app);
        tapModuleButton(app, caption);
        ASSERT_TRUE(app.AdvanceUntil(
            [&] {
                auto* root = section<SectionBase>(scene);
                return root && !*root->isStarting;
            },
            5s));
        app.Advance(0.2s);
    }

    /// The visible item that shows `text`, on screen or scrolled away.
    static QQuickItem* findAnywhere(QQuickItem* item, const QString& text)
    {
        if (!item->isVisible() || item->opacity() < 0.05)
            return nullptr;
        if (item->property("text").toString() == text)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findAnywhere(child, text))
                return found;
        return nullptr;
    }

    /// Scrolls the list that holds the item of that text until the item stands in the middle of the window.
    static void reveal(Driver& app, const QString& text)
    {
        QQuickItem* item = findAnywhere(app.window()->contentItem(), text);
        QQuickItem* list = item ? item->parentItem() : nullptr;
        while (list && !list->inherits("QQuickFlickable"))
            list = list->parentItem();
        if (!list)
            return;
        const double y = item->mapToScene(QPointF(0, item->height() / 2)).y();
        const double top = list->property("originY").toDouble();
        const double bottom = top + std::max(0.0, list->property("contentHeight").toDouble() - list->height());
        const double target = std::clamp(list->property("contentY").toDouble() + y - 960, top, bottom);
        list->setProperty("contentY", target);
        app.Advance(0.1s);
    }

    /// Taps the item of that text once it has been scrolled into view.
    static void tapRevealed(Driver& app, const QString& text)
    {
        reveal(app, text);
        app.Tap(text);
    }

    /// Advances until `warning` is closed and still.
    static bool closed(Driver& app, PanelWarning* warning)
    {
        return app.AdvanceUntil([warning] { return !warning->IsActive() && !warning->GetAnimatingState(); }, 5s);
    }

    static QString sharedWarning() { return *GenericPanelWarning::instance->warningText; }

    /// The names of a request's form fields, in order.
    template <class Request>
    static QStringList fieldNames(const Request& request)
    {
        QStringList names;
        for (const auto& [name, value] : request.form)
            names << name;
        return names;
    }

    static int events(const QString& name)
    {
        int count = 0;
        for (const QJsonObject& event : TestDevice::analytics()->events)
            count += event.value("name").toString() == name ? 1 : 0;
        return count;
    }
};
