#include "Passwords.h"

#include "LoadedLibrary.h"

#include <sodium.h>
#include <stdexcept>

namespace Passwords {
namespace {

// The hashing calls, from the cryptography library loaded on the first password hashed or checked.
struct SodiumCalls
{
    decltype(&::sodium_init) init = nullptr;
    decltype(&::crypto_pwhash_str) hashText = nullptr;
    decltype(&::crypto_pwhash_str_verify) verifyText = nullptr;
};

SodiumCalls loadSodiumCalls()
{
    QLibrary* lib = LoadedLibrary::load(ZENTAVO_SODIUM_LIBRARY);
    SodiumCalls c;
    using LoadedLibrary::resolve;
    const bool all = resolve(lib, c.init, "sodium_init") && resolve(lib, c.hashText, "crypto_pwhash_str") &&
                     resolve(lib, c.verifyText, "crypto_pwhash_str_verify");
    return all && c.init() >= 0 ? c : SodiumCalls{};
}

// The library's calls, started; throws when it cannot be loaded or started: no password is then
// taken, set or checked.
const SodiumCalls& sodium()
{
    static const SodiumCalls calls = loadSodiumCalls();
    if (!calls.init)
        throw std::runtime_error("The cryptography library could not start.");
    return calls;
}

HashCost g_passwordsCost{crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};

} // namespace

HashCost defaultHashCost()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

HashCost lowestHashCost()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

void setHashCost(HashCost cost)
{
    g_passwordsCost = cost;
}

QString hash(const QString& password)
{
    const SodiumCalls& calls = sodium();
    const QByteArray plain = password.trimmed().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (calls.hashText(out, plain.constData(), static_cast<unsigned long long>(plain.size()),
                       g_passwordsCost.passes, g_passwordsCost.memoryBytes) != 0)
        throw std::runtime_error("Out of memory while protecting the password.");
    return QString::fromLatin1(out);
}

bool verify(const QString& storedHash, const QString& password)
{
    if (!isSet(storedHash))
        return false;
    const SodiumCalls& calls = sodium();
    const QByteArray stored = storedHash.trimmed().toLatin1();
    const QByteArray plain = password.trimmed().toUtf8();
    return calls.verifyText(stored.constData(), plain.constData(),
                            static_cast<unsigned long long>(plain.size())) == 0;
}

bool isSet(const QString& storedHash)
{
    return storedHash.trimmed().startsWith(QLatin1String("$argon2"));
}

} // namespace Passwords
