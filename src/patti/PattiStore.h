// A patti's checks, save, read-back and delete on the entry engine, without a widget. The save is
// one transaction on the year file: the header (a new patti takes the next free number of its
// series when the number typed was taken meanwhile), its lines, and its voucher and link by the
// posting rule; any failure rolls everything back and is reported. An edit of a patti another PC
// deleted or changed is refused and writes nothing.
#pragma once

#include "DocumentSave.h"
#include "PattiFigures.h"

#include <optional>

namespace PattiStore {

inline const QString kValidationTitle = QStringLiteral("Validation message");

// A patti as its window holds it.
struct Patti
{
    qint64 id = 0; // Patti1Id; 0 a new one
    StaleEdit::Loaded loaded;
    QString prefix;
    qint64 docNo = 0;
    QDate date;
    int dueDays = 0;
    QDate dueDate;
    qint64 partyId = 0;
    QString partyName; // as shown, for a refusal naming it
    QString narration;
    QString vehicleNo;
    QString dispatchThrough;
    QList<QStringList> lines; // the grid's lines with a product, cells by column number
    double commissionPercent = 0;
    PattiFigures::Deductions deductions{}; // as typed; the commission amount first
};

// The patti's figures from its lines and deduction boxes.
PattiFigures::Figures figures(const Patti& p);

// The checks of a save in their order: the party, the number, a line, each line's quantity, the
// due date. The refusal names the control or grid cell that takes the focus.
Documents::Refusal check(const Patti& p);

struct Saved
{
    bool saved = false;
    Documents::Refusal refusal;
    qint64 id = 0;
    qint64 docNo = 0; // as saved: a number taken meanwhile moved on to the next free one
    double net = 0;
};

// Checks, then saves.
Saved save(const Entry::Connections& cn, const Entry::Context& ctx, const Patti& p);

// The saved patti, with its stored figures; none when it is not there (or not of the company and
// year).
std::optional<Patti> load(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Entry::Context& ctx,
                          qint64 id);

// The patti with its lines, voucher and link, in one transaction; `loaded` (when set) refuses a
// patti another PC changed since.
Documents::Refusal remove(const Entry::Connections& cn, const Entry::Context& ctx, qint64 id,
                          const StaleEdit::Loaded& loaded = {});

// The rate factor of a product (its extra field 9); 0 when it has none.
double rateFactor(const QSqlDatabase& cnMaster, qint64 prdId);

} // namespace PattiStore
