#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <limits>

/// The messages the user sent that a conversation reply may not hold yet. A reply asked for before a send was
/// answered can lack it: the pane keeps showing such a message as its echo until a reply asked for after the
/// answer arrives, which holds the message (or, when its post failed, shows the server's list as it stands).
class PendingEchoes {
public:
    /// A message was echoed and is being posted: its ticket.
    int Sent(const QString& text);
    /// The post of `ticket` was answered, whatever it said.
    void Answered(int ticket);
    /// A reply of the conversation is being asked for: its ticket.
    int Asking() { return ++m_asked; }
    /// The reply asked for with `asked` replaces the view: the messages it may lack, in the order sent. Those it
    /// settles are forgotten.
    QStringList Unsettled(int asked);
    /// Another conversation is shown.
    void Clear() { m_echoes.clear(); }

private:
    struct Echo {
        int ticket = 0;
        QString text;
        /// The replies asked for up to the answer of its post.
        int answeredAfter = std::numeric_limits<int>::max();
    };

    QList<Echo> m_echoes;
    int m_sent = 0;
    int m_asked = 0;
};
