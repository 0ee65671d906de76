#include "ktl.h"

namespace {

bool IsPrime(uint64_t n)
{
    if (n < 2) return false;
    for (uint64_t d = 2; d * d <= n; d++)
        if (n % d == 0) return false;
    return true;
}

uint32_t PrimeFrom(uint64_t n)
{
    while (!IsPrime(n)) n++;
    return n > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(n);
}

}  // namespace

uint32_t ktl_hash_lite_get_next_prime(uint32_t n) { return PrimeFrom(static_cast<uint64_t>(n) + 1); }

uint32_t ktl_hash_lite_50_percent_increase_size(uint32_t n)
{
    const uint64_t grown = static_cast<uint64_t>(n) + n / 2;
    return PrimeFrom(grown > n ? grown : static_cast<uint64_t>(n) + 1);
}

uint32_t ktl_hash_50_percent_increase_size(uint32_t n) { return ktl_hash_lite_50_percent_increase_size(n); }
