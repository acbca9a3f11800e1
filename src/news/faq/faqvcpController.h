#pragma once

#include "engine/Routine.h"
#include "engine/Settings.h"
#include "news/faq/ZORFaqManager.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// A plain question list read from one address of its own: questions and answers as two parallel lists, shown
/// as an accordion whose answers open to their text. No screen starts it; a scene may place it (as
/// FaqvcpController) and call `calljsonZor`.
class faqvcpController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FaqvcpController)
    Q_PROPERTY(ZORFaqManager* faq READ Faq CONSTANT)

public:
    /// Where the list is read from; empty, nothing is asked.
    static inline const Setting<QString> address{"faq.simpleListUrl", "",
                                                 "Address of the plain question list (empty: none)"};

    explicit faqvcpController(QObject* parent = nullptr);

    ZORFaqManager* Faq() { return &m_faq; }
    QStringList pregunta0;
    QStringList respuesta0;

    Q_INVOKABLE void calljsonZor();
    Q_INVOKABLE void botonlistener(int num);

private:
    Routine Fetch(QString url);
    void instanciador(int n);

    ZORFaqManager m_faq;
};
