/*
 * Keeps one table of profiles by form name and opens windows from it. Registration stores a
 * shared, constant copy of the profile and puts a window factory under the same name. The factory
 * captures only the name and looks the profile up at each request, so a profile registered again
 * takes effect at the next opening.
 */
#include "ProfileRegistry.h"

#include "FormRegistry.h"
#include "FormRequest.h"
#include "VariantWindow.h"

#include <QHash>
#include <QList>

#include <algorithm>

namespace Entry {
namespace {

struct RegisteredProfile
{
    std::shared_ptr<const Profile> profile;
    ProfileOpening opening;
};

// Form name -> its profiles, one a kind, in the order registered.
QHash<QString, QList<RegisteredProfile>>& profileRegistryTable()
{
    // Built on the first call, so a registration made during static initialisation finds it ready.
    static QHash<QString, QList<RegisteredProfile>> t;
    return t;
}

// The pointer leads into the table's own list, so it must not be kept across a registration.
const RegisteredProfile* profileRegistryFind(const QString& formName, int docId)
{
    const auto it = profileRegistryTable().constFind(formName);
    if (it == profileRegistryTable().constEnd() || it->isEmpty())
        return nullptr;
    for (const RegisteredProfile& r : *it) {
        if (r.profile->docId == docId)
            return &r;
    }
    return &it->first();
}

} // namespace

void registerProfile(const Profile& profile, ProfileOpening opening, bool singleWindow)
{
    QList<RegisteredProfile>& kinds = profileRegistryTable()[profile.formName];
    RegisteredProfile entry{std::make_shared<const Profile>(profile), std::move(opening)};
    auto same = std::find_if(kinds.begin(), kinds.end(),
                             [&](const RegisteredProfile& r) { return r.profile->docId == profile.docId; });
    // Replaced in its place: registering kinds 5, 6 and 5 again leaves 5 first, still the fallback
    // for an unknown kind.
    if (same != kinds.end())
        *same = std::move(entry);
    else
        kinds << std::move(entry);
    FormRegistry::add(
        profile.formName,
        [formName = profile.formName](const FormRequest& request) -> QWidget* {
            const RegisteredProfile* found = profileRegistryFind(formName, request.docId);
            if (!found)
                return nullptr;
            // A copy: the opening may show a message, and the table is not held across it.
            const RegisteredProfile r = *found;
            auto* w = new VariantWindow(r.opening ? r.opening(*r.profile) : *r.profile, request.showId);
            if (!request.caption.isEmpty())
                w->setWindowTitle(request.caption);
            return w;
        },
        singleWindow);
}

std::shared_ptr<const Profile> registeredProfile(const QString& formName, int docId)
{
    const RegisteredProfile* r = profileRegistryFind(formName, docId);
    // Shared ownership keeps the caller's profile alive after its entry is replaced.
    return r ? r->profile : nullptr;
}

} // namespace Entry
