// A stock report window's progress bar as the progress display of its build: the report kit's.
#pragma once

#include "ReportWindowKit.h"

using StockWorkBar = ReportWindowKit::BarProgress;
