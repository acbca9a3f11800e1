#pragma once

#include "equipment/epp/EPPObject.h"

#include <QList>

/// The stock arithmetic that both request wizards share.
namespace EPPCatalogo {

/// The stock table of a catalogue: per EPP with sizes one tally per size, per EPP without sizes one tally of size
/// 0 when it has stock rows; each the sum over the branches.
QList<EPPObject::EPPStock> BuildStockTable(const QList<EPPObject::NewEPPFRomServer>& epps);

/// The sum of `stock` over the branch rows.
int Sum(const QList<EPPObject::Stock>& rows);

} // namespace EPPCatalogo
