#include "BillPrintBoxes.h"

#include "AppPaths.h"

#include <QDir>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace BillPrintBoxes {

Printing::ReportOutputBox* destinationBox(QWidget* parent)
{
    Printing::OutputBoxOptions look;
    look.title = QStringLiteral("Destination");
    look.fileLabel = QStringLiteral("File Name");
    look.fileOnlyWhenChosen = true;
    auto* box = new Printing::ReportOutputBox(parent, look);
    box->setObjectName(QStringLiteral("frDest"));
    return box;
}

PrintModeBox::PrintModeBox(QWidget* parent, Printing::ReportOutputBox* destination,
                           const QList<std::pair<QString, QString>>& captions)
    : QGroupBox(QStringLiteral("Print Mode"), parent)
{
    setObjectName(QStringLiteral("frPrMode"));
    auto* layout = new QVBoxLayout(this);
    for (const auto& [caption, name] : captions) {
        auto* b = new QRadioButton(caption, this);
        b->setObjectName(name);
        layout->addWidget(b);
        options << b;
    }
    if (!options.isEmpty())
        options.first()->setChecked(true);
    setEnabled(destination->optPrinter->isChecked());
    connect(destination->optPrinter, &QRadioButton::toggled, this, &QWidget::setEnabled);
}

int PrintModeBox::chosen() const
{
    for (int i = 0; i < options.size(); ++i)
        if (options.at(i)->isChecked())
            return i;
    return 0;
}

CopyMarkingBox::CopyMarkingBox(QWidget* parent, const QList<SalesBillPrint::Marking>& markings)
    : QGroupBox(QStringLiteral("Copy Marking"), parent)
{
    setObjectName(QStringLiteral("Frame2"));
    auto* layout = new QHBoxLayout(this);
    const auto add = [this, layout](const char* caption, const char* name) {
        auto* b = new QRadioButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        layout->addWidget(b);
        return b;
    };
    using SalesBillPrint::Marking;
    if (markings.contains(Marking::Original))
        optOrig = add("Orignal", "optOrig");
    if (markings.contains(Marking::Duplicate))
        optDup = add("Duplicate", "optDup");
    if (markings.contains(Marking::Triplicate))
        optTrip = add("Triplicate", "optTrip");
    if (markings.contains(Marking::Extra))
        optExtra = add("Extra", "optExtra");
}

SalesBillPrint::Marking CopyMarkingBox::marking() const
{
    using SalesBillPrint::Marking;
    if (optOrig && optOrig->isChecked())
        return Marking::Original;
    if (optDup && optDup->isChecked())
        return Marking::Duplicate;
    if (optTrip && optTrip->isChecked())
        return Marking::Triplicate;
    if (optExtra && optExtra->isChecked())
        return Marking::Extra;
    return Marking::None;
}

QString outputFile(const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return name;
    return AppPaths::join(AppPaths::programFolder(), name);
}

} // namespace BillPrintBoxes
