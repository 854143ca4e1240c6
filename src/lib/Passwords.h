// Passwords are kept only as salted, deliberately slow hashes (Argon2id through libsodium).
// A stored value is never shown, logged or loaded back into a box; it is only verified.
#pragma once

#include <QString>

namespace Passwords {

// The hash to store for a password (the password is trimmed first, as every check trims it).
// Throws std::runtime_error when the system cannot spare the memory the hash needs.
QString hash(const QString& password);

// True when the password, trimmed, matches the stored hash. An empty or malformed stored value
// matches nothing.
bool verify(const QString& storedHash, const QString& password);

// True when a password has been set (the stored value is a hash, not blank).
bool isSet(const QString& storedHash);

} // namespace Passwords
