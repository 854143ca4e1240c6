// One document's lines and footer in a profile's window: the item grid of the profile's column
// table with the shared grid walk, product pick and line calculation, the footer of its charges
// (gross, each charge's rate and value, rounding, net) and its narration. A window shows one for
// its document and, where it carries a second document (a bill's return), one more for that.
#pragma once

#include "VariantProfile.h"

#include <QDate>
#include <QObject>

#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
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
    // What the sheet asks of its window: whether the grid takes typing, the party whose rates a new
    // line takes, the dates of the rate and of the stock.
    struct Window
    {
        std::function<bool()> typing;
        std::function<qint64()> party;
        std::function<QDate()> rateDate;
        std::function<QDate()> stockDate;
    };

    // The controls are children of host; suffix is appended to every object name ("R": FgR,
    // LblNetR ...) so that two sheets on one window are told apart.
    ItemSheet(const Profile& profile, const DocumentKind& kind, QWidget* host, Window window,
              const QString& suffix = {});
    ~ItemSheet() override;

    QTableView* grid() const { return m_grid; }
    Documents::GridRows* rows() const { return m_rows; }
    const ProfileFooter& footer() const { return m_footer; }
    QLineEdit* narration() const { return m_narration; }
    // The footer's boxes and labels (narration, gross, charges, rounding, net), for the window's
    // layout; the boxes that take the focus, in order.
    QGridLayout* footerLayout() const { return m_foot; }
    QList<QWidget*> focusChain() const;

    // An empty grid and footer.
    void clear();
    // A stored document's lines and footer (its charges as stored until the lines or a charge are
    // typed).
    void show(const QList<QStringList>& lines, const ProfileFooter& stored, const QString& narration);
    // The lines' cells by column number, without the blank last row.
    QList<QStringList> lines() const;
    // The cursor to the first line's first column.
    void toFirstLine();
    // The net of the document carried with this one: the footer is worked out again.
    void setAttachedNet(double net);
    // Works the footer out again from the lines and shows it.
    void recalc();
    // The boxes stop reacting (the window is going).
    void detach();

Q_SIGNALS:
    // The footer was worked out again (its net may have moved).
    void footerChanged();

private:
    void buildGrid();
    void buildFooter();
    void fillProduct(int row, qint64 prdId);
    qint64 productByName(const QString& typed);
    void showFooter();
    void chargeTyped(int code, const QString& text);
    QString name(const char* base) const;

    const Profile& m_profile;
    const DocumentKind& m_kind;
    QWidget* m_host;
    Window m_window;
    QString m_suffix;
    ProfileFooter m_footer;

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
    QLabel* m_round = nullptr;
    QLabel* m_net = nullptr;
    QLabel* m_attachedNet = nullptr; // the carried document's net and what is payable
    QLabel* m_payable = nullptr;
};

} // namespace Entry
