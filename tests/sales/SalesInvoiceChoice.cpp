/*
 * Writes the company's Sales Invoice form choice through the EntryFormSetting calls and reads it
 * back to prove it took. choose() goes from menu to document type to form to option set, each step
 * needing the one before, and works on the open session's connections, company and year. places()
 * gives the matching texts that refusals are compared with.
 */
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
    // A failed check returns from choose() before menu is dereferenced, but the calling test
    // function goes on running.
    QVERIFY(menu != menus.cend());
    const QList<EntryFormSetting::FormEntry> forms = EntryFormSetting::formsFor(s.cnSet1, menu->docType);
    const auto form =
        std::find_if(forms.cbegin(), forms.cend(), [&formName](const EntryFormSetting::FormEntry& f) {
            return f.formName.compare(formName, Qt::CaseInsensitive) == 0;
        });
    QVERIFY(form != forms.cend());
    const EntryFormSetting::OptionSet set = EntryFormSetting::optionSetFor(form->formName);
    EntryFormSetting::Options options = EntryFormSetting::readOptions(QString(), QString(), QString(), set);
    // The default argument is an empty std::function, and calling one would throw.
    if (change)
        change(options);
    EntryFormSetting::save(s.cnSet, s.intCompId, s.intYearId, *menu, *form, options, set);
    QCOMPARE(
        EntryFormSetting::formNameForMenu(s.cnSet, s.intCompId, s.intYearId, QStringLiteral("mnuSales1")),
        std::optional<QString>(form->formName));
}

Places places()
{
    const auto at = [](const char* place, const char* choice) {
        // The words passed in must be Latin-1; the arrows of the path sit in the literal for that
        // reason.
        return QStringLiteral("%1 (Utilities › Entry Form Setting › Sales Invoice › Sales Invoice %2)")
            .arg(QLatin1String(place), QLatin1String(choice));
    };
    // The order must follow the members of Places: all are QString, so two swapped texts would
    // still compile.
    return {at("the Sales Invoice window", "- Standard with settings"),
            at("the Sales Invoice window with its Entry Form Setting showing it", "- Standard with settings"),
            at("the classic Sales Invoice form", "- Classic"),
            at("the Sales Invoice form with tax on every line", "- Tax on every line"),
            at("the card-payment Sales Invoice form", "- Cash, card or credit"),
            at("the two-in-one Sales Invoice form", "(2 in one)"),
            at("the two-in-one Sales Invoice form without salesman", "(2 in one) - without salesman"),
            at("the short two-in-one Sales Invoice form", "(2 in one) - short form")};
}

} // namespace SalesInvoiceChoice
