// Finding a report template file by its name in the folders templates are kept in.
#pragma once

#include <QString>
#include <QStringList>

namespace Printing {

// The folders searched for a template name, in order: the program folder (templates a company
// made or customised) and then the templates shipped with the program.
QStringList templateFolders();
// Replaces the shipped folders (tests, or an installation elsewhere); empty restores the default.
void setTemplateFolders(const QStringList& folders);
// The full path of a template name (letter case ignored), or a path given whole; empty when none.
// The first folder that holds the name in any case wins.
QString findTemplate(const QString& name);
// The full path of a file of that name in one folder, the exact name first, else the name in
// another case; empty when the folder has none.
QString findTemplateIn(const QString& folder, const QString& name);

} // namespace Printing
