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
#include "mdlDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace {

QDate registerStartDate(RegisterForms::Start start)
{
    const QDate today = QDate::currentDate();
    switch (start) {
    case RegisterForms::Start::YearStart:
        return g().dtYearFrom.isValid() ? g().dtYearFrom : today;
    case RegisterForms::Start::Today:
        return today;
    case RegisterForms::Start::InYear:
        return g().dtYearTo.isValid() ? mdlDate::DefaultReportDate(today) : today;
    }
    return today;
}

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
        if (form.yearBoundPickers && registerYearOpen())
            d->setDateRange(g().dtYearFrom, g().dtYearTo);
        if (form.clampOnLeave) {
            // The clamp's message takes the focus from the box, which ends its editing a second
            // time: that one is not a second leaving.
            auto clamping = std::make_shared<bool>(false);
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

    if (form.reportType) {
        auto* frType = new QGroupBox(QStringLiteral("Report Type"), this);
        frType->setObjectName(QStringLiteral("frRptType"));
        cmbRptType = new QComboBox(frType);
        cmbRptType->setObjectName(QStringLiteral("cmbRptType"));
        cmbRptType->addItem(QStringLiteral("Standard"), 0);
        cmbRptType->addItem(QStringLiteral("Excise Manufacturing"), 1);
        cmbRptType->addItem(QStringLiteral("Labour Charges"), 2);
        cmbRptType->setCurrentIndex(0);
        (new QHBoxLayout(frType))->addWidget(cmbRptType);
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
    if (form.pick != RegisterForms::Pick::None) {
        const bool party = form.pick == RegisterForms::Pick::Party;
        auto* frPick = new QGroupBox(party ? QStringLiteral("Parties") : QStringLiteral("Products"), this);
        frPick->setObjectName(QStringLiteral("frPick"));
        OptAll = new QRadioButton(QStringLiteral("All"), frPick);
        OptAll->setObjectName(QStringLiteral("OptAll"));
        OptAll->setChecked(true);
        OptSelected = new QRadioButton(QStringLiteral("Selected"), frPick);
        OptSelected->setObjectName(QStringLiteral("OptSelected"));
        using RegisterPick::List;
        CmbSelected = RegisterPick::makeBox(frPick, QStringLiteral("CmbSelected"),
                                            party               ? (form.pickAsStored           ? List::PartiesAsStored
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

    loadSettings();
    if (!request.caption.isEmpty())
        setWindowTitle(request.caption);
    RegisterWindowParts::finish(
        this, buttons, [this] { accept(); }, DTPFrDt);
}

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
            const QString ext1 = g().cnSet.isValid()
                                     ? LibFun01::GetFieldValue(
                                           g().cnSet,
                                           QStringLiteral("select Ext1 from FormDef where FormName = ? and "
                                                          "NewId = ? and OldId = ?"),
                                           {QStringLiteral("frmSalBilNew"), g().intCompId, g().intYearId})
                                           .toText()
                                     : QString();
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

void RegisterParamWindow::reopened(const FormRequest& request)
{
    if (!request.caption.isEmpty())
        setWindowTitle(request.caption);
    m_docId = request.docId;
}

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
    c.selectedId = c.selected ? RegisterPick::chosenId(CmbSelected) : 0;
    c.oneProduct = chkProduct && chkProduct->isChecked();
    c.productId = c.oneProduct ? RegisterPick::chosenId(cmbProduct) : 0;
    if (m_products)
        m_products->fill(c);
    return c;
}

bool RegisterParamWindow::checkChoice()
{
    if (m_form.payModes && m_payCodes == std::array<int, 4>{0, 0, 0, 0}) {
        Msg::show(QStringLiteral("Select at least one payment mode"), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        return false;
    }
    if (RegisterRun::clampsOnOk(m_form.form) && registerYearOpen()) {
        DTPFrDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPFrDt->date()));
        DTPToDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPToDt->date()));
    }
    // A name typed and not found stops here: its box has said so and keeps the keyboard.
    if (OptSelected && OptSelected->isChecked() && RegisterPick::unresolved(CmbSelected) &&
        !RegisterPick::lookUp(CmbSelected, m_form.pick == RegisterForms::Pick::Party))
        return false;
    if (chkProduct && chkProduct->isChecked() && RegisterPick::unresolved(cmbProduct) &&
        !RegisterPick::lookUp(cmbProduct, false))
        return false;
    if (m_products && m_products->unresolvedName())
        return false;
    const RegisterRun::PeriodFault fault = RegisterRun::checkChoice(choice(), g().dtYearFrom, g().dtYearTo);
    if (!fault.text.isEmpty()) {
        if (fault.plain)
            Msg::show(fault.text, Msg::Icon::None, QCoreApplication::applicationName());
        else
            Msg::show(fault.text, Msg::Icon::Information, fault.caption);
        QWidget* focus =
            fault.control.isEmpty() ? (fault.onTo ? DTPToDt : DTPFrDt) : findChild<QWidget*>(fault.control);
        if (focus)
            focus->setFocus();
        return false;
    }
    m_plan = RegisterRun::plan(choice());
    // The general register keeps the kind its report type resolved to, for the next run.
    m_docId = m_plan.docId;
    if (!m_plan.refusal.isEmpty()) {
        Msg::show(m_plan.refusal, Msg::Icon::Information, QStringLiteral("Validation message"));
        return false;
    }
    return frDest->checkFileName();
}

void RegisterParamWindow::accept()
{
    ReportWindowKit::Report r;
    r.window = this;
    r.check = [this] { return checkChoice(); };
    r.title = windowTitle();
    r.work = QStringLiteral("Generating Report please Wait.");
    r.failure = QStringLiteral("The register was not printed.");
    r.build = [this](WorkProgress&) {
        const RegisterRun::Choice c = choice();
        const bool advance =
            c.form == RegisterRun::Form::ProductWiseAdv && c.productMode == RegisterRun::ProductMode::Advance;
        if (!m_plan.fillsLocations && !advance)
            return;
        const CompanyFiles files = CompanyFiles::current();
        const qint64 id = m_run.restart(files.work);
        if (m_plan.fillsLocations)
            RegisterRun::fillLocations(files, id, c.from, c.to, g().intCompId, g().intYearId,
                                       m_plan.locations);
        if (advance) {
            // The products picked go under this window's run, which the selection then names.
            RegisterRun::fillPrdAdv(files, id, c.picked);
            RegisterRun::Choice withRun = c;
            withRun.advanceRun = id;
            m_plan = RegisterRun::plan(withRun);
        }
        m_run.setRunId(id);
    };
    const int destination = static_cast<int>(frDest->destination());
    r.output = [destination] { return ReportWindowKit::templateOutput(destination); };
    r.deliverTemplate([this, destination] {
        m_last = RegisterRun::request(m_plan, destination, frDest->fileName(), m_run.runId());
        if (lblRpt)
            lblRpt->setText(Printing::findTemplate(m_plan.templateName));
        Printing::runReportReported(m_last);
    });
    ReportWindowKit::accept(r);
}
