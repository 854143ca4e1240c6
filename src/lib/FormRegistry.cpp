#include "FormRegistry.h"

#include "Msg.h"

#include <QHash>

namespace FormRegistry {
namespace {

struct Registered
{
    FormFactory factory;
    bool singleWindow = true;
};

QHash<QString, Registered>& table()
{
    static QHash<QString, Registered> t;
    return t;
}

} // namespace

void add(const QString& formName, FormFactory factory, bool singleWindow)
{
    table().insert(formName, Registered{std::move(factory), singleWindow});
}

void remove(const QString& formName)
{
    table().remove(formName);
}

bool has(const QString& formName)
{
    return table().contains(formName);
}

bool isSingleWindow(const QString& formName)
{
    const auto it = table().constFind(formName);
    return it == table().constEnd() || it->singleWindow;
}

QWidget* create(const FormRequest& request)
{
    const auto it = table().constFind(request.formName);
    if (it == table().constEnd() || !it->factory)
        return nullptr;
    return it->factory(request);
}

QStringList names()
{
    return table().keys();
}

void sayNotAvailable(const QString& caption)
{
    Msg::show(QStringLiteral("The window '%1' is not available in this version of the program.").arg(caption),
              Msg::Icon::Information, QStringLiteral("Information message"));
}

} // namespace FormRegistry
