// Passwords are kept only as salted, deliberately slow hashes (Argon2id through libsodium).
// A stored value is never shown, logged or loaded back into a box; it is only verified.
#pragma once

#include <QString>

#include <cstddef>

namespace Passwords {

// The work a new hash costs: Argon2id passes and memory in bytes. The program always uses the
// default (the library's interactive level); a stored hash names its own cost, so `verify` checks
// a hash of any cost.
struct HashCost
{
    unsigned long long passes = 0;
    std::size_t memoryBytes = 0;
};
HashCost defaultHashCost();
// The lowest cost the library allows; only for test runs, which hash hundreds of passwords.
HashCost lowestHashCost();
// Sets the cost of the hashes made from now on. Called only by the test programs' main.
void setHashCost(HashCost cost);

// The hash to store for a password (the password is trimmed first, as every check trims it).
// Throws std::runtime_error when the system cannot spare the memory the hash needs.
QString hash(const QString& password);

// True when the password, trimmed, matches the stored hash. An empty or malformed stored value
// matches nothing.
bool verify(const QString& storedHash, const QString& password);

// True when a password has been set (the stored value is a hash, not blank).
bool isSet(const QString& storedHash);

} // namespace Passwords
