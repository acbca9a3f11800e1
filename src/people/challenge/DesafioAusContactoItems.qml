import QtQuick
import Velunda.Design
import Velunda.People

/// A place where the people in charge are shown: one card each, in the order of the reply.
Column {
    id: root

    required property DesafioAusQnManager manager

    width: parent.width
    spacing: Theme.cardGap

    Repeater {
        model: root.manager.contactos

        delegate: DesafioAusContacto {
            onMail: row => root.manager.OpenMail(row)
            onCall: row => root.manager.OpenPhone(row)
        }
    }
}
