/*
 * Builds a register's parameter window from its declaration, checks what the user chose and prints
 * the result. The constructor makes just the boxes the declaration asks for, so later code tests a
 * box's pointer before using it. Ok runs `accept`, which hands the report kit its steps:
 * `checkChoice` validates and sets `m_plan`, the build writes work rows under a run id and may
 * plan again, and the delivery prints the plan. `choice` turns the state of the boxes into the
 * run's input and is read afresh at several steps, so a change to `m_docId` or a date in one step
 * shows in the next.
 */
#include "RegisterParamWindow.h"

#include "CompanyFiles.h"
#include "CompanySettings.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LibFun01.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "RegisterPick.h"
#include "RegisterProductChoice.h"
#include "RegisterWindowParts.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "ReportWindowKit.h"
#include "TaxRegisterBox.h"
#include "TaxRegisterRun.h"
#include "mdlDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <memory>

namespace {

// The year's dates are invalid while no year is open. YearStart and InYear test for that here and
// fall back to today; the other two leave the date to their helpers.
QDate registerStartDate(RegisterForms::Start start)
{
    const QDate today = QDate::currentDate();
    switch (start) {
    case RegisterForms::Start::YearStart:
        return g().dtYearFrom.isValid() ? g().dtYearFrom : today;
    case RegisterForms::Start::Today:
        return mdlDate::ReportToday();
    case RegisterForms::Start::InYear:
        return g().dtYearTo.isValid() ? mdlDate::DefaultReportDate(today) : today;
    case RegisterForms::Start::Clamped:
        return RegisterWindowParts::todayInYear();
    }
    // Reached only by a value outside the four enumerators, since each case returns.
    return today;
}

// Both ends are needed, because the callers hand both to a clamp or a date range.
bool registerYearOpen()
{
    return g().dtYearFrom.isValid() && g().dtYearTo.isValid();
}

} // namespace

RegisterParamWindow::RegisterParamWindow(const RegisterForms::Declaration& form, const FormRequest& request,
                                         QWidget* parent)
    : QWidget(parent), m_form(form), m_docId(request.docId)
{
    RegisterWindowParts::setUp(this, form.name, form.caption);
    const auto dates = RegisterWindowParts::dates(this, QStringLiteral("DTPFrDt"), QStringLiteral("DTPToDt"),
                                                  registerStartDate(form.from), registerStartDate(form.to));
    DTPFrDt = dates.dtpFrom;
    DTPToDt = dates.dtpTo;
    for (QDateEdit* d : {DTPFrDt, DTPToDt}) {
        d->setDisplayFormat(form.dateFormat);
        // Set after the starting date: Qt moves a date that lies outside a new range to the
        // nearest bound, so the picker opens inside the year whatever start the form names.
        if (form.yearBoundPickers && registerYearOpen())
            d->setDateRange(g().dtYearFrom, g().dtYearTo);
        if (form.clampOnLeave) {
            // The clamp's message takes the focus from the box, which ends its editing a second
            // time: that one is not a second leaving.
            auto clamping = std::make_shared<bool>(false);
            // Each picker has its own flag. It is held through a shared pointer because the lambda
            // cannot change a plain captured bool, and it lives as long as the connection does.
            connect(d, &QDateEdit::editingFinished, this, [this, d, clamping] {
                if (*clamping || m_closing || !registerYearOpen())
                    return;
                *clamping = true;
                d->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, d->date()));
                *clamping = false;
            });
        }
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates.row);
    // The pickers are made for such a form too and are merely hidden, because `choice` and
    // `checkChoice` read their dates without testing for them.
    if (!form.dates) {
        // A one-document print: no period to ask for.
        for (int i = 0; i < dates.row->count(); ++i)
            if (QWidget* w = dates.row->itemAt(i)->widget())
                w->hide();
    }

    if (form.reportType) {
        auto* frType = new QGroupBox(QStringLiteral("Report Type"), this);
        frType->setObjectName(QStringLiteral("frRptType"));
        cmbRptType = new QComboBox(frType);
        cmbRptType->setObjectName(QStringLiteral("cmbRptType"));
        // The number beside each caption is what `choice` casts to the run's ReportType, so it has
        // to match that enum. The position in the list does not matter.
        cmbRptType->addItem(QStringLiteral("Standard"), 0);
        cmbRptType->addItem(QStringLiteral("Excise Manufacturing"), 1);
        cmbRptType->addItem(QStringLiteral("Labour Charges"), 2);
        cmbRptType->setCurrentIndex(0);
        (new QHBoxLayout(frType))->addWidget(cmbRptType);
        // `productModes` is looked at only inside the report type branch, so a form that sets it
        // must set `reportType` as well.
        if (form.productModes) {
            // The report type sits in the products frame.
            m_products = new RegisterProductChoice(this, frType);
            layout->addWidget(m_products->products());
            layout->addWidget(m_products->parties());
        } else {
            layout->addWidget(frType);
        }
    }
    if (form.oneProduct) {
        chkProduct =
            FormLayout::makeCheckBox(this, QStringLiteral("chkProduct"), QStringLiteral("One product"));
        cmbProduct = RegisterPick::makeBox(this, QStringLiteral("cmbProduct"), RegisterPick::List::Products);
        // Unticking clears the index, the typed text and the Tag, so nothing of an earlier product
        // is left when the box is ticked again. The signal comes only on a change; until then the
        // product box is enabled or not as `makeBox` left it.
        connect(chkProduct, &QCheckBox::toggled, this, [this](bool on) {
            cmbProduct->setEnabled(on);
            if (!on) {
                cmbProduct->setCurrentIndex(-1);
                cmbProduct->setEditText(QString());
                cmbProduct->setProperty("Tag", QVariant());
            }
        });
        auto* row = new QHBoxLayout;
        row->addWidget(chkProduct);
        row->addWidget(cmbProduct, 1);
        layout->addLayout(row);
    }
    if (form.payModes) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Payment Mode :"), this));
        const char* names[] = {"Cash", "Credit", "Credit Card", "Debit Card"};
        for (int i = 0; i < 4; ++i) {
            PayMode[i] = FormLayout::makeCheckBox(this, QStringLiteral("PayMode%1").arg(i),
                                                  QString::fromLatin1(names[i]));
            PayMode[i]->setChecked(true);
            // A ticked box stores its position plus one and an unticked box stores 0, so Cash and
            // Debit Card alone give {1, 0, 0, 4}. The boxes were ticked before this connection, so
            // the starting ticks do not pass through here and `m_payCodes` must already agree with
            // them.
            connect(PayMode[i], &QCheckBox::toggled, this,
                    [this, i](bool on) { m_payCodes[i] = on ? i + 1 : 0; });
            row->addWidget(PayMode[i]);
        }
        layout->addLayout(row);
    }
    if (form.threeInch) {
        Chk3 = FormLayout::makeCheckBox(this, QStringLiteral("Chk3"), QStringLiteral("Report Size 3 Inch"));
        layout->addWidget(Chk3);
    }
    buildChoiceBoxes(layout, request);
    if (form.pick != RegisterForms::Pick::None) {
        const bool party = form.pick == RegisterForms::Pick::Party;
        auto* frPick = new QGroupBox(form.pick == RegisterForms::Pick::Salesman ? QStringLiteral("Sales Man")
                                     : party                                    ? QStringLiteral("Parties")
                                                                                : QStringLiteral("Products"),
                                     this);
        frPick->setObjectName(QStringLiteral("frPick"));
        OptAll = new QRadioButton(QStringLiteral("All"), frPick);
        OptAll->setObjectName(QStringLiteral("OptAll"));
        OptAll->setChecked(true);
        OptSelected = new QRadioButton(QStringLiteral("Selected"), frPick);
        OptSelected->setObjectName(QStringLiteral("OptSelected"));
        using RegisterPick::List;
        // For parties the stored order takes precedence: a form with both flags set gets
        // PartiesAsStored, and `pickWithoutEmployees` then has no effect. Products know only the
        // stored order flag, and salesmen heed neither.
        CmbSelected = RegisterPick::makeBox(frPick, QStringLiteral("CmbSelected"),
                                            form.pick == RegisterForms::Pick::Salesman ? List::Salesmen
                                            : party             ? (form.pickAsStored           ? List::PartiesAsStored
                                                                   : form.pickWithoutEmployees ? List::PartiesNoEmployees
                                                                                               : List::Parties)
                                            : form.pickAsStored ? List::ProductsAsStored
                                                                : List::Products);
        auto* pickRow = new QHBoxLayout(frPick);
        pickRow->addWidget(OptAll);
        pickRow->addWidget(OptSelected);
        pickRow->addWidget(CmbSelected, 1);
        connect(OptSelected, &QRadioButton::toggled, CmbSelected, &QWidget::setEnabled);
        layout->addWidget(frPick);
        // A salesman's name is typed without quotes: the key does nothing.
        if (form.pick == RegisterForms::Pick::Salesman)
            CmbSelected->lineEdit()->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), CmbSelected));
    }
    if (form.taxRegister) {
        m_tax = new TaxRegisterBox(this);
        // A request without a positive variant opens the sales by product register. `reopened`
        // differs: there such a request leaves the register that is showing.
        m_tax->setRegister(request.variant > 0 ? request.variant : TaxRegisterRun::SalesByProduct);
        layout->addWidget(m_tax);
    }
    if (form.fileOutput) {
        frDest = RegisterWindowParts::destination(this, form.outputTitle, true);
    } else {
        Printing::OutputBoxOptions out;
        out.title = form.outputTitle;
        out.order = QStringLiteral("SP");
        frDest = new Printing::ReportOutputBox(this, out);
        frDest->setObjectName(QStringLiteral("frDest"));
    }
    layout->addWidget(frDest);
    if (!form.label.isEmpty()) {
        lblRpt = new QLabel(this);
        lblRpt->setObjectName(form.label);
        layout->addWidget(lblRpt);
    }
    const auto buttons = RegisterWindowParts::buttons(this);
    cmdOk = buttons.cmdOk;
    cmdClose = buttons.cmdClose;
    if (form.closeWithoutCheck) {
        // Closing leaves the date boxes as they are: a click takes no focus, and the boxes losing
        // theirs as the window goes are not checked.
        cmdClose->setFocusPolicy(Qt::TabFocus);
        // (A press dragged off the button leaves the flag set: this window's Ok pulls both dates
        // into the year anyway.)
        connect(cmdClose, &QPushButton::pressed, this, [this] { m_closing = true; });
    }
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    // Must come after the boxes are made, because it may call `choice`, which reads the date
    // pickers and the report type. The request's caption is set afterwards, so a caption from the
    // menu wins over the one derived from the kind.
    loadSettings();
    if (!request.caption.isEmpty())
        setWindowTitle(request.caption);
    RegisterWindowParts::finish(
        this, buttons, [this] { accept(); }, DTPFrDt);
}

// A failed read is reported and the window still opens. The two settings share one try block, so
// an error while reading the ginning setting also skips the tax position; what was not read keeps
// its earlier value.
void RegisterParamWindow::loadSettings()
{
    if (m_form.captionFromKind) {
        const QString caption = RegisterForms::cashCreditCaption(m_docId, choice().reportType);
        if (!caption.isEmpty())
            setWindowTitle(caption);
    }
    try {
        if (m_form.ginning && g().cnSys.isValid())
            m_ginning =
                CompanySettings::load(g().cnSys, g().intCompId).text(CompanySettings::BusinessSystem) ==
                QLatin1String("2");
        if (m_form.taxPosition) {
            // Without a settings connection the text is empty, which is treated like a setting
            // never made and leads to the same message.
            const QString ext1 = g().cnSet.isValid()
                                     ? LibFun01::GetFieldValue(
                                           g().cnSet,
                                           QStringLiteral("select Ext1 from FormDef where FormName = ? and "
                                                          "NewId = ? and OldId = ?"),
                                           {QStringLiteral("frmSalBilNew"), g().intCompId, g().intYearId})
                                           .toText()
                                     : QString();
            // Only the fourth character counts: "1102" gives 2. A text of fewer than four
            // characters leaves `Val` an empty string. The message below informs and does not stop
            // the window.
            m_taxPosition = static_cast<int>(LibFun01::Val(ext1.mid(3, 1)));
            if (m_taxPosition <= 0)
                Msg::show(
                    QStringLiteral("You had not defined where you want tax, in footer or in products.") +
                        QStringLiteral("Please go the menu 'Utilities\\Entry Form Settings' and select "
                                       "'Discount options'"),
                    Msg::Icon::Information, QStringLiteral("Informative message"));
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

// Serves a menu that asks for a window already open. The kind is always taken over, while an empty
// caption or a variant of 0 changes nothing. The dates are not reset here and the settings are not
// loaded again.
void RegisterParamWindow::reopened(const FormRequest& request)
{
    if (!request.caption.isEmpty())
        setWindowTitle(request.caption);
    m_docId = request.docId;
    if (m_tax && request.variant > 0)
        m_tax->setRegister(request.variant);
    reopenChoiceBoxes(request);
}

// Changes nothing in the window, so it can be called at any step. Boxes the form does not have
// count as not ticked.
RegisterRun::Choice RegisterParamWindow::choice() const
{
    RegisterRun::Choice c;
    c.form = m_form.form;
    c.docId = m_docId;
    if (cmbRptType && cmbRptType->currentIndex() >= 0)
        c.reportType = static_cast<RegisterRun::ReportType>(cmbRptType->currentData().toInt());
    c.from = DTPFrDt->date();
    c.to = DTPToDt->date();
    c.companyId = g().intCompId;
    c.yearId = g().intYearId;
    c.taxPosition = m_taxPosition;
    c.taxPickUp = g().intTaxPickUp;
    c.ginning = m_ginning;
    c.payModes = m_payCodes;
    c.threeInch = Chk3 && Chk3->isChecked();
    c.selected = OptSelected && OptSelected->isChecked();
    // The id is 0 unless "Selected" is on, so a name left in the disabled box does not narrow the
    // register. The product below follows the same rule.
    c.selectedId = c.selected ? RegisterPick::chosenId(CmbSelected) : 0;
    c.oneProduct = chkProduct && chkProduct->isChecked();
    c.productId = c.oneProduct ? RegisterPick::chosenId(cmbProduct) : 0;
    // The product choice and the form's further boxes come last, so what they write stands over
    // the common values set above.
    if (m_products)
        m_products->fill(c);
    readChoiceBoxes(c);
    return c;
}

// Stops at the first failure, after its message, and returns false. On success `m_plan` is ready
// for the build and the delivery. The order matters: dates are pulled into the year and typed
// names resolved before `choice` is read for the period check and the plan.
bool RegisterParamWindow::checkChoice()
{
    if (m_form.payModes && m_payCodes == std::array<int, 4>{0, 0, 0, 0}) {
        Msg::show(QStringLiteral("Select at least one payment mode"), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        return false;
    }
    // The clamped dates are written back to the pickers, so the user sees the period that is
    // printed and the checks below read the same dates.
    if (RegisterRun::clampsOnOk(m_form.form) && registerYearOpen()) {
        DTPFrDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPFrDt->date()));
        DTPToDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPToDt->date()));
    }
    // A name typed and not found stops here: its box has said so and keeps the keyboard.
    if (OptSelected && OptSelected->isChecked() && RegisterPick::unresolved(CmbSelected) &&
        !RegisterPick::lookUp(CmbSelected, m_form.pick != RegisterForms::Pick::Product))
        return false;
    // A box that is not ticked is not examined. For a ticked one the lookup runs only while the
    // name is unresolved, and the checks go on when it finds the name.
    if (chkProduct && chkProduct->isChecked() && RegisterPick::unresolved(cmbProduct) &&
        !RegisterPick::lookUp(cmbProduct, false))
        return false;
    if (m_products && m_products->unresolvedName())
        return false;
    // An empty text means no fault. The other fields say how the message looks, what happens to
    // the dates and where the focus goes.
    const RegisterRun::PeriodFault fault = RegisterRun::checkChoice(choice(), g().dtYearFrom, g().dtYearTo);
    if (!fault.text.isEmpty()) {
        if (fault.plain)
            Msg::show(fault.text, Msg::Icon::None, QCoreApplication::applicationName());
        else
            Msg::show(fault.text, fault.warning ? Msg::Icon::Warning : Msg::Icon::Information, fault.caption);
        // The two resets exclude each other, and `today` is looked at first. It sets both pickers
        // to the current date even when no year is open.
        if (fault.today) {
            DTPFrDt->setDate(QDate::currentDate());
            DTPToDt->setDate(QDate::currentDate());
        } else if (fault.resetDates && registerYearOpen()) {
            // From starts over at the year's first day, while To is only pulled into the year and
            // so keeps a date that already lies in it.
            DTPFrDt->setDate(g().dtYearFrom);
            DTPToDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPToDt->date()));
        }
        // A control named by the fault takes the focus ahead of the date pickers. It is found by
        // object name; if this window has none of that name, the focus stays where it is.
        QWidget* focus =
            fault.control.isEmpty() ? (fault.onTo ? DTPToDt : DTPFrDt) : findChild<QWidget*>(fault.control);
        if (focus)
            focus->setFocus();
        return false;
    }
    // The tax register has its own planner, so nothing below this block runs for it and `m_docId`
    // stays as it was. The plan made here carries the current run id; after a reverse calculation
    // the build plans again under the new one.
    if (m_tax) {
        // A reverse calculation asked for and not run would print the template over no rows, or
        // over rows of an earlier run: nothing is printed.
        m_reverse = m_tax->chkRev->isChecked();
        if (m_reverse && !askReverse())
            return false;
        TaxRegisterRun::Choice tax = m_tax->choice(DTPFrDt->date(), DTPToDt->date());
        tax.runId = m_run.runId();
        m_plan = TaxRegisterRun::plan(tax);
        return frDest->checkFileName();
    }
    // After this call `m_docId` holds the resolved kind, and the calls of `choice` in the build
    // and the delivery carry it too.
    m_plan = RegisterRun::plan(choice());
    // The general register keeps the kind its report type resolved to, for the next run.
    m_docId = m_plan.docId;
    if (!m_plan.refusal.isEmpty()) {
        Msg::show(m_plan.refusal, Msg::Icon::Information, QStringLiteral("Validation message"));
        return false;
    }
    return frDest->checkFileName();
}

// True only when the products could be counted, there is at least one and the user answered Yes.
// Each other way out shows its own message and prints nothing.
bool RegisterParamWindow::askReverse()
{
    int products = 0;
    try {
        products = TaxRegisterRun::productCount(g().cnYear, g().intCompId, g().intYearId, DTPFrDt->date(),
                                                DTPToDt->date());
    } catch (const std::exception& e) {
        Msg::show(QString::fromUtf8(e.what()), Msg::Icon::Warning, QStringLiteral("Informative message"));
        return false;
    }
    // The count is shown before it is tested, so a period without products shows 0 beside the
    // message.
    m_tax->pic->setText(QString::number(products));
    if (products == 0) {
        Msg::show(
            QStringLiteral("There is no product in the documents of this period, so there is nothing to "
                           "calculate in reverse fashion."),
            Msg::Icon::Information, QStringLiteral("Validation message"));
        return false;
    }
    if (Msg::show(TaxRegisterRun::reverseQuestion(products), Msg::Icon::Question,
                  QStringLiteral("It may take some time"), Msg::Buttons::YesNo) == Msg::Answer::Yes)
        return true;
    Msg::show(QStringLiteral("The reverse calculation was not run, so the register is not printed.\r"
                             "Clear \"Perform reverse calculation\" to print the tax the documents carry."),
              Msg::Icon::Information, QStringLiteral("Validation message"));
    return false;
}

// Nothing is printed while the steps are being set up; the kit runs them from the call at the end.
// The lambdas use this window's members, so a later step sees the plan and run id an earlier one
// left.
void RegisterParamWindow::accept()
{
    ReportWindowKit::Report r;
    r.window = this;
    r.check = [this] { return checkChoice(); };
    r.title = windowTitle();
    r.work = QStringLiteral("Generating Report please Wait.");
    r.failure = QStringLiteral("The register was not printed.");
    r.bar = m_tax ? m_tax->pg : pg;
    r.build = [this](WorkProgress& progress) {
        // This path ends with its own return, so pending rows, locations and picked products are
        // not touched. The plan is made after the rows are written because it has to name the new
        // run id; the one from `checkChoice` still names the former run.
        if (m_tax && m_reverse) {
            // The products' tax from their rate definitions, under a new run id; the register
            // then reads this run's rows.
            const CompanyFiles files = CompanyFiles::current();
            progress.step(0, 1);
            const qint64 id = m_run.restart(files.work);
            TaxRegisterRun::fillProductTaxes(files, id, DTPFrDt->date(), DTPToDt->date(), g().intCompId,
                                             g().intYearId);
            m_run.setRunId(id);
            TaxRegisterRun::Choice tax = m_tax->choice(DTPFrDt->date(), DTPToDt->date());
            tax.runId = id;
            m_plan = TaxRegisterRun::plan(tax);
            progress.step(1, 1);
            return;
        }
        // Called for every form on this path, ahead of the early return below, because pending
        // rows depend neither on locations nor on picked products.
        buildPendingRows(progress);
        const RegisterRun::Choice c = choice();
        const bool advance =
            c.form == RegisterRun::Form::ProductWiseAdv && c.productMode == RegisterRun::ProductMode::Advance;
        // A form that needs neither kind of work row leaves here without a new run, and the plan
        // from `checkChoice` stands unless the delivery makes another.
        if (!m_plan.fillsLocations && !advance)
            return;
        const CompanyFiles files = CompanyFiles::current();
        const qint64 id = m_run.restart(files.work);
        // Both fills may run under the same id. The locations come first because they are read
        // from `m_plan`, which the advance step replaces.
        if (m_plan.fillsLocations)
            RegisterRun::fillLocations(files, id, c.from, c.to, g().intCompId, g().intYearId,
                                       m_plan.locations);
        if (advance) {
            // The products picked go under this window's run, which the selection then names.
            RegisterRun::fillPrdAdv(files, id, c.picked);
            // `c` is const, so the run id goes into a copy. The first plan was made before this id
            // existed and could not select by it.
            RegisterRun::Choice withRun = c;
            withRun.advanceRun = id;
            m_plan = RegisterRun::plan(withRun);
        }
        m_run.setRunId(id);
    };
    // Informs only: it returns nothing, so it does not hold back the delivery by itself.
    r.found = [this] {
        if (m_form.pendingOptions && m_pendingFound == 0)
            Msg::show(QStringLiteral("There is no such records"), Msg::Icon::Information,
                      QStringLiteral("Informative message"));
    };
    // Read once, before the kit starts, and captured by value, so the output and the delivery use
    // the same destination. The file name is read only at delivery.
    const int destination = static_cast<int>(frDest->destination());
    r.output = [destination] { return ReportWindowKit::templateOutput(destination); };
    r.deliverTemplate([this, destination] {
        // The pending documents print the run the build has just written.
        if (m_form.pendingOptions || m_form.pendingChallans)
            m_plan = RegisterRun::plan(choice());
        if (lblInfo && !m_plan.info.isEmpty())
            lblInfo->setText(m_plan.info);
        // Built after the last planning, so it carries the final plan. The run id is passed for
        // every form, also for one whose build started no new run.
        m_last = RegisterRun::request(m_plan, destination, frDest->fileName(), m_run.runId());
        if (lblRpt)
            lblRpt->setText(Printing::findTemplate(m_plan.templateName));
        // The text file replaces the report engine only when destination 2 and a plan marked
        // `textFile` come together. The same plan sent elsewhere goes through the engine like any
        // other.
        if (destination == 2 && m_plan.textFile)
            return deliverTextFile();
        return Printing::runReportReported(m_last);
    });
    ReportWindowKit::accept(r);
}
