#include "Protect.h"

#include <cstdio>
#include <cstring>

#include "KernelAssert.h"
#include "Map.h"
#include "Strings.h"

namespace {

// Adds a directive under a copy of its name; 1 when the name was new in the map.
unsigned AddToMap(Map *&map, const char *name, Directive *directive)
{
    if (!map) map = new Map(STRING_NOCASE_HASH, 2);
    return map->Insert(Strings::dup(name), directive, 0, 1);
}

void DeleteDirectives(Map *&map)
{
    if (!map) return;
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free((char *)item->Key());
        delete (Directive *)item->Value();
    }
    delete map;
    map = nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Directives
// ---------------------------------------------------------------------------------------

void Directive::SetValue(char *value)
{
    DRAVIK_ASSERT(0);
    Strings::free(value);
}

StringDirective::StringDirective(const char *value) : _value(Strings::dup(value)) {}

StringDirective::~StringDirective() { Strings::free(_value); }

void StringDirective::SetValue(char *value)
{
    if (value == _value) return;
    Strings::free(_value);
    _value = value;
}

void StringDirective::Print() const { printf("    Value    : \"%s\"\n\n", _value ? _value : ""); }

void ControlDirective::Print() const
{
    printf("    Control Directive Value    : \"%s\"\n\n", _value ? _value : "");
}

BlockDirective::~BlockDirective() { DeleteDirectives(_directives); }

unsigned BlockDirective::AddDirective(const char *name, const char *value, unsigned control)
{
    if (!name || !value) return 0;
    Directive *directive = control ? (Directive *)new ControlDirective(value) : new StringDirective(value);
    return AddToMap(_directives, name, directive);
}

Directive *BlockDirective::GetDirective(const char *name) const
{
    if (!name || !_directives) return nullptr;
    return (Directive *)_directives->GetValue(name);
}

void BlockDirective::Print() const
{
    if (!_directives) return;
    MapIterator iter;
    for (iter.First(_directives); MapItem *item = iter.Item(); iter.Next()) {
        const char *name = (const char *)item->Key();
        const Directive *directive = (const Directive *)item->Value();
        if (!name || !directive) continue;
        printf("    Directive: \"%s\"\n", name);
        directive->Print();
    }
}

// ---------------------------------------------------------------------------------------
// Protect
// ---------------------------------------------------------------------------------------

Protect::Protect() : _block_size(64), _directives(nullptr), _active(0), _region_location(0) {}

Protect::~Protect()
{
    DeleteDirectives(_directives);
    _active = 0;
    _region_location = 0;
}

unsigned Protect::Decode(const char *source, char *destination, unsigned length)
{
    if (!source || !destination) return 0;
    memcpy(destination, source, length);
    return length;
}

unsigned Protect::DecodeToNewBuffer(const char *source, char **out, unsigned length)
{
    if (!source || !out) return 0;
    *out = Strings::allocate(length);
    (*out)[length] = 0;
    return Decode(source, *out, length);
}

char *Protect::Decrypt() { return nullptr; }

unsigned Protect::DecryptDataBlock(const char *data, char *destination, unsigned length)
{
    if (!data || !destination) return 0;
    memset(destination, 0, length);
    if (_directives && _directives->Size()) return 0;
    AddSimpleDirective("data_block", data);
    char *text = Decrypt();
    unsigned copied = 0;
    if (text) {
        unsigned long text_length = Strings::len(text);
        copied = text_length < length ? (unsigned)text_length : length;
        memcpy(destination, text, copied);
        Strings::free(text);
    }
    ClearDirectives();
    return copied;
}

unsigned Protect::AddDirective(const char *name, const char *value, unsigned common_block,
                               unsigned tool_block, unsigned no_merge, unsigned control)
{
    if (!name || !value) return 0;
    if (common_block || tool_block) {
        const char *block_name = common_block ? "common_block" : "tool_block";
        if (!no_merge && _directives) {
            Directive *existing = (Directive *)_directives->GetValue(block_name);
            if (existing && existing->IsBlockDirective()) return existing->AddDirective(name, value, control);
        }
        BlockDirective *block = new BlockDirective();
        block->AddDirective(name, value, control);
        return AddToMap(_directives, block_name, block);
    }
    return AddToMap(_directives, name, new StringDirective(value));
}

unsigned Protect::AddSimpleDirective(const char *name, const char *value)
{
    return AddDirective(name, value, 0, 0, 0, 0);
}

Directive *Protect::GetDirective(const char *name) const
{
    if (!name || !_directives) return nullptr;
    return (Directive *)_directives->GetValue(name);
}

const char *Protect::GetDirectiveValue(const char *name) const
{
    Directive *directive = GetDirective(name);
    return directive ? directive->GetValue() : nullptr;
}

void Protect::ClearDirectives()
{
    DeleteDirectives(_directives);
    _active = 0;
    _region_location = 0;
}
