// Name spaces for writers: turn arbitrary object names into names that are legal in the
// output language and unique within a scope, and remember the mapping so that every later
// mention of an object gets the same name. Name spaces joined into a ring keep names
// unique across all members of the ring.
//
// The name table maps each given name (the caller's string, not copied: it must outlive
// the name space) to its legal unique name (owned), or to null when the given name stands
// for itself. The reverse table maps legal unique names back to their given names; a third
// table holds the renamed entries alone, for look-ups.
#ifndef DRAVIK_NAME_SPACE_H
#define DRAVIK_NAME_SPACE_H

#include "Map.h"

class NameSpace : public Map {
public:
    // capacity: the names the space is expected to hold (it grows beyond them).
    explicit NameSpace(unsigned case_sensitive, unsigned capacity = 191);
    // Frees the legal names; does not unlink from a ring (members must LeaveRing first).
    virtual ~NameSpace();
    NameSpace(const NameSpace &) = delete;
    NameSpace &operator=(const NameSpace &) = delete;

    // New name space with the same settings and reserved words; empty, not in a ring. The
    // clone reads this space's reserved words (words added here later too) until it is
    // given one of its own and takes a copy, so this space must outlive it.
    NameSpace *CloneSettings(unsigned capacity = 191) const;

    // ---- Settings (the strings are not copied) ----
    // replacement 0: a name with such a character is escaped instead.
    void SetIllegalChars(const char *chars, char replacement);
    void SetIllegalFirstChars(const char *chars, char replacement);
    // start 0: no escaping.
    void SetEscapeChars(char start, char end);
    // replacement null: the word is escaped. An existing entry stays.
    void AddReservedWord(const char *word, const char *replacement);

    // ---- Names ----
    // Registers the given name with its legal unique name (suffix for a collision; null
    // means "c"). Answers what Lookup answers for the name now: the answer holds until a
    // later name takes the name's text over (Takeovers counts those).
    const char *Insert(const char *name, const char *suffix);
    // The times a given name took over the legal name of one registered before, which was
    // then registered again under a new one.
    unsigned long Takeovers() const { return _takeovers; }

    // ---- Names held outside the table (case-sensitive spaces) ----
    // A caller with many names that stand for themselves (a module's nets) keeps the record
    // of each one's registration itself: held(context, name, hash), hash being
    // StringKeyHash(name), answers 1 for a given name registered so and held there. The space
    // treats such a name as registered, standing for itself, without an entry of its own.
    typedef unsigned (*HeldNameFunc)(const void *context, const char *name, unsigned hash);
    void SetHeldNames(HeldNameFunc held, const void *context)
    {
        _held = _case_sensitive ? held : nullptr;
        _held_context = context;
    }
    // Insert of a name the caller holds once it stands for itself: registered so, it takes no
    // entry (the caller records it when the answer is the name itself); any other outcome is
    // that of Insert.
    const char *InsertHeld(const char *name) { return name ? Register(name, nullptr, _held ? 1 : 0) : nullptr; }
    const void *HeldContext() const { return _held_context; }
    // The registered legal unique name, or the name itself.
    const char *Lookup(const char *name) const;
    // New legal form, or null when the name is legal unchanged.
    char *Legalize(const char *name) const;
    // New escaped form; null for null or without escape start character.
    char *Escape(const char *name) const;
    // New name with "_" and the suffix ("c" for null or empty), inside the escape if any.
    char *AddSuffix(const char *name, const char *suffix) const;
    // New unique variant across the ring, or null when the name is unique already.
    char *MakeUnique(const char *name, const char *suffix) const;

    // ---- Rings ----
    // Splices the other's ring into this one's; at least one of the two must be empty.
    void Join(NameSpace *other);
    void JoinUnchecked(NameSpace *other);
    void LeaveRing() { _next = nullptr; }
    NameSpace *NextInRing() const { return _next; }

    unsigned IsCaseSensitive() const { return _case_sensitive; }

private:
    // hash, when given, is StringKeyHash(name): a case-sensitive space looks the name up in
    // its tables (all hashed alike) without hashing it again for each.
    unsigned IsTaken(const char *name, const unsigned *hash = nullptr) const;
    MapItem *ItemOf(const Map *table, const char *name, const unsigned *hash) const
    {
        return hash && _case_sensitive ? table->GetItemWithHash(name, *hash) : table->GetItem(name);
    }
    char *MakeUnique(const char *name, const char *suffix, const unsigned *hash) const;
    // StringKeyHash of the name between the escape characters, from the name's own hash and
    // length (the name holds no escape end character).
    unsigned EscapedHash(unsigned hash, unsigned long length) const;
    // plain, when given, is set to the name's length where the legal form is the name itself
    // between the escape characters (nothing in it replaced), else left alone.
    char *Legalize(const char *name, const unsigned *hash, unsigned long *plain = nullptr) const;
    char *Escape(const char *name, unsigned long length, unsigned long *plain = nullptr) const;
    unsigned IsIllegalChar(char c) const;
    unsigned IsIllegalFirstChar(char c) const;
    unsigned IsReserved(const char *name, const char **replacement, const unsigned *hash) const;
    MapItem *ExactItem(const char *name, const unsigned *hash = nullptr) const;
    // held: a name that stands for itself is left to the caller's record (InsertHeld).
    const char *Register(const char *name, const char *suffix, unsigned held = 0);
    unsigned IsHeld(const char *name, unsigned hash) const { return _held && _held(_held_context, name, hash); }
    void Unregister(MapItem *item);

    Map *_reverse;             // legal unique name -> given name
    // Case-insensitive spaces: the given names registered with a legal name of their own ->
    // that name, so that a look-up reads these alone, not every name equal but for case. (A
    // case-sensitive space reads the name's own entry.)
    Map *_renamed_names;
    unsigned long _renamed = 0; // the given names registered with a legal name of their own
    // Case-sensitive spaces: a bit for each hash slot of the keys of a table, so that most
    // names absent from the table are known absent without a probe of it. The bits of keys
    // since removed stay set (a probe that finds nothing).
    struct KeyFilter {
        unsigned long long *bits = nullptr;
        unsigned size = 0; // a power of two, or 0 before the first key
        KeyFilter() = default;
        KeyFilter(const KeyFilter &) = delete;
        KeyFilter &operator=(const KeyFilter &) = delete;
        ~KeyFilter() { delete[] bits; }
        static unsigned SlotOf(unsigned hash, unsigned size)
        {
            return (unsigned)(((unsigned long long)hash * 0x9e3779b97f4a7c15ull) >> 32) & (size - 1);
        }
        unsigned MayHold(unsigned hash) const
        {
            if (!size) return 0;
            const unsigned slot = SlotOf(hash, size);
            return (unsigned)(bits[slot / 64] >> (slot % 64)) & 1u;
        }
        // The key of hash has gone into table (whose keys the filter covers); expected: the
        // keys the table is expected to hold.
        void Note(unsigned hash, const Map *table, unsigned expected)
        {
            if ((unsigned long)size < (unsigned long)table->Size() * 8) {
                Rebuild(table, expected);
                return;
            }
            const unsigned slot = SlotOf(hash, size);
            bits[slot / 64] |= 1ull << (slot % 64);
        }
        // Bits made again for all the keys of table, at least twice as many.
        void Rebuild(const Map *table, unsigned expected);
    };
    KeyFilter _key_filter;     // of this space's own table
    KeyFilter _reverse_filter; // of _reverse
    unsigned _case_sensitive;
    const char *_illegal_chars;
    // The characters of _illegal_chars and _illegal_first_chars as bit sets.
    unsigned char _illegal_set[32];
    unsigned char _illegal_first_set[32];
    char _illegal_replacement;
    const char *_illegal_first_chars;
    char _illegal_first_replacement;
    char _escape_start;
    char _escape_end;
    Map *_reserved;            // word -> replacement or null, made on the first word
    const Map *_inherited;     // the reserved words of the space cloned, while _reserved is null
    NameSpace *_next;          // ring link
    unsigned _capacity;        // the names the space was made for
    unsigned long _takeovers = 0;
    HeldNameFunc _held = nullptr;
    const void *_held_context = nullptr;
};

#endif
