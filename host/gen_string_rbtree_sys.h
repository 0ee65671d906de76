// The host's general string map: text keys to int values in hash buckets, each bucket a
// red-black tree ordered by key bytes, with every entry also on a list in insertion order.
// The table starts with 1021 buckets and, while auto-grow is on, rehashes to about twice its
// entry count when the entry count reaches the bucket count.
#ifndef HDLX2_HOST_GEN_STRING_RBTREE_SYS_H
#define HDLX2_HOST_GEN_STRING_RBTREE_SYS_H

#include <cstdint>
#include <string_view>

// A table size not below the argument: the smallest odd number from there with no divisor
// below 100 beyond 1 (or the argument itself when that is 2 or less).
int32_t gen_hash_next_size(int32_t at_least);

class GEN_STRING_RBTREE_MAP {
public:
    static constexpr int32_t kInitialBuckets = 1021;

    GEN_STRING_RBTREE_MAP();
    ~GEN_STRING_RBTREE_MAP();
    GEN_STRING_RBTREE_MAP(const GEN_STRING_RBTREE_MAP &) = delete;
    GEN_STRING_RBTREE_MAP &operator=(const GEN_STRING_RBTREE_MAP &) = delete;

    // 1 when the key is stored; an empty bucket stays without a tree.
    int contains(std::string_view key) const;
    // The key's value; a missing key is inserted first with value 0.
    int32_t &find_or_insert(std::string_view key);
    // The key's value; null when the key is not stored.
    const int32_t *find(std::string_view key) const;
    int32_t size() const { return m_count; }
    int32_t bucket_count() const { return m_bucket_count; }
    // Every entry freed; the table as constructed.
    void clear();
    // Each key and value in insertion order.
    template <typename F>
    void for_each(F &&visit) const
    {
        for (const NODE *node = m_first; node; node = node->next) visit(std::string_view(node->key, node->length), node->value);
    }
    // The hash of a key: h = h ^ ((h << 5) + (h >> 2) + c) over its bytes taken as signed.
    static uint32_t hash(std::string_view key);
    // The bucket of a key, and whether that bucket has its tree (for tests of the layout).
    int32_t bucket_of(std::string_view key) const;
    bool has_tree(int32_t bucket) const;

private:
    struct TREE;
    struct NODE {
        char *key = nullptr;
        uint32_t length = 0;
        int32_t value = 0;
        NODE *parent = nullptr, *m_left = nullptr, *m_right = nullptr;
        NODE *previous = nullptr, *next = nullptr;
        TREE *tree = nullptr;
        unsigned char red = 0;
    };
    struct TREE {
        TREE();
        ~TREE();
        NODE *nil() const { return sentinel; }
        NODE *find(std::string_view key) const;
        void insert(NODE *node);
        void rotate_left(NODE *x);
        void rotate_right(NODE *x);
        void free_nodes(NODE *node);
        NODE *root;
        NODE *sentinel;
        uint32_t count = 0;
    };

    void init();
    void destroy();
    void rehash(int32_t buckets);

    int32_t m_bucket_count = 0;
    int32_t m_count = 0;
    unsigned char m_auto_grow = 1;
    NODE *m_first = nullptr, *m_last = nullptr;
    TREE **m_buckets = nullptr;
};

#endif
