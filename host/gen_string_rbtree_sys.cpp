#include "gen_string_rbtree_sys.h"

#include <cstring>

#include "msg.h"

namespace {

const char *const kSource = "gen_string_rbtree_sys";

// Byte-wise unsigned comparison, the shorter first when one is a prefix of the other.
int Compare(const char *a, uint32_t a_length, std::string_view b)
{
    const size_t common = a_length < b.size() ? a_length : b.size();
    const int bytes = common ? std::memcmp(a, b.data(), common) : 0;
    if (bytes) return bytes;
    return a_length < b.size() ? -1 : a_length > b.size() ? 1 : 0;
}

} // namespace

int32_t gen_hash_next_size(int32_t at_least)
{
    if (at_least <= 2) return at_least < 1 ? 1 : at_least;
    for (int32_t n = at_least | 1;; n += 2) {
        bool prime_enough = true;
        for (int32_t d = 3; d < 100 && d * d <= n; d += 2)
            if (n % d == 0) {
                prime_enough = false;
                break;
            }
        if (prime_enough) return n;
    }
}

GEN_STRING_RBTREE_MAP::TREE::TREE() : sentinel(new NODE)
{
    sentinel->parent = sentinel->m_left = sentinel->m_right = sentinel;
    root = sentinel;
}

GEN_STRING_RBTREE_MAP::TREE::~TREE()
{
    free_nodes(root);
    delete sentinel;
}

// Right subtree, left subtree, then the node with its key; a loop over left spines keeps the
// depth of the recursion to the tree's height.
void GEN_STRING_RBTREE_MAP::TREE::free_nodes(NODE *node)
{
    while (node != sentinel) {
        free_nodes(node->m_right);
        NODE *left = node->m_left;
        delete[] node->key;
        delete node;
        node = left;
    }
}

GEN_STRING_RBTREE_MAP::NODE *GEN_STRING_RBTREE_MAP::TREE::find(std::string_view key) const
{
    NODE *node = root;
    while (node != sentinel) {
        const int order = Compare(node->key, node->length, key);
        if (order == 0) return node;
        node = order < 0 ? node->m_right : node->m_left;
    }
    return nullptr;
}

void GEN_STRING_RBTREE_MAP::TREE::rotate_left(NODE *x)
{
    NODE *y = x->m_right;
    if (y == sentinel) MSG_INTERNAL_ERROR::report("x->m_right != this->nil()", "HDLX2", kSource, __LINE__);
    x->m_right = y->m_left;
    if (y->m_left != sentinel) y->m_left->parent = x;
    y->parent = x->parent;
    if (x->parent == sentinel) root = y;
    else if (x == x->parent->m_left) x->parent->m_left = y;
    else x->parent->m_right = y;
    y->m_left = x;
    x->parent = y;
}

void GEN_STRING_RBTREE_MAP::TREE::rotate_right(NODE *x)
{
    NODE *y = x->m_left;
    if (y == sentinel) MSG_INTERNAL_ERROR::report("y->m_left != this->nil()", "HDLX2", kSource, __LINE__);
    x->m_left = y->m_right;
    if (y->m_right != sentinel) y->m_right->parent = x;
    y->parent = x->parent;
    if (x->parent == sentinel) root = y;
    else if (x == x->parent->m_right) x->parent->m_right = y;
    else x->parent->m_left = y;
    y->m_right = x;
    x->parent = y;
}

void GEN_STRING_RBTREE_MAP::TREE::insert(NODE *z)
{
    const std::string_view key(z->key, z->length);
    NODE *parent = sentinel;
    for (NODE *at = root; at != sentinel;) {
        parent = at;
        at = Compare(at->key, at->length, key) > 0 ? at->m_left : at->m_right;
    }
    z->parent = parent;
    z->m_left = z->m_right = sentinel;
    if (parent == sentinel) root = z;
    else if (Compare(parent->key, parent->length, key) > 0) parent->m_left = z;
    else parent->m_right = z;
    count++;
    z->red = 1;
    while (z->parent->red) {
        NODE *grand = z->parent->parent;
        if (z->parent == grand->m_left) {
            NODE *uncle = grand->m_right;
            if (uncle->red) {
                z->parent->red = 0;
                uncle->red = 0;
                grand->red = 1;
                z = grand;
                continue;
            }
            if (z == z->parent->m_right) {
                z = z->parent;
                rotate_left(z);
            }
            z->parent->red = 0;
            z->parent->parent->red = 1;
            rotate_right(z->parent->parent);
        } else {
            NODE *uncle = grand->m_left;
            if (uncle->red) {
                z->parent->red = 0;
                uncle->red = 0;
                grand->red = 1;
                z = grand;
                continue;
            }
            if (z == z->parent->m_left) {
                z = z->parent;
                rotate_right(z);
            }
            z->parent->red = 0;
            z->parent->parent->red = 1;
            rotate_left(z->parent->parent);
        }
    }
    root->red = 0;
    sentinel->red = 0;
}

GEN_STRING_RBTREE_MAP::GEN_STRING_RBTREE_MAP() { init(); }

GEN_STRING_RBTREE_MAP::~GEN_STRING_RBTREE_MAP() { destroy(); }

void GEN_STRING_RBTREE_MAP::init()
{
    m_bucket_count = kInitialBuckets;
    m_count = 0;
    m_auto_grow = 1;
    m_first = m_last = nullptr;
    m_buckets = new TREE *[m_bucket_count]();
}

void GEN_STRING_RBTREE_MAP::destroy()
{
    for (int32_t i = 0; i < m_bucket_count; i++) delete m_buckets[i];
    delete[] m_buckets;
    m_buckets = nullptr;
    m_first = m_last = nullptr;
    m_count = 0;
}

void GEN_STRING_RBTREE_MAP::clear()
{
    destroy();
    init();
}

uint32_t GEN_STRING_RBTREE_MAP::hash(std::string_view key)
{
    uint32_t h = 0;
    for (char c : key) h ^= (h << 5) + (h >> 2) + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    return h;
}

int32_t GEN_STRING_RBTREE_MAP::bucket_of(std::string_view key) const
{
    return static_cast<int32_t>(hash(key) % static_cast<uint32_t>(m_bucket_count));
}

bool GEN_STRING_RBTREE_MAP::has_tree(int32_t bucket) const
{
    return bucket >= 0 && bucket < m_bucket_count && m_buckets[bucket] != nullptr;
}

int GEN_STRING_RBTREE_MAP::contains(std::string_view key) const { return find(key) ? 1 : 0; }

const int32_t *GEN_STRING_RBTREE_MAP::find(std::string_view key) const
{
    const TREE *tree = m_buckets[bucket_of(key)];
    const NODE *node = tree ? tree->find(key) : nullptr;
    return node ? &node->value : nullptr;
}

int32_t &GEN_STRING_RBTREE_MAP::find_or_insert(std::string_view key)
{
    TREE *&tree = m_buckets[bucket_of(key)];
    if (tree)
        if (NODE *node = tree->find(key)) return node->value;
    if (!tree) tree = new TREE;
    NODE *node = new NODE;
    node->length = static_cast<uint32_t>(key.size());
    node->key = new char[key.size() + 1];
    if (!key.empty()) std::memcpy(node->key, key.data(), key.size());
    node->key[key.size()] = 0;
    node->tree = tree;
    tree->insert(node);
    node->previous = m_last;
    if (m_last) m_last->next = node;
    else m_first = node;
    m_last = node;
    m_count++;
    if (m_auto_grow && m_count >= m_bucket_count) rehash(gen_hash_next_size(2 * m_count));
    return node->value;
}

void GEN_STRING_RBTREE_MAP::rehash(int32_t buckets)
{
    if (buckets <= m_bucket_count) return;
    // The trees are emptied and kept at their indices; the nodes go in again in list order.
    for (int32_t i = 0; i < m_bucket_count; i++)
        if (TREE *tree = m_buckets[i]) {
            tree->root = tree->sentinel;
            tree->count = 0;
        }
    TREE **grown = new TREE *[buckets]();
    for (int32_t i = 0; i < m_bucket_count; i++) grown[i] = m_buckets[i];
    delete[] m_buckets;
    m_buckets = grown;
    m_bucket_count = buckets;
    for (NODE *node = m_first; node; node = node->next) {
        TREE *&tree = m_buckets[bucket_of(std::string_view(node->key, node->length))];
        if (!tree) tree = new TREE;
        node->tree = tree;
        tree->insert(node);
    }
}
