#pragma once

#include "support/Driver.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <memory>
#include <random>

class QQuickItem;

/// A seeded random walk through the real app, signed in as the administrator who has every module: each step
/// taps what is on screen, swipes, types into a field, presses back, lets time pass, delivers a push notice for a
/// module, opens a section from the home, or turns failing replies on or off. After each step it checks that no QML
/// warning appeared, and every few steps that the home can be reached again. Every failure names the seed and the
/// step, and a crash prints them before the process dies.
class RandomWalk {
public:
    struct Settings {
        quint64 seed = 1;
        int steps = 300;
        /// How often the walk makes sure that the way back to the home is open.
        int checkEvery = 40;
        /// Prints every step as it is taken.
        bool trace = false;
        /// Saves a screenshot after every step from this one on (0: none).
        int snapFrom = 0;
        /// Milliseconds a frame may spend building scenes, as in the real program (0: each scene in one go).
        int buildBudget = 0;
    };

    explicit RandomWalk(Settings settings);
    ~RandomWalk();

    /// Takes the steps; stops at the first failure.
    void Run();

    /// One line a step: what was done and where.
    const QStringList& journal() const { return m_journal; }
    /// How many different sections the walk stood in.
    int sectionsVisited() const { return static_cast<int>(m_sections.size()); }

private:
    /// A place on screen that takes a tap, with what it shows.
    struct Target {
        QQuickItem* item;
        QPointF point;
        QString label;
    };

    QString Step();
    QString TapSomething();
    QString SwipeSomewhere();
    QString TypeSomething();
    QString OpenSection();
    QString DeliverPush();
    QString ToggleFaults();
    QString LetTimePass();

    /// Goes back to the home by the back key and, failing that, by the controls that close what is open.
    bool ReachHome();
    bool AtHome() const;
    /// The section on top, if one is open.
    QString CurrentSection() const;
    QList<Target> Targets() const;
    /// The targets, for a failure's message.
    QString Reachable() const;

    /// A uniform choice in [0, n).
    int Pick(int n);
    double Between(double low, double high);
    bool Chance(double p) { return Between(0, 1) < p; }

    void Mark(int step, const QString& what);

    Settings m_settings;
    std::mt19937_64 m_random;
    std::unique_ptr<Driver> m_app;
    QStringList m_journal;
    QStringList m_sections;
    /// What the last way home tapped, after the back key.
    QStringList m_closings;
    bool m_faulty = false;
};
