// The context of the signed-in session (company, year, location, user, year bounds, today) as the
// document runs take it. Every document window saves, loads and deletes under it.
#pragma once

#include "EntryContext.h"

namespace Entry {

Context sessionContext();

} // namespace Entry
