// The entry-form setting of a company and year (FormDef, company settings file): which form
// serves a configurable menu entry, and that form's options as the 50 digits of Ext1 and the
// captions CapQty1 and CapCol1. The catalogue (MenuList, FormList) offers the entries and forms.
//
// Each form shows one set of option controls. A save writes only the digits of the controls
// shown; every other digit keeps what the row holds, so options of another form are never
// overwritten by controls the user could not see.
#pragma once

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace EntryFormSetting {

constexpr int kExt1Length = 50;

// A check box of the options: its digit (1-based) and the characters it writes.
struct Check
{
    const char* name;
    const char* caption;
    int digit;
    char ticked;
    char unticked;
};
const QList<Check>& checks();

struct ComboEntry
{
    int data;
    QString text;
};

// The option controls a form shows. An empty entry list hides that combo.
struct OptionSet
{
    QList<ComboEntry> entCol;  // cboEntColOpt ("Entry columns options")
    int entColDigit = 1;       // 1 for the sales forms, 3 for the purchase form
    QList<ComboEntry> disc;    // cboDiscOpt, digit 2
    QList<ComboEntry> tax;     // cboTaxOpt, digit 4
    QList<ComboEntry> taxWhat; // cboTaxWhat, digit 6
    QStringList checks;        // names of the check boxes shown
    bool decRate = false;      // txtDecRate, digit 17
    bool packCaption = false;  // txtPack beside chkPack: CapQty1
    bool addColumn = false;    // txtCol1 and chkAddTotal: characters 11 to 31 of CapCol1
    bool otherFrame = false;   // optOth1/optOth3/optOth2, digit 20
    bool isEmpty() const;
};

// The option set of a form name (trimmed, compared without regard to case, as the catalogue and
// the stored rows spell some names differently); none for a form without options.
OptionSet optionSetFor(const QString& formName);

// What the controls hold.
struct Options
{
    int entCol = 0; // item data of the chosen entry; 0 none
    int disc = 0;
    int tax = 0;
    int taxWhat = 0;
    QMap<QString, bool> ticked; // by check box name
    QString decRate;
    QString packCaption;
    QString colCaption;
    bool addInTotal = false;
    int other = -1; // 0 optOth1, 1 optOth3, 2 optOth2; -1 none chosen
};

// The options a set shows, read from a row's Ext1 and captions. A combo whose digit is 0 or
// blank takes its second entry.
Options readOptions(const QString& ext1, const QString& capQty1, const QString& capCol1,
                    const OptionSet& set);

// The Ext1 a save writes: 50 characters; the digits of the controls the set shows from the
// options, every other one as stored (a short or new row gets what an untouched window writes).
QString writeExt1(const QString& stored, const Options& options, const OptionSet& set);

// CapCol1 as a save writes it: characters 1 to 10 kept (10 blanks when empty), then the
// caption of the additional column trimmed and padded or cut to 20, then "1" or "0" for
// "Add this in total amount". A set without the additional column keeps the stored text.
QString writeCapCol1(const QString& stored, const Options& options, const OptionSet& set);

// ---- The tables ----

struct MenuEntry
{
    int menuListId = 0;
    QString menuName;
    QString menuUsrName;
    QString docType;
};
QList<MenuEntry> menuEntries(const QSqlDatabase& cnSet1); // ProdId 6, in catalogue order

struct FormEntry
{
    int formListId = 0;
    QString formName;
    QString formUsrName;
    QString formDesc;
};
QList<FormEntry> formsFor(const QSqlDatabase& cnSet1, const QString& docType);

struct Row
{
    qint64 formDefId = 0;
    int formListId = 0;
    QString formName;
    QString ext1;
    QString capQty1;
    QString capCol1;
};
// The company's row of a menu entry in the year.
std::optional<Row> readRow(const QSqlDatabase& cnSet, int companyId, int yearId, int menuListId);

// The form the company's menu entry (by its MenuName, as "mnuSales1") opens in the year; none when
// the entry has no row.
std::optional<QString> formNameForMenu(const QSqlDatabase& cnSet, int companyId, int yearId,
                                       const QString& menuName);

// The form the company's Sales Invoice menu opens in the year (the entry's formNameForMenu); none when
// the entry has no row.
std::optional<QString> salesInvoiceForm(const QSqlDatabase& cnSet, int companyId, int yearId);

// The name the catalogue gives a form (FormUsrName), as the setting's list offers it; the form name
// itself where the catalogue has none.
QString formUserName(const QSqlDatabase& cnSet1, const QString& formName);

// Saves the entry's form and options in one transaction, adding the row (largest FormDefId plus
// one) when the entry has none. Returns the row's id.
qint64 save(const QSqlDatabase& cnSet, int companyId, int yearId, const MenuEntry& menu,
            const FormEntry& form, const Options& options, const OptionSet& set);

} // namespace EntryFormSetting
