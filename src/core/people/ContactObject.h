#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// The people of the company directory, as the people search sends them; the directory and the chat read them.
namespace ContactObject {

/// One colleague.
struct UsuarioData {
    RECORD
    FIELD(int, id)
    FIELD(QString, primer_nombre)
    FIELD(QString, segundo_nombre)
    FIELD(QString, tercero_nombre)
    FIELD(QString, apellido_paterno)
    FIELD(QString, apellido_materno)
    FIELD(QString, rut)
    FIELD(QString, url_img)
    FIELD(QString, telefono)
    FIELD(QString, email)
    FIELD(QString, token)
    FIELD(QString, fecha_nacimiento)
    FIELD(QString, cargo)
    FIELD(QString, lugar)
    FIELD(QString, gerencia)
    FIELD(QString, superintendencia)
    FIELD(int, cantidad_recon)
};

/// A people search reply.
struct UsuariosData {
    RECORD
    FIELD(QList<UsuarioData>, usuario)
};

/// One option of a directory filter.
struct ListaElement {
    RECORD
    FIELD(int, id)
    FIELD(QString, nombre)
};

/// The options of one directory filter.
struct FinderFiltros {
    RECORD
    FIELD(QList<ListaElement>, lista)
};

/// The name as the directory shows it: given names, then surnames, the empty ones left out.
QString FullName(const UsuarioData& u);

} // namespace ContactObject
