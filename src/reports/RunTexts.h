// The texts a report run's rows show, each kept once in a table of the run: a row holds the place
// of its text (RunTexts::Id, four bytes) instead of a string of its own, so a run of tens of
// thousands of rows is plain data made and copied without touching a string. Place 0 is the
// null text. A run whose table tells NULL from '' keeps an empty text that is not null at a place
// of its own (add); a run that shows and writes every empty text alike keeps it at place 0
// (addOrNull). Copies share the table.
#pragma once

#include <QString>
#include <QStringList>

class RunTexts
{
public:
    struct Id
    {
        quint32 at = 0;
        bool isEmpty() const { return at == 0; }
    };

    RunTexts() : m_texts{QString()} {}

    // The text kept at a new place (a null text at place 0).
    Id add(const QString& text)
    {
        if (text.isNull())
            return {};
        return append(text);
    }
    // The text kept at a new place, any empty text at place 0.
    Id addOrNull(const QString& text)
    {
        if (text.isEmpty())
            return {};
        return append(text);
    }
    // A place for a text known only later (a name read after the rows that show it): null until
    // set.
    Id reserve() { return append(QString()); }
    // Sets a reserved place's text; place 0 stays the null text.
    void set(Id id, const QString& text)
    {
        if (id.at != 0)
            m_texts[id.at] = text;
    }

    const QString& operator[](Id id) const { return m_texts[id.at]; }
    // Places taken, place 0 included.
    qsizetype size() const { return m_texts.size(); }

private:
    Id append(const QString& text)
    {
        m_texts.append(text);
        return {quint32(m_texts.size() - 1)};
    }

    QStringList m_texts; // [0] is the null text
};

Q_DECLARE_TYPEINFO(RunTexts::Id, Q_PRIMITIVE_TYPE);
