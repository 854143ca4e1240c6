// What the register runs share to build a plan: the kinds of the standard registers, the record
// selection under construction (each value a bound parameter), the kind a report type resolves
// to and the title texts. For the files of RegisterRun only.
#pragma once

#include "RegisterRun.h"
#include "db/Query.h"

#include <initializer_list>

namespace RegisterRun {

// The kinds a standard sales or purchase register selects.
inline const QList<int> kRegisterSalesKinds{2,   5,   7,   14,  87,  93,  108, 110, 112, 114,
                                            116, 118, 120, 122, 124, 135, 141, 146, 148, 186};
inline const QList<int> kRegisterPurchaseKinds{1,   6,   8,   13,  86,  92,  107, 109, 111, 113,
                                               115, 117, 119, 121, 123, 134, 150, 151, 170};

inline bool registerAmong(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

inline bool registerSalesGroup(int kind)
{
    return registerAmong(kind, {7, 224, 228});
}

inline bool registerPurchaseGroup(int kind)
{
    return registerAmong(kind, {8, 225, 229});
}

// A record selection under construction: terms joined by "and", each value a parameter.
struct RegisterTerms
{
    QString text;
    QVariantList params;

    void add(const QString& term, const QVariantList& values = {})
    {
        if (!text.isEmpty())
            text += QStringLiteral(" and ");
        text += term;
        params += values;
    }
    void period(const QString& field, const QDate& from, const QDate& to)
    {
        add(field + QStringLiteral(" >= ?"), {from});
        add(field + QStringLiteral(" <= ?"), {to});
    }
    void company(const QString& table, const Choice& c)
    {
        add(QStringLiteral("{%1.NewId} = ?").arg(table), {c.companyId});
        add(QStringLiteral("{%1.OldId} = ?").arg(table), {c.yearId});
    }
    void kinds(const QString& field, const QList<int>& kinds)
    {
        QVariantList values;
        for (int k : kinds)
            values << k;
        add(field + QStringLiteral(" in [") + db::marks(values.size()) + u']', values);
    }
    void into(Plan& p) const
    {
        p.selection = text;
        p.params = params;
    }
};

inline QString registerDmy(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// "Date Wise Sales report - from 01/04/2008 to 30/04/2008".
inline QString registerTitle(const QString& text, const Choice& c,
                             const QString& between = QStringLiteral(" to "))
{
    return text + registerDmy(c.from) + between + registerDmy(c.to);
}

inline QString registerTypeText(ReportType type, const QString& standard, const QString& excise,
                                const QString& labour)
{
    switch (type) {
    case ReportType::ExciseManufacturing:
        return excise;
    case ReportType::LabourCharges:
        return labour;
    case ReportType::Standard:
        break;
    }
    return standard;
}

// The kind a report type makes of a sales or purchase group kind; any other kind stays.
inline int registerEffectiveKind(int kind, ReportType type)
{
    if (registerSalesGroup(kind))
        return type == ReportType::ExciseManufacturing ? 224 : type == ReportType::LabourCharges ? 228 : 7;
    if (registerPurchaseGroup(kind))
        return type == ReportType::ExciseManufacturing ? 225 : type == ReportType::LabourCharges ? 229 : 8;
    return kind;
}

// The documents of the period, company and year; the kind clause follows.
inline RegisterTerms registerDocuments(const Choice& c)
{
    RegisterTerms t;
    t.period(QStringLiteral("{SP.DocDate}"), c.from, c.to);
    t.company(QStringLiteral("SP"), c);
    return t;
}

// The kind clause of a kind a report type resolved: the sales register's kinds for 7, else the
// kind alone.
inline void registerResolvedKinds(RegisterTerms& t, int kind)
{
    if (kind == 7)
        t.kinds(QStringLiteral("{SP.DocId}"), kRegisterSalesKinds);
    else
        t.kinds(QStringLiteral("{SP.DocId}"), {kind});
}

// The plans of the party-wise and product-wise registers (RegisterPartyProductRun.cpp).
Plan partyWisePlan(const Choice& c);
Plan productWisePlan(const Choice& c);

} // namespace RegisterRun
