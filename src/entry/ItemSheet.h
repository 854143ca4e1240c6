// One document's lines and footer in a profile's window: the item grid of the profile's column
// table with the shared grid walk, product pick, the profile's grid rules and line calculation,
// the line tax kinds, rate levels, unit cell and balance stock, and the footer of its charges
// (gross, the lines' sums, each charge's rate and value, rounding, net) with its narration. A
// window shows one for its document and, where it carries a second document (a bill's return),
// one more for that.
#pragma once

#include "Refusal.h"
#include "VariantProfile.h"

#include <QDate>
#include <QObject>

#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;
class QTableView;
class QWidget;

namespace Documents {
class GridDelegate;
class GridRows;
} // namespace Documents

namespace Entry {

class ChargeBoxes;
class GridEntry;
class LineEntry;
class ProductPick;

class ItemSheet : public QObject
{
    Q_OBJECT
public:
    // What the sheet asks of its window: whether the grid takes typing, the party whose rates a
    // new line takes and its kind for the line rules, the document's date (stock, levels), the
    // date a product's rate is taken on, the document's number for a family's line start, and the
    // window's way of showing a refusal.
    struct Window
    {
        std::function<bool()> typing;
        std::function<qint64()> party;
        std::function<int()> partyKind;
        std::function<QDate()> date;
        std::function<QDate()> rateDate;
        std::function<Identity()> identity;
        std::function<void(const Documents::Refusal&)> refused;
        std::function<qint64()> document; // the saved document being edited; unset or 0 a new one
    };

    // The controls are children of host; suffix is appended to every object name ("R": FgR,
    // LblNetR ...) so that two sheets on one window are told apart.
    ItemSheet(const Profile& profile, const DocumentKind& kind, QWidget* host, Window window,
              const QString& suffix = {});
    ~ItemSheet() override;

    QTableView* grid() const { return m_grid; }
    Documents::GridRows* rows() const { return m_rows; }
    const ProfileFooter& footer() const { return m_footer; }
    // The value box of the footer's charge (its place in the profile's footer); null beyond them.
    QLineEdit* chargeValueBox(int charge) const;
    QLineEdit* narration() const { return m_narration; }
    // The product name column's list (by name, PrdId as item data).
    QStandardItemModel* products() const { return m_products; }
    // The footer's boxes and labels, for the window's layout; the boxes that take the focus, in
    // order (the grid first).
    QGridLayout* footerLayout() const { return m_foot; }
    QList<QWidget*> focusChain() const;

    // An empty grid and footer, the narration emptied.
    void clear();
    // A stored document's lines and footer (its charges as stored until the lines or a charge are
    // typed), the balance stock of each line.
    // keys: per line the key of the stored row it was read from (GridRows::appendLine).
    void show(const QList<QStringList>& lines, const ProfileFooter& stored, const QString& narration,
              const QList<qint64>& keys = {});
    // Lines brought in from another document, each showing its product's balance stock as a line
    // typed does; the footer's charges follow their rates, those of rates (by place) given anew.
    // On a form of one tax kind the lines' kind becomes the document's.
    void takeLines(const QList<QStringList>& lines, const QList<QPair<int, double>>& rates = {});
    // Lines and charges brought in: the charges stand as given until the next edit.
    void takeLines(const QList<QStringList>& lines, const QList<QPair<int, double>>& rates,
                   const QList<QPair<int, double>>& values);
    // The lines' cells by column number, without the blank last row.
    QList<QStringList> lines() const;
    // The tax kind last chosen on a line (the first after clear()); Profile::documentTaxKind: the
    // document's one kind.
    ProfileChoice lastTaxKind() const { return m_lastTaxKind; }
    // The cursor to the first line's first column.
    void toFirstLine();
    // The net of the document carried with this one: the footer is worked out again.
    void setAttachedNet(double net);
    // The carried document's net, and its tax where this one's tax reverses it (reversed: its tax
    // was taken over, of this one's kind): the footer is worked out again.
    void setAttached(const ProfileFooter& carried, bool reversed);
    // Whether the footer as shown from its store was worked out on the gross less the carried
    // document before its tax (attachedTaxReversed).
    bool storedReverses(const ProfileFooter& carried) const;
    // Works the footer out again from the lines and shows it.
    void recalc();
    // A document shown as stored where the footer cannot work it out (parts the form does not
    // hold): its rounding, its net and what is payable of its own net (billNet) beside the carried
    // document; every other box keeps its own figure as loaded. With the tax inside the lines' rates, a gross
    // of the lines' amounts less their discounts (the tax in them).
    void showStoredTotals(double round, double net, double billNet, bool taxInsideRates = false);
    // A charge typed with more than two places, taken at two as when its box is left (a save
    // straight from the box).
    void settleTypedCharge();
    // Every charge follows its rate again (the lines were edited, or the carried document went).
    void chargesFollow();
    // The boxes stop reacting (the window is going).
    void detach();

Q_SIGNALS:
    // The footer was worked out again (its net may have moved).
    void footerChanged();

private:
    // The lines as the footer works on them.
    QList<Documents::ItemLine> itemLines() const;
    void buildGrid();
    void buildFooter();
    QString name(const char* base) const;
    QStringList cellsOf(int row) const;
    // The line's tax kind chosen in its cell (its code beside it); false when it is none of the list.
    bool chooseTaxKind(int row, const QString& typed);
    // F3 on a rate or discount rate cell: the product's levels offered, the one chosen entered.
    void showLevels(int row, int col);
    // The product a typed name names, asked to be added where the profile offers it; 0 none.
    qint64 productNamed(const QString& typed);
    void fillProduct(int row, qint64 prdId, bool byCode);
    // The quantity, rate and stock of a product just chosen, the line worked out from them.
    void fillFigures(int row, qint64 prdId);
    // The unit cell as a list: a unit typed is found by its short name or refused, its key kept.
    void bindUnitColumn(int unit);
    // A column chosen from a list of the masters (ProfileColumn::masterList): a text found or
    // refused, its entry's key kept beside it.
    void bindMasterList(int col);
    // The cursor moved onto a column it passes over goes on to the next that it may rest on.
    void passOver(const QModelIndex& current, const QModelIndex& previous);
    // The balance stock of each line's product at the close of the document's date, in the
    // column of the key (none: the form shows no such column).
    void showBalances(QLatin1StringView key);
    // The document's one tax kind becomes the kind of the lines given (their last with a kind).
    void takeTaxKindOf(const QList<QStringList>& lines);
    // The footer's figures into their boxes and labels; the box with the focus keeps what is typed
    // there unless everyBox (a box just left: the one the focus went to is not typed into yet).
    void showFooter(bool everyBox = false);
    // The labels under the grid (Profile::notes) for the current line.
    void showNotes();
    void chargeTyped(int code, const QString& text);

    const Profile& m_profile;
    const DocumentKind& m_kind;
    QWidget* m_host;
    Window m_window;
    QString m_suffix;
    ProfileFooter m_footer;
    Documents::Refusal m_lineNote; // a note of the line rules, shown once the line is written
    ProfileChoice m_lastTaxKind;   // the tax kind last chosen on a line (lineTaxKinds)
    qint64 m_unitFound = 0;        // the unit the unit cell's check found, until the cell is written
    qint64 m_masterKeyFound = 0;   // the same for a column chosen from a list of the masters

    QTableView* m_grid = nullptr;
    Documents::GridRows* m_rows = nullptr;
    Documents::GridDelegate* m_delegate = nullptr;
    GridEntry* m_gridEntry = nullptr;
    LineEntry* m_lineEntry = nullptr;
    ProductPick* m_pick = nullptr;
    QStandardItemModel* m_products = nullptr;
    QGridLayout* m_foot = nullptr;
    QLineEdit* m_narration = nullptr;
    ChargeBoxes* m_charges = nullptr;
    QLabel* m_gross = nullptr;
    QLabel* m_lineAmount = nullptr; // the lines' sums (Profile::lineTotals)
    QLabel* m_lineDiscount = nullptr;
    QLabel* m_lineTax = nullptr;
    QLabel* m_round = nullptr;
    QLabel* m_net = nullptr;
    QLabel* m_attachedNet = nullptr; // the carried document's net and what is then payable
    QLabel* m_payable = nullptr;
    QList<QLabel*> m_notes; // Profile::noteCaptions
};

} // namespace Entry
