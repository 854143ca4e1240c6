// The windows the main window can open, by form name. Each subsystem adds its forms when the
// program starts (a function of its library that main() calls); a menu whose form is not
// registered stays disabled, and a routed choice that names such a form says so.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class QWidget;

// What the opener hands to a new window before it shows: the members a form reads in its load.
struct FormRequest
{
    QString formName; // the form, as the menus and the entry-form table name it
    QString menuName; // the menu chosen; empty when opened from elsewhere
    int docId = -1;   // document kind (lngDocId of an entry form, intDocId of a report); -1 none
    QString caption;  // window caption set before it shows; empty keeps the form's own
    QVariantMap args; // further members: BlnSalOrOrd, intDecide, LocalDocId, lngActGrpId, rptno ...
};

using FormFactory = std::function<QWidget*(const FormRequest&)>;

namespace FormRegistry {

// Registers a form. singleWindow: a second choice brings the open window to the front instead
// of opening another (entry forms opened for a document kind pass false).
void add(const QString& formName, FormFactory factory, bool singleWindow = true);
void remove(const QString& formName);
bool has(const QString& formName); // exact name
bool isSingleWindow(const QString& formName);
QWidget* create(const FormRequest& request); // nullptr when not registered
QStringList names();

} // namespace FormRegistry
