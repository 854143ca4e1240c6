// The one way into changing saved documents: Edit and Delete ask the company's edit/delete
// password (unless the company turned it off), and Delete then asks its question. A removal of
// many documents at once asks the same password before its own question.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace Entry {

enum class Change { Edit, Delete };

// True when the change may go on. `question` and `title` are the delete question and the
// window's caption (unused for an edit); `documentDate` is the date of the document on screen.
// A closed password prompt, a wrong password or No refuses; nothing is changed here. noByDefault:
// the question's default button is No, so Enter keeps the document. allowed: asked between the
// password and the question (a family's refusal, said by it); false refuses. alwaysAsk: the
// password is asked even when the company turned it off (a kind that always guards its changes).
bool confirmChange(Change change, const QString& question, const QString& title,
                   const QDate& documentDate = {}, bool noByDefault = false,
                   const std::function<bool()>& allowed = {}, bool alwaysAsk = false);

// The password alone, which a removal of many documents at once (a period's bills, the year's
// postings) asks before its own question: true when the company does not ask the edit/delete
// password (and alwaysAsk is false) or the one typed matches. A closed prompt or a wrong password
// refuses.
bool passwordAllows(const QDate& documentDate = {}, bool alwaysAsk = false);

} // namespace Entry
