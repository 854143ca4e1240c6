// Bills of the sales bill form's profile saved without a window, as its Save does, on the small
// company of the save fixtures: for the tests of several processes sharing one data folder.
#pragma once

#include "DocumentSave.h"
#include "SalesSaveFixture.h"
#include "VariantProfile.h"

namespace SalesBillProfileFixture {

// A cash bill of the fixture's party numbered "A" docNo on 10 May 2024, of lineCount lines of
// quantity qty at rate 10 (products alternating); id: the bill it rewrites (0 a new one), with
// the mark read when it was shown.
Entry::ProfileDocument bill(qint64 docNo, int lineCount, double qty, qint64 id = 0,
                            const StaleEdit::Loaded& loaded = {});

// Saves it through the engine as the form does.
Entry::SaveResult save(const SalesSaveFixture::Files& f, const Entry::ProfileDocument& doc);

} // namespace SalesBillProfileFixture
