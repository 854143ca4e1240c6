// Bills of the sales bill form's profile saved without a window, as its Save does, on the small
// company of the save fixtures: for the tests of several processes sharing one data folder.
#pragma once

#include "DocumentDelete.h"
#include "DocumentSave.h"
#include "SalesSaveFixture.h"
#include "TwoInOneProfiles.h"
#include "VariantProfile.h"

namespace SalesBillProfileFixture {

// A cash bill of the fixture's party numbered "A" docNo on 10 May 2024, of lineCount lines of
// quantity qty at rate 10 (products alternating); id: the bill it rewrites (0 a new one), with
// the mark read when it was shown.
Entry::ProfileDocument bill(qint64 docNo, int lineCount, double qty, qint64 id = 0,
                            const StaleEdit::Loaded& loaded = {});

// Saves it through the engine as the form does; and a document of another profile as its form does.
Entry::SaveResult save(const SalesSaveFixture::Files& f, const Entry::ProfileDocument& doc);
Entry::SaveResult save(const SalesSaveFixture::Files& f, const Entry::Profile& p,
                       const Entry::ProfileDocument& doc);

// A cash document of the profile (a two-in-one bill or its return) as bill() makes one, under the
// prefix given.
Entry::ProfileDocument document(const Entry::Profile& p, const QString& prefix, qint64 docNo, int lineCount,
                                double qty, qint64 id = 0, const StaleEdit::Loaded& loaded = {});

// The two-in-one form's bill (the full form's unless named) and the return it carries saved in one
// transaction, as its Save does; and the bill deleted with its return (the one its LinkId names), as
// its Delete does.
Entry::PairResult savePair(const SalesSaveFixture::Files& f, const Entry::ProfileDocument& bill,
                           const Entry::ProfileDocument& carried,
                           Sales::TwoInOne form = Sales::TwoInOne::Full);
Entry::DeleteResult removePair(const SalesSaveFixture::Files& f, qint64 id, const StaleEdit::Loaded& loaded);

} // namespace SalesBillProfileFixture
