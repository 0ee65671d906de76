// Stand-in for the host template library's sizing functions of its hash tables.
#ifndef HDLX2_HOST_KTL_H
#define HDLX2_HOST_KTL_H

#include <cstdint>

// The smallest prime greater than n.
uint32_t ktl_hash_lite_get_next_prime(uint32_t n);
// The grown bucket count of a table of n buckets: the next prime from n * 3 / 2 on.
uint32_t ktl_hash_lite_50_percent_increase_size(uint32_t n);
// The bucket count for a wanted size n: the next prime from n * 3 / 2 on.
uint32_t ktl_hash_50_percent_increase_size(uint32_t n);

#endif
