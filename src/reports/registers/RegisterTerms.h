// What the register runs share to build a plan: a record selection made of terms joined by "and",
// each value a bound parameter, and the small tests of a kind against a list.
#pragma once

#include "RegisterRun.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <initializer_list>

namespace RegisterRun {

inline bool registerAmong(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

inline QString registerDmy(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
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
        QStringList marks;
        QVariantList values;
        for (int k : kinds) {
            marks << QStringLiteral("?");
            values << k;
        }
        add(field + QStringLiteral(" in [") + marks.join(QStringLiteral(", ")) + u']', values);
    }
    void into(Plan& p) const
    {
        p.selection = text;
        p.params = params;
    }
};

} // namespace RegisterRun
