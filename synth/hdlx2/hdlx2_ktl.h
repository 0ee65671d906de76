// The integration layer's containers for its many short-lived lookup tables:
// - KTL_ARENA: memory in large zero-filled chunks, all freed together;
// - KTL_HASH_LITE: a chained hash table whose items live in an arena, with string, pointer or
//   pair keys, as a set or with values;
// - KTL_HASH: a chained string set of individually allocated nodes.
// None of them is locked; none reports errors (memory exhaustion ends in std::bad_alloc).
#ifndef HDLX2_KTL_H
#define HDLX2_KTL_H

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "ktl.h"

// ---- Arena ----

struct KTL_ARENA_CHUNK {
    KTL_ARENA_CHUNK *next;
    char *block;  // owned, zero-filled
    char *cursor;
    uint32_t free;  // bytes after cursor
    uint32_t size() const { return static_cast<uint32_t>(cursor - block) + free; }
};

struct KTL_ARENA {
    uint8_t countdown;  // standard chunks to make before chunk_size doubles
    uint8_t period;
    uint32_t chunk_size;
    uint32_t max_chunk_size;
    uint32_t full_threshold;  // a chunk with at most this many free bytes is full
    KTL_ARENA_CHUNK *head;
    KTL_ARENA_CHUNK *tail;

    // A new arena with the system's settings and its first standard chunk size.
    static KTL_ARENA *create(uint32_t start_chunk_size)
    {
        return new KTL_ARENA{4, 4, start_chunk_size, 4096, 7, nullptr, nullptr};
    }

    // The size of a standard chunk derived from chunk_size s.
    static uint32_t size_class(uint32_t s)
    {
        auto round = [](uint32_t v, uint32_t to) { return (v + to - 1) / to * to; };
        if (s <= 8) return 8;
        if (s <= 128) return round(s, 16);
        if (s <= 256) return round(s, 32);
        if (s <= 512) return round(s, 64);
        if (s <= 1024) return round(s, 128);
        if (s <= 1792) return 1792;
        if (s <= 2688) return 2688;
        if (s <= 4032) return 4032;
        if (s <= 5376) return 5376;
        if (s <= 8128) return 8128;
        return round(s + 40, 64) - 40;
    }

    static KTL_ARENA_CHUNK *new_chunk(uint32_t size)
    {
        KTL_ARENA_CHUNK *chunk = new KTL_ARENA_CHUNK{nullptr, nullptr, nullptr, size};
        chunk->block = static_cast<char *>(std::calloc(size ? size : 1, 1));
        if (!chunk->block) {
            delete chunk;
            throw std::bad_alloc();
        }
        chunk->cursor = chunk->block;
        return chunk;
    }

    // Links a chunk into the list by its free space; the head stays the head.
    void insert_chunk(KTL_ARENA_CHUNK *chunk)
    {
        chunk->next = nullptr;
        if (!head) {
            head = tail = chunk;
            return;
        }
        if (chunk->free > full_threshold) {
            for (KTL_ARENA_CHUNK *before = head; before->next; before = before->next) {
                if (before->next->free <= chunk->free) {
                    chunk->next = before->next;
                    before->next = chunk;
                    return;
                }
            }
        }
        tail->next = chunk;
        tail = chunk;
    }

    // n bytes, rounded up to a multiple of 8, of zero-filled memory.
    void *allocate(uint32_t n)
    {
        n = n ? (n + 7u) & ~7u : 8u;
        if (head && head->free >= n) return take(head, n);
        if (head && head->next && head->next->free >= n) {
            KTL_ARENA_CHUNK *former = head;
            head = former->next;
            void *memory = take(head, n);
            insert_chunk(former);
            return memory;
        }
        uint32_t size = n;
        if (n < chunk_size) {
            size = size_class(chunk_size);
            if (--countdown == 0) {
                countdown = period;
                chunk_size = chunk_size * 2 < max_chunk_size ? chunk_size * 2 : max_chunk_size;
            }
        }
        KTL_ARENA_CHUNK *chunk = new_chunk(size);
        void *memory = take(chunk, n);
        if (chunk->free <= full_threshold || !head) {
            if (!head) {
                head = tail = chunk;
            } else {
                tail->next = chunk;
                tail = chunk;
            }
        } else {
            KTL_ARENA_CHUNK *former = head;
            chunk->next = former->next;
            head = chunk;
            if (!chunk->next) tail = chunk;
            insert_chunk(former);
        }
        return memory;
    }

    // Frees every chunk and the arena itself; nothing allocated in it is destroyed.
    void destroy()
    {
        for (KTL_ARENA_CHUNK *chunk = head; chunk;) {
            KTL_ARENA_CHUNK *next = chunk->next;
            std::free(chunk->block);
            delete chunk;
            chunk = next;
        }
        delete this;
    }

private:
    static void *take(KTL_ARENA_CHUNK *chunk, uint32_t n)
    {
        void *memory = chunk->cursor;
        chunk->cursor += n;
        chunk->free -= n;
        return memory;
    }
};

// ---- Keys ----

// The string hash of the tables: each byte, as a signed char, folded in with shifts.
inline uint32_t ktl_string_hash(const std::string &key)
{
    uint32_t h = 0;
    for (char c : key) h ^= (h << 5) + (h >> 2) + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    return h;
}

template <typename Key, typename = void>
struct KTL_KEY_TRAITS;

template <>
struct KTL_KEY_TRAITS<std::string> {
    static uint32_t hash(const std::string &key) { return ktl_string_hash(key); }
    static bool equal(const std::string &a, const std::string &b)
    {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
    }
};

template <typename T>
struct KTL_KEY_TRAITS<T *> {
    static uint32_t hash(T *key) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(key) >> 3); }
    static bool equal(T *a, T *b) { return a == b; }
};

template <typename A, typename B>
struct KTL_KEY_TRAITS<std::pair<A, B>> {
    static uint32_t hash(const std::pair<A, B> &key)
    {
        return 7u * KTL_KEY_TRAITS<A>::hash(key.first) + KTL_KEY_TRAITS<B>::hash(key.second);
    }
    static bool equal(const std::pair<A, B> &a, const std::pair<A, B> &b)
    {
        return KTL_KEY_TRAITS<A>::equal(a.first, b.first) && KTL_KEY_TRAITS<B>::equal(a.second, b.second);
    }
};

// ---- Arena-backed hash table ----

template <typename Key, typename Value>
struct KTL_HASH_LITE_ITEM {
    Key key;
    Value value;
    KTL_HASH_LITE_ITEM *next;
};
template <typename Key>
struct KTL_HASH_LITE_ITEM<Key, void> {
    Key key;
    KTL_HASH_LITE_ITEM *next;
};

// A set (Value void) or a map of Key to Value. Items never move: references to values stay
// valid until the table is destroyed.
template <typename Key, typename Value = void>
class KTL_HASH_LITE {
public:
    using ITEM = KTL_HASH_LITE_ITEM<Key, Value>;
    static constexpr bool has_value = !std::is_void_v<Value>;
    // Ten items' worth, but at least 512 bytes for a table with values and 256 for a set.
    static constexpr uint32_t start_chunk_size()
    {
        const uint32_t items = static_cast<uint32_t>(10 * sizeof(ITEM));
        const uint32_t least = has_value ? 512 : 256;
        return items > least ? items : least;
    }

    struct ITERATOR {
        KTL_HASH_LITE *table;
        ITEM *item;  // null when the key is absent
        uint32_t bucket;
        uint32_t bucket_count;
    };

    KTL_HASH_LITE() : bucket_count(ktl_hash_lite_get_next_prime(60)), grow_threshold(threshold_of(bucket_count)) {}
    ~KTL_HASH_LITE() { destroy(); }
    KTL_HASH_LITE(const KTL_HASH_LITE &) = delete;
    KTL_HASH_LITE &operator=(const KTL_HASH_LITE &) = delete;

    uint32_t size() const { return count; }

    template <typename V = Value, typename = std::enable_if_t<!std::is_void_v<V>>>
    V &operator[](const Key &key)
    {
        prepare();
        const uint32_t bucket = KTL_KEY_TRAITS<Key>::hash(key) % bucket_count;
        if (ITEM *item = chain_find(bucket, key)) return item->value;
        ITEM *item = new (arena->allocate(sizeof(ITEM))) ITEM{key, V{}, buckets[bucket]};
        link_new(bucket, item);
        return item->value;
    }

    // Set kinds: adds the key (moved in); false when it was there already.
    template <typename V = Value, typename = std::enable_if_t<std::is_void_v<V>>>
    bool insert(Key key)
    {
        prepare();
        const uint32_t bucket = KTL_KEY_TRAITS<Key>::hash(key) % bucket_count;
        if (chain_find(bucket, key)) return false;
        ITEM *item = new (arena->allocate(sizeof(ITEM))) ITEM{std::move(key), buckets[bucket]};
        link_new(bucket, item);
        return true;
    }

    bool contains(const Key &key) const
    {
        if (count == 0) return false;
        return chain_find(KTL_KEY_TRAITS<Key>::hash(key) % bucket_count, key) != nullptr;
    }

    ITERATOR find(const Key &key)
    {
        if (count == 0) return ITERATOR{this, nullptr, 0, bucket_count};
        const uint32_t bucket = KTL_KEY_TRAITS<Key>::hash(key) % bucket_count;
        return ITERATOR{this, chain_find(bucket, key), bucket, bucket_count};
    }

    // Frees the items, the arena and the buckets; the bucket count keeps its grown value.
    void destroy()
    {
        if (arena) {
            count = 0;
            if constexpr (!std::is_trivially_destructible_v<ITEM>) {
                for (uint32_t b = 0; b < bucket_count; b++) {
                    for (ITEM *item = buckets[b]; item;) {
                        ITEM *next = item->next;
                        item->~ITEM();
                        item = next;
                    }
                }
            }
            arena->destroy();
            arena = nullptr;
        }
        delete[] buckets;
        buckets = nullptr;
    }

    void create_arena() { arena = KTL_ARENA::create(start_chunk_size()); }
    void allocate_buckets() { buckets = new ITEM *[bucket_count](); }
    void grow()
    {
        const uint32_t old_count = bucket_count;
        bucket_count = ktl_hash_lite_50_percent_increase_size(old_count);
        grow_threshold = threshold_of(bucket_count);
        if (!buckets) return;
        ITEM **old = buckets;
        buckets = new ITEM *[bucket_count]();
        for (uint32_t b = 0; b < old_count; b++) {
            for (ITEM *item = old[b]; item;) {
                ITEM *next = item->next;
                const uint32_t bucket = KTL_KEY_TRAITS<Key>::hash(item->key) % bucket_count;
                item->next = buckets[bucket];
                buckets[bucket] = item;
                item = next;
            }
        }
        delete[] old;
    }

    uint32_t count = 0;
    uint32_t bucket_count;
    uint32_t grow_threshold;
    ITEM **buckets = nullptr;
    KTL_ARENA *arena = nullptr;

private:
    static uint32_t threshold_of(uint32_t buckets_now)
    {
        return static_cast<uint32_t>(4 * static_cast<int32_t>(buckets_now) / 5);
    }

    void prepare()
    {
        if (!buckets) allocate_buckets();
        if (!arena) create_arena();
    }

    ITEM *chain_find(uint32_t bucket, const Key &key) const
    {
        for (ITEM *item = buckets[bucket]; item; item = item->next)
            if (KTL_KEY_TRAITS<Key>::equal(item->key, key)) return item;
        return nullptr;
    }

    void link_new(uint32_t bucket, ITEM *item)
    {
        buckets[bucket] = item;
        if (++count > grow_threshold) grow();
    }
};

// ---- Node-based string set ----

class KTL_HASH {
public:
    struct NODE {
        std::string key;
        NODE *next;
        NODE *prev;
    };
    struct INSERT_RESULT {
        KTL_HASH *table;
        uint32_t bucket;
        uint32_t bucket_count;
        NODE *node;
        bool inserted;
    };

    KTL_HASH() : bucket_count(61), count(0), buckets(new NODE *[61]()) {}
    ~KTL_HASH() { clear(); }
    KTL_HASH(const KTL_HASH &) = delete;
    KTL_HASH &operator=(const KTL_HASH &) = delete;

    INSERT_RESULT insert(const std::string &key)
    {
        bool inserted = false;
        NODE *node = insert_node(key, &inserted);
        return INSERT_RESULT{this, ktl_string_hash(key) % bucket_count, bucket_count, node, inserted};
    }

    // The node of the key, made unless present.
    NODE *insert_node(const std::string &key, bool *inserted = nullptr)
    {
        if (!buckets) {  // used again after clear
            bucket_count = 61;
            buckets = new NODE *[bucket_count]();
        }
        const uint32_t bucket = ktl_string_hash(key) % bucket_count;
        if (NODE *found = find(bucket, key)) {
            if (inserted) *inserted = false;
            return found;
        }
        NODE *node = new NODE{key, buckets[bucket], nullptr};
        if (node->next) node->next->prev = node;
        buckets[bucket] = node;
        count++;
        const uint32_t wanted = (count / 4) * 5;
        if (bucket_count < wanted) rehash(ktl_hash_50_percent_increase_size(wanted));
        if (inserted) *inserted = true;
        return node;
    }

    bool contains(const std::string &key) const
    {
        return buckets && count && find(ktl_string_hash(key) % bucket_count, key) != nullptr;
    }

    // Deletes every node and the bucket array.
    void clear()
    {
        for (uint32_t b = 0; buckets && b < bucket_count; b++) {
            for (NODE *node = buckets[b]; node;) {
                NODE *next = node->next;
                delete node;
                node = next;
            }
        }
        delete[] buckets;
        buckets = nullptr;
        count = 0;
    }

    uint32_t bucket_count;
    uint32_t count;
    NODE **buckets;

private:
    NODE *find(uint32_t bucket, const std::string &key) const
    {
        for (NODE *node = buckets[bucket]; node; node = node->next)
            if (KTL_KEY_TRAITS<std::string>::equal(node->key, key)) return node;
        return nullptr;
    }

    void rehash(uint32_t new_count)
    {
        NODE **fresh = new NODE *[new_count]();
        for (uint32_t b = 0; b < bucket_count; b++) {
            for (NODE *node = buckets[b]; node;) {
                NODE *next = node->next;
                const uint32_t bucket = ktl_string_hash(node->key) % new_count;
                node->prev = nullptr;
                node->next = fresh[bucket];
                if (node->next) node->next->prev = node;
                fresh[bucket] = node;
                node = next;
            }
        }
        delete[] buckets;
        buckets = fresh;
        bucket_count = new_count;
    }
};

#endif
