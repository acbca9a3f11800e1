#pragma once

#include "equipment/epp/EPPObject.h"
#include "equipment/epp/EPPSelect.h"

#include <QList>
#include <QString>

/// The stock arithmetic and the catalogue lines that both request wizards share.
namespace EPPCatalogo {

/// The stock table of a catalogue: per EPP with sizes one tally per size, per EPP without sizes one tally of size
/// 0 when it has stock rows; each the sum over the branches.
QList<EPPObject::EPPStock> BuildStockTable(const QList<EPPObject::NewEPPFRomServer>& epps);

/// The sum of `stock` over the branch rows.
int Sum(const QList<EPPObject::Stock>& rows);

/// What a catalogue item says under its name: its sizes and its limit `per` whom ("Máximo 2 por solicitud"), with
/// the stock when `withStock`, or that it is out of stock.
QString Detalle(const EPPSelect& item, const QString& per, bool withStock);

} // namespace EPPCatalogo
