#include "Passwords.h"

#include <sodium.h>
#include <stdexcept>

namespace Passwords {
namespace {

void ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The cryptography library could not start.");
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
    ensureSodium();
    const QByteArray plain = password.trimmed().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, plain.constData(), static_cast<unsigned long long>(plain.size()),
                          g_passwordsCost.passes, g_passwordsCost.memoryBytes) != 0)
        throw std::runtime_error("Out of memory while protecting the password.");
    return QString::fromLatin1(out);
}

bool verify(const QString& storedHash, const QString& password)
{
    if (!isSet(storedHash))
        return false;
    ensureSodium();
    const QByteArray stored = storedHash.trimmed().toLatin1();
    const QByteArray plain = password.trimmed().toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), plain.constData(),
                                    static_cast<unsigned long long>(plain.size())) == 0;
}

bool isSet(const QString& storedHash)
{
    return storedHash.trimmed().startsWith(QLatin1String("$argon2"));
}

} // namespace Passwords
