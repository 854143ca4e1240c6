// The texts a report run's rows show, each kept once in a table of the run: a row holds the place
// of its text (RunTexts::Id, four bytes) instead of a string of its own, so a run of tens of
// thousands of rows is plain data made and copied without touching a string. Place 0 is the
// null text; an empty text that is not null takes a place of its own, so a row written to a table
// that tells NULL from '' writes what its text was. Copies share the table.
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
        m_texts.append(text);
        return {quint32(m_texts.size() - 1)};
    }
    const QString& operator[](Id id) const { return m_texts[id.at]; }
    // Places taken, place 0 included.
    qsizetype size() const { return m_texts.size(); }

private:
    QStringList m_texts; // [0] is the null text
};

Q_DECLARE_TYPEINFO(RunTexts::Id, Q_PRIMITIVE_TYPE);
