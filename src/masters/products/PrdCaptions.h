// What the five parts of a product name are called (PrdCaption, one row per company).
#pragma once

#include <QSqlDatabase>
#include <QStringList>

namespace PrdCaptions {

struct Captions
{
    bool exists = false; // the company has a caption row
    QStringList caps{QString(), QString(), QString(), QString(), QString()};

    // The caption of part 1..5, "Part1".."Part5" when the company has no row.
    QString caption(int part) const;
};

// The company's row. When a company has more than one row the first is kept and the others are
// deleted (in one transaction).
Captions read(const QSqlDatabase& cn, int companyId);

// True when the masters file holds any product.
bool anyProduct(const QSqlDatabase& cn);

// "Enter Caption Name." when caption 1 is blank; empty when the captions may be saved.
QString check(const QStringList& caps);

// Writes the company's row (adding it when missing) in one transaction.
void save(const QSqlDatabase& cn, int companyId, int yearId, const QStringList& caps);

} // namespace PrdCaptions
