// Test fixture: a sales line written and compared as "name=value" figures ("qty=4 rate=250"), so
// that a table row of a calculation test reads like the line it describes.
#pragma once

#include "ItemLine.h"
#include "LineCalcOptions.h"

#include <QMetaType>
#include <QString>

namespace LineFigures {

// A line with the figures given; the others 0.
Documents::ItemLine line(const QString& figures);
// Options from "disc=1 place=2 exum=2 pick=3 round=1 neg=1 breakup=1 rateplaces=2"; the others 0.
Documents::LineCalcOptions options(const QString& figures);
// "" when each figure named has its value in the line, else what differs.
QString differences(const Documents::ItemLine& line, const QString& figures);

} // namespace LineFigures

Q_DECLARE_METATYPE(Documents::ItemLine)
Q_DECLARE_METATYPE(Documents::LineCalcOptions)
