// The variant forms' profiles by form name: each document folder registers its forms' profiles as
// the program starts, and that one table both opens their windows (through the form registry) and
// answers the work on saved documents that needs the form a document was saved by (the year's
// recalculation), which so knows no document folder.
#pragma once

#include "VariantProfile.h"

#include <QString>

#include <functional>
#include <memory>

namespace Entry {

// The profile a form's window opens with where it depends on what is read as the window opens
// (the company's settings: rate places, grid layout), made from the registered one. The
// registered profile is the form's under the settings' defaults.
using ProfileOpening = std::function<Profile(const Profile& registered)>;

// Registers the profile under its form name and its window under that name, so the entry-form
// table and the menus that name the form open it (a drill-down on the document of the request's
// showId, the request's caption as its title). A form of several kinds registers a profile for
// each (docId); its window takes the request's kind, the first registered for any other.
// Registering a form's kind again replaces it. singleWindow as FormRegistry::add's.
void registerProfile(const Profile& profile, ProfileOpening opening = {}, bool singleWindow = true);

// The profile registered under the form name for the kind (docId; the first registered when the
// form has no profile of that kind, or docId is -1); nullptr when the form has none.
std::shared_ptr<const Profile> registeredProfile(const QString& formName, int docId = -1);

} // namespace Entry
