#include "SalesInvoiceChoice.h"

#include "Globals.h"

#include <QTest>

#include <algorithm>

namespace SalesInvoiceChoice {

void choose(const QString& formName, const std::function<void(EntryFormSetting::Options&)>& change)
{
    const Globals& s = g();
    const QList<EntryFormSetting::MenuEntry> menus = EntryFormSetting::menuEntries(s.cnSet1);
    const auto menu = std::find_if(menus.cbegin(), menus.cend(), [](const EntryFormSetting::MenuEntry& m) {
        return m.menuName == QLatin1String("mnuSales1");
    });
    QVERIFY(menu != menus.cend());
    const QList<EntryFormSetting::FormEntry> forms = EntryFormSetting::formsFor(s.cnSet1, menu->docType);
    const auto form =
        std::find_if(forms.cbegin(), forms.cend(), [&formName](const EntryFormSetting::FormEntry& f) {
            return f.formName.compare(formName, Qt::CaseInsensitive) == 0;
        });
    QVERIFY(form != forms.cend());
    const EntryFormSetting::OptionSet set = EntryFormSetting::optionSetFor(form->formName);
    EntryFormSetting::Options options = EntryFormSetting::readOptions(QString(), QString(), QString(), set);
    if (change)
        change(options);
    EntryFormSetting::save(s.cnSet, s.intCompId, s.intYearId, *menu, *form, options, set);
    QCOMPARE(
        EntryFormSetting::formNameForMenu(s.cnSet, s.intCompId, s.intYearId, QStringLiteral("mnuSales1")),
        std::optional<QString>(form->formName));
}

} // namespace SalesInvoiceChoice
