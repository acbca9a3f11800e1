/*
 * Holds the records that ClubNardelManager reads the club files into, and the row type it hands to
 * its list pools. The id in a ClubListaItem picks the file with that club's information, where a
 * complex club nests its times inside its dates.
 */
#pragma once

#include "engine/Record.h"

#include <QImage>
#include <QList>
#include <QString>

/// The club files: the two lists with their note, and a club's information in its simple or complex form.
namespace ClubNardelObject {

struct ClubListaItem {
    RECORD
    FIELD(QString, nombre)
    FIELD(int, id)
    FIELD(QString, url)
};

struct ClubListaData {
    RECORD
    FIELD(int, status)
    FIELD(QList<ClubListaItem>, sinCopago)
    FIELD(QList<ClubListaItem>, conCopago)
    FIELD(QString, anexo)
};

struct ClubHoraItem {
    RECORD
    FIELD(QString, hora)
    FIELD(QString, ubicacion)
};

struct ClubFechaItem {
    RECORD
    FIELD(QString, dia)
    FIELD(QList<ClubHoraItem>, horaPos)
};

struct ClubInfoDataSimple {
    RECORD
    FIELD(int, status)
    FIELD(QString, dia)
    FIELD(QString, precio)
    FIELD(QString, descripcion)
    FIELD(QString, urlPic)
    FIELD(ClubHoraItem, horaPos)
    FIELD(bool, hasData)

public:
    // Called when a complex club takes over. The description and picture path stay until the next
    // simple file is assigned whole.
    void Init()
    {
        status = -1;
        precio.clear();
        dia.clear();
        horaPos = {};
    }
};

struct ClubInfoDataComplex {
    RECORD
    FIELD(int, status)
    FIELD(QString, precio)
    FIELD(QString, descripcion)
    FIELD(QString, urlPic)
    FIELD(QList<ClubFechaItem>, fecha)
    FIELD(bool, hasData)

public:
    void Init()
    {
        status = -1;
        precio.clear();
        fecha.clear();
    }
};

/// A club row as shown.
struct ClubNardelListItem {
    // RowOf turns these properties into map keys, and RowPool looks its roles up by name, so
    // renaming id, title or isPago also means changing the pools' field lists.
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(bool isPago MEMBER isPago)
public:
    int id = 0;
    QString title;
    QString url;
    bool isPago = false;
};

} // namespace ClubNardelObject
