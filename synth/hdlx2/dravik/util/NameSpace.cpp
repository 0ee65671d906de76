#include "NameSpace.h"

#include <cstring>

#include "KernelAssert.h"
#include "Strings.h"

NameSpace::NameSpace(unsigned case_sensitive, unsigned capacity)
    : Map(case_sensitive ? STRING_HASH : STRING_NOCASE_HASH, capacity),
      _reverse(new Map(case_sensitive ? STRING_HASH : STRING_NOCASE_HASH, 2)),
      _renamed_names(new Map(case_sensitive ? STRING_HASH : STRING_NOCASE_HASH, 2)),
      _case_sensitive(case_sensitive ? 1 : 0), _illegal_chars(nullptr), _illegal_replacement(0),
      _illegal_first_chars(nullptr), _illegal_first_replacement(0), _escape_start(0),
      _escape_end(0), _reserved(nullptr), _inherited(nullptr), _next(nullptr), _capacity(capacity)
{
    memset(_illegal_set, 0, sizeof _illegal_set);
    memset(_illegal_first_set, 0, sizeof _illegal_first_set);
}

namespace {

void FillCharSet(unsigned char *set, const char *chars)
{
    memset(set, 0, 32);
    for (const unsigned char *c = (const unsigned char *)chars; c && *c; c++) set[*c >> 3] |= (unsigned char)(1u << (*c & 7));
}

unsigned InCharSet(const unsigned char *set, char c)
{
    const unsigned char u = (unsigned char)c;
    return (set[u >> 3] >> (u & 7)) & 1u;
}

} // namespace

NameSpace::~NameSpace()
{
    MapIterator iter;
    for (iter.First(this); MapItem *item = iter.Item(); iter.Next()) Strings::free((char *)item->Value());
    delete _reserved;
    delete _reverse;
    delete _renamed_names;
    _next = nullptr;
}

NameSpace *NameSpace::CloneSettings(unsigned capacity) const
{
    NameSpace *clone = new NameSpace(_case_sensitive, capacity);
    clone->_illegal_chars = _illegal_chars;
    memcpy(clone->_illegal_set, _illegal_set, sizeof _illegal_set);
    memcpy(clone->_illegal_first_set, _illegal_first_set, sizeof _illegal_first_set);
    clone->_illegal_replacement = _illegal_replacement;
    clone->_illegal_first_chars = _illegal_first_chars;
    clone->_illegal_first_replacement = _illegal_first_replacement;
    clone->_escape_start = _escape_start;
    clone->_escape_end = _escape_end;
    clone->_inherited = _reserved ? _reserved : _inherited;
    return clone;
}

void NameSpace::SetIllegalChars(const char *chars, char replacement)
{
    _illegal_chars = chars;
    FillCharSet(_illegal_set, chars);
    _illegal_replacement = replacement;
}

void NameSpace::SetIllegalFirstChars(const char *chars, char replacement)
{
    _illegal_first_chars = chars;
    FillCharSet(_illegal_first_set, chars);
    _illegal_first_replacement = replacement;
}

void NameSpace::SetEscapeChars(char start, char end)
{
    _escape_start = start;
    _escape_end = end;
}

void NameSpace::AddReservedWord(const char *word, const char *replacement)
{
    if (!word) return;
    if (!_reserved) {
        _reserved = _inherited ? new Map(*_inherited) : new Map(_case_sensitive ? STRING_HASH : STRING_NOCASE_HASH, 2);
        _inherited = nullptr;
    }
    _reserved->Insert(word, replacement);
}

// ---------------------------------------------------------------------------------------
// Legal forms
// ---------------------------------------------------------------------------------------

unsigned NameSpace::IsIllegalChar(char c) const
{
    return c ? InCharSet(_illegal_set, c) : 0;
}

unsigned NameSpace::IsIllegalFirstChar(char c) const
{
    return c ? InCharSet(_illegal_first_set, c) : 0;
}

unsigned NameSpace::IsReserved(const char *name, const char **replacement, const unsigned *hash) const
{
    const Map *reserved = _reserved ? _reserved : _inherited;
    MapItem *item = reserved ? ItemOf(reserved, name, hash) : nullptr;
    if (!item) return 0;
    *replacement = (const char *)item->Value();
    return 1;
}

char *NameSpace::Escape(const char *name) const { return name ? Escape(name, strlen(name)) : nullptr; }

char *NameSpace::Escape(const char *name, unsigned long length, unsigned long *plain) const
{
    if (!_escape_start) return nullptr;
    char *result = Strings::allocate(length + 2);
    result[0] = _escape_start;
    memcpy(result + 1, name, length);
    char *out = result + 1 + length;
    if (_escape_end) {
        // The end character inside the name would end the escape: it becomes the start one.
        unsigned replaced = 0;
        for (char *p = result + 1; (p = static_cast<char *>(memchr(p, _escape_end, (unsigned long)(out - p)))); p++) {
            *p = _escape_start;
            replaced = 1;
        }
        *out++ = _escape_end;
        if (plain && !replaced) *plain = length;
    }
    *out = 0;
    return result;
}

char *NameSpace::Legalize(const char *name) const { return Legalize(name, nullptr); }

char *NameSpace::Legalize(const char *name, const unsigned *hash, unsigned long *plain) const
{
    if (!name) return nullptr;
    // Already escaped: the escape ends with the name.
    if (_escape_start && _escape_end && name[0] == _escape_start) {
        const char *end = strchr(name + 1, _escape_end);
        if (end && !end[1]) return nullptr;
    }
    if (!name[0]) {
        char text[2] = {'.', 0};
        if (_illegal_replacement) text[0] = _illegal_replacement;
        char *again = Legalize(text);
        return again ? again : Strings::dup(text);
    }
    for (const char *p = name; *p; p++) {
        if (!InCharSet(_illegal_set, *p)) continue;
        // A replacement that is itself illegal would never give a legal name: escape.
        if (!_illegal_replacement || IsIllegalChar(_illegal_replacement))
            return Escape(name, (unsigned long)(p - name) + strlen(p), plain);
        char *replaced = Strings::dup(name);
        for (char *q = replaced; *q; q++) {
            if (IsIllegalChar(*q)) *q = _illegal_replacement;
        }
        char *again = Legalize(replaced);
        if (!again) return replaced;
        Strings::free(replaced);
        return again;
    }
    if (IsIllegalFirstChar(name[0])) {
        // A replacement that is illegal as a first character, or illegal at all, would be
        // replaced again (the two rules undoing each other for ever): escape.
        if (!_illegal_first_replacement || IsIllegalFirstChar(_illegal_first_replacement) ||
            IsIllegalChar(_illegal_first_replacement)) {
            return Escape(name, strlen(name), plain);
        }
        char *replaced = Strings::dup(name);
        replaced[0] = _illegal_first_replacement;
        char *again = Legalize(replaced);
        if (!again) return replaced;
        Strings::free(replaced);
        return again;
    }
    const char *replacement = nullptr;
    if (IsReserved(name, &replacement, hash)) return replacement ? Strings::dup(replacement) : Escape(name, strlen(name), plain);
    return nullptr;
}

char *NameSpace::AddSuffix(const char *name, const char *suffix) const
{
    if (!name) return nullptr;
    if (!suffix || !suffix[0]) suffix = "c";
    unsigned long length = Strings::len(name);
    if (_escape_start && _escape_end && length >= 2 && name[0] == _escape_start &&
        name[length - 1] == _escape_end) {
        char *inner = Strings::dup(name + 1);
        inner[length - 2] = 0;
        char end[2] = {_escape_end, 0};
        char start[2] = {_escape_start, 0};
        char *result = Strings::concat(start, inner, "_", suffix, end);
        Strings::free(inner);
        return result;
    }
    return Strings::concat(name, "_", suffix);
}

// ---------------------------------------------------------------------------------------
// Unique names
// ---------------------------------------------------------------------------------------

unsigned NameSpace::EscapedHash(unsigned hash, unsigned long length) const
{
    // The hash steps h * 33 + byte are linear in the starting value: starting after the
    // escape's first character instead of at 5381 adds that difference times 33^length.
    unsigned power = 1, base = 33;
    for (unsigned long n = length; n; n >>= 1) {
        if (n & 1) power *= base;
        base *= base;
    }
    const unsigned start = 5381u * 33u + (unsigned char)_escape_start;
    return (hash + (start - 5381u) * power) * 33u + (unsigned char)_escape_end;
}

unsigned NameSpace::IsTaken(const char *name, const unsigned *hash) const
{
    if (!_case_sensitive) return (ItemOf(this, name, hash) || ItemOf(_reverse, name, hash)) ? 1 : 0;
    const unsigned key_hash = hash ? *hash : StringKeyHash(name);
    if (_key_filter.MayHold(key_hash) && ItemOf(this, name, &key_hash)) return 1;
    if (_reverse_filter.MayHold(key_hash) && ItemOf(_reverse, name, &key_hash)) return 1;
    return IsHeld(name, key_hash);
}

char *NameSpace::MakeUnique(const char *name, const char *suffix) const { return MakeUnique(name, suffix, nullptr); }

char *NameSpace::MakeUnique(const char *name, const char *suffix, const unsigned *hash) const
{
    if (!name) return nullptr;
    char *candidate = nullptr; // owned once the name has changed
    unsigned suffix_used = 0;
    for (;;) {
        unsigned changed = 0;
        const NameSpace *ns = this;
        do {
            while (ns->IsTaken(candidate ? candidate : name, candidate ? nullptr : hash)) {
                char *next = AddSuffix(candidate ? candidate : name, suffix_used ? nullptr : suffix);
                suffix_used = 1;
                Strings::free(candidate);
                candidate = next;
                changed = 1;
            }
            ns = ns->_next;
        } while (ns && ns != this);
        if (!changed) break;
    }
    return candidate;
}

MapItem *NameSpace::ExactItem(const char *name, const unsigned *hash) const
{
    for (MapItem *item = ItemOf(this, name, hash); item; item = GetNextSameKeyItem(item)) {
        if (strcmp((const char *)item->Key(), name) == 0) return item;
    }
    return nullptr;
}

// Drops a given name's registration: its legal name and both table entries.
void NameSpace::Unregister(MapItem *item)
{
    char *legal = (char *)item->Value();
    if (legal) {
        for (MapItem *rev = _reverse->GetItem(legal); rev; rev = _reverse->GetNextSameKeyItem(rev)) {
            if (rev->Key() == legal) {
                _reverse->RemoveItem(rev);
                break;
            }
        }
    }
    if (legal) {
        _renamed--;
        for (MapItem *renamed = _case_sensitive ? nullptr : _renamed_names->GetItem(item->Key()); renamed;
             renamed = _renamed_names->GetNextSameKeyItem(renamed)) {
            if (renamed->Key() == item->Key()) {
                _renamed_names->RemoveItem(renamed);
                break;
            }
        }
    }
    RemoveItem(item);
    Strings::free(legal);
}

const char *NameSpace::Register(const char *name, const char *suffix, unsigned held)
{
    // Another given name holds this name's own text as its legal name: this name takes its
    // text over and the other one is registered again.
    const unsigned hash = StringKeyHash(name);
    MapItem *rev = !_case_sensitive || _reverse_filter.MayHold(hash) ? ItemOf(_reverse, name, &hash) : nullptr;
    if (rev && !Strings::equal((const char *)rev->Value(), name)) {
        const char *other = (const char *)rev->Value();
        MapItem *other_item = ExactItem(other);
        if (other_item && other_item->Value() == rev->Key()) {
            Unregister(other_item);
            _takeovers++;
            Register(name, nullptr);
            Register(other, nullptr);
            return Lookup(name);
        }
    }

    char *unique = MakeUnique(name, suffix, &hash);
    const unsigned unique_taken = unique ? 1 : 0;
    unsigned long plain = 0; // the name's length where legal is the name escaped as it is
    char *legal = unique ? Legalize(unique, nullptr) : Legalize(name, &hash, &plain);
    unsigned legal_hash = 0; // StringKeyHash(legal) once legal is final
    if (legal) {
        legal_hash = plain ? EscapedHash(hash, plain) : StringKeyHash(legal);
        char *unique_legal = MakeUnique(legal, unique ? nullptr : suffix, &legal_hash);
        if (unique_legal) {
            Strings::free(legal);
            legal = unique_legal;
            legal_hash = StringKeyHash(legal);
        }
        if (unique) Strings::free(unique);
    } else if (unique) {
        legal = unique;
        legal_hash = StringKeyHash(legal);
    } else {
        // MakeUnique found the name in no table of this space: it is not registered yet (and
        // in a case-sensitive space no equal key is present either).
        if (held) return name;
        if (_case_sensitive) {
            InsertAbsent(name, nullptr, hash);
            _key_filter.Note(hash, this, _capacity);
        } else {
            Map::Insert(name, nullptr, 0, 1);
        }
        return name;
    }
    // A name that MakeUnique left as it is has no entry yet; a changed one may have.
    if (unique_taken) {
        if (MapItem *item = ExactItem(name, &hash)) {
            Strings::free(legal);
            return item->Value() ? (const char *)item->Value() : name;
        }
        if (IsHeld(name, hash)) {
            Strings::free(legal);
            return name;
        }
    }
    if (_case_sensitive) {
        InsertAbsent(name, legal, hash);
        _key_filter.Note(hash, this, _capacity);
    } else {
        Map::Insert(name, legal, 0, 1);
    }
    // The first renamed name sizes the tables of renamed names for the names still to come
    // (in a space whose names need escaping nearly all are renamed), so that they do not
    // grow step by step from their first slots.
    if (!_renamed) {
        const unsigned to_come = _capacity > Size() ? _capacity - Size() + 1 : 1;
        if (!_case_sensitive) _renamed_names->Reserve(to_come);
        _reverse->Reserve(to_come);
    }
    _renamed++;
    if (!_case_sensitive) _renamed_names->Insert(name, legal, 0, 1);
    // MakeUnique found the legal name in no table of the ring, this one's reverse table too.
    if (_case_sensitive) {
        _reverse->InsertAbsent(legal, name, legal_hash);
        _reverse_filter.Note(legal_hash, _reverse, _capacity);
    } else {
        _reverse->Insert(legal, name);
    }
    return legal;
}

void NameSpace::KeyFilter::Rebuild(const Map *table, unsigned expected)
{
    // Eight bits or more for each key: the bits are made again, at least twice as many, when
    // the keys outgrow them. The first bits cover the keys expected.
    const unsigned long keys = table->Size();
    unsigned grown = size ? size : 512;
    const unsigned long wanted = size ? keys : (keys > expected ? keys : expected);
    while ((unsigned long)grown < wanted * 16 && grown < (1u << 31)) grown *= 2;
    delete[] bits;
    bits = new unsigned long long[grown / 64]();
    size = grown;
    MapIterator iter;
    for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) {
        const unsigned slot = SlotOf(StringKeyHash((const char *)item->Key()), size);
        bits[slot / 64] |= 1ull << (slot % 64);
    }
}

const char *NameSpace::Insert(const char *name, const char *suffix)
{
    return name ? Register(name, suffix) : nullptr;
}

const char *NameSpace::Lookup(const char *name) const
{
    // Without a renamed entry every given name stands for itself.
    if (!name || !_renamed) return name;
    if (_case_sensitive) {
        // The name's own entry holds its legal name (null: the name itself).
        const unsigned hash = StringKeyHash(name);
        if (!_key_filter.MayHold(hash)) return name;
        MapItem *item = GetItemWithHash(name, hash);
        return item && item->Value() ? (const char *)item->Value() : name;
    }
    for (MapItem *item = _renamed_names->GetItem(name); item; item = _renamed_names->GetNextSameKeyItem(item)) {
        if (_case_sensitive || strcmp((const char *)item->Key(), name) == 0) return (const char *)item->Value();
    }
    return name;
}

// ---------------------------------------------------------------------------------------
// Rings
// ---------------------------------------------------------------------------------------

void NameSpace::Join(NameSpace *other)
{
    if (!other) return;
    DRAVIK_ASSERT(Size()==0 || other->Size()==0);
    JoinUnchecked(other);
}

void NameSpace::JoinUnchecked(NameSpace *other)
{
    if (!other || other == this) return;
    if (_next && other->_next) {
        for (NameSpace *ns = _next; ns && ns != this; ns = ns->_next) {
            if (ns == other) return;
        }
    }
    NameSpace *this_successor = _next ? _next : this;
    NameSpace *other_successor = other->_next ? other->_next : other;
    _next = other_successor;
    other->_next = this_successor;
}
