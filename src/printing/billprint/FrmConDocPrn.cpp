/*
 * Lets the user type a number prefix and a range, checks both bounds and passes them with the
 * print options to ConDocPrint::printRange. The constructor builds the controls and fills in the
 * default prefix; cmdOk_Click() reads them afresh at each press, so nothing is kept between runs.
 * Database errors are shown here and do not leave the form.
 */
#include "FrmConDocPrn.h"

#include "BillPrintBoxes.h"
#include "ConDocPrint.h"
#include "FormButtons.h"
#include "LibErrorBoxes.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "db/DbError.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A document number typed in a box; nullopt when the box holds no whole number.
std::optional<int> frmConDocPrnNumber(const QLineEdit* box)
{
    // Blanks around the number are accepted. An empty box, "12a" and "1.5" all give nullopt, while
    // "0" and negative numbers pass as whole numbers.
    bool ok = false;
    const int n = box->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

FrmConDocPrn::FrmConDocPrn(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmConDocPrn"));
    setWindowTitle(QStringLiteral("Sales Invoice Report"));
    TxtDocPrefix = new QLineEdit(this);
    TxtDocPrefix->setObjectName(QStringLiteral("TxtDocPrefix"));
    TxtFrDoc = new QLineEdit(this);
    TxtFrDoc->setObjectName(QStringLiteral("TxtFrDoc"));
    TxtToDoc = new QLineEdit(this);
    TxtToDoc->setObjectName(QStringLiteral("TxtToDoc"));
    frDest = BillPrintBoxes::destinationBox(this);
    // Only the printer: a run of bills goes to paper.
    frDest->optScreen->hide();
    frDest->optFile->hide();
    // With the other two choices hidden the user cannot change this, so the printer must be
    // checked here.
    frDest->optPrinter->setChecked(true);
    frPrMode =
        new BillPrintBoxes::PrintModeBox(this, frDest,
                                         {{QStringLiteral("Text Mode"), QStringLiteral("optTextMode")},
                                          {QStringLiteral("Window Mode"), QStringLiteral("optWinMode")}});
    // The positions follow the order of the pairs given above. Reordering them would swap the
    // meaning of the two buttons.
    optTextMode = frPrMode->options.at(0);
    optWinMode = frPrMode->options.at(1);
    using SalesBillPrint::Marking;
    Frame2 = new BillPrintBoxes::CopyMarkingBox(this, {Marking::Original, Marking::Duplicate});
    chkSub = new QCheckBox(QStringLiteral("Print sub dealer bill"), this);
    chkSub->setObjectName(QStringLiteral("chkSub"));
    auto* label1 = new QLabel(QStringLiteral("RptSalStdVATSub.rpt"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);

    auto* doc = new QFormLayout;
    doc->addRow(QStringLiteral("Prefix"), TxtDocPrefix);
    doc->addRow(QStringLiteral("No From"), TxtFrDoc);
    doc->addRow(QStringLiteral("To No"), TxtToDoc);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(doc);
    auto* options = new QHBoxLayout;
    options->addWidget(frDest);
    options->addWidget(frPrMode);
    layout->addLayout(options);
    layout->addWidget(Frame2);
    auto* sub = new QHBoxLayout;
    sub->addWidget(chkSub);
    sub->addWidget(label1);
    sub->addStretch();
    layout->addLayout(sub);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    // A failed read of the default prefix is only reported. The form still opens with an empty
    // prefix box, and the user can type one.
    try {
        TxtDocPrefix->setText(ConDocPrint::defaultPrefix());
    } catch (const db::DbError& e) {
        LibErrorBoxes::noticeBox(QStringLiteral("(Priting) "), e);
    }
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    // This is a plain QWidget, which has neither a reject() nor the Esc handling of a QDialog.
    // Close therefore calls close(), and Esc is tied to the button separately.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Esc presses Close, as in the print dialogs.
    FormButtons::escapePresses(this, cmdClose);
    LibFun01::InstallFormKeys(this);
}

int FrmConDocPrn::cmdOk_Click()
{
    const QString title = QCoreApplication::applicationName();
    // The checks run from the first box to the last and stop at the first failure, so one message
    // appears at a time and the focus lands in the box it is about. Both values are dereferenced
    // only after their own check.
    const std::optional<int> from = frmConDocPrnNumber(TxtFrDoc);
    if (!from) {
        Msg::show(QStringLiteral("enter The Doc No From Where you want to Print bill"), Msg::Icon::None,
                  title);
        TxtFrDoc->setFocus();
        return 0;
    }
    const std::optional<int> to = frmConDocPrnNumber(TxtToDoc);
    if (!to) {
        Msg::show(QStringLiteral("enter The Doc No Upto Where you want to Print bill"), Msg::Icon::None,
                  title);
        TxtToDoc->setFocus();
        return 0;
    }
    // Equal bounds are allowed: from 15 to 15 asks for a single number, while from 15 to 14 is
    // refused.
    if (*to < *from) {
        Msg::show(QStringLiteral(" Value Of Last Bill Is Grater Than or Equal to First Bill"),
                  Msg::Icon::None, title);
        TxtToDoc->setFocus();
        return 0;
    }
    SalesBillPrint::Choice c;
    // Set outright instead of being read from the destination box, which offers nothing else.
    c.destination = Printing::Destination::Printer;
    c.mode = optWinMode->isChecked() ? SalesBillPrint::Mode::Window : SalesBillPrint::Mode::Text;
    c.marking = Frame2->marking();
    c.subDealer = chkSub->isChecked();
    try {
        return ConDocPrint::printRange(TxtDocPrefix->text(), *from, *to, c);
    } catch (const db::DbError& e) {
        LibErrorBoxes::show(e, LibErrorBoxes::noticeBoxFor(QStringLiteral("(Priting) "), e));
        // 0 is returned for a refused entry as well as for a database error, so a caller cannot
        // tell the two apart by the number.
        return 0;
    }
}
