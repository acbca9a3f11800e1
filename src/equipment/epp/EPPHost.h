#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class EPPManager;

/// What the protective-equipment section does for the panels and wizards that it owns.
class EPPHost {
public:
    virtual ~EPPHost() = default;
    /// The user is a supervisor.
    virtual bool IsJefe() const = 0;
    /// The open wizard is the supervisor's team request, not the worker's own.
    virtual bool IsFormularioJefe() const = 0;
    virtual void ShowLoading(bool on) = 0;
    virtual void Warn(const QString& text) = 0;
    virtual void OpenTallas(bool open) = 0;
    /// Opens the worker's request panel, or the team request's at its first stage.
    virtual void GoSolicita() = 0;
    virtual void GoSolicitaJefe() = 0;
    /// A new request is begun: the last send's acceptance no longer counts.
    virtual void RequestStarted() = 0;
    /// Shows the detail of a request's state, or of a pick-up: a team member's (`team`) or the user's own.
    virtual void ShowEstado(bool team) = 0;
    virtual void ShowRecibido(bool team) = 0;
    /// The request whose pick-up is opened.
    virtual void PickUpOpened(const QString& code, int id) = 0;
    /// The template picker's choice, for whichever wizard is open.
    virtual void TemplateChosen(int id) = 0;
    /// The wizards' hook with the chosen users and EPPs.
    virtual void CheckEPP(const QList<int>& id, const QStringList& ids, bool grupo) = 0;
    /// The store of the last request and the templates.
    virtual EPPManager* Store() = 0;
};
