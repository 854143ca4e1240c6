// The windows the main window can open, by form name. Each subsystem adds its forms when the
// program starts (a function of its library that main() calls); a menu whose form is not
// registered stays disabled, and a routed choice that names such a form says so.
#pragma once

#include "FormRequest.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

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

// Tells the user that a window this build does not have cannot open. caption is the window's
// name as the user chose it (a button's or menu item's text), never a form name.
void sayNotAvailable(const QString& caption);

} // namespace FormRegistry
