// Encodings of enumeration literals for synthesis: the enum_encoding attribute of an
// enumeration type lists one code a literal (or names an encoding that expands to such a
// list); inconsistent lists are reported and leave the type without encodings.
#include <cctype>

#include "Map.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"

namespace {

// The encoding character of c, reported when it is none.
char EncodingChar(const VhdlTreeNode *at, char c, unsigned in_string)
{
    // Folds case first, so 'h' counts as 'H'; the cast keeps a negative char from being passed to
    // toupper, which is undefined.
    switch (std::toupper((unsigned char)c)) {
    case '0': case 'L': return '0';
    case '1': case 'H': return '1';
    case 'Z': return 'Z';
    // Inside a multi-character code a don't-care becomes lower-case x, which keeps it apart from
    // an unknown: "1-U" is stored as "1xX".
    case '-': return in_string ? 'x' : 'X';
    case 'D': case 'U': case 'X': return 'X';
    default:
        at->Warning("unknown character '%c' in enumeration encoding is considered 'X'", c);
        return 'X';
    }
}

unsigned IsOneHotName(const char *text)
{
    // The text is compared whole, so the spellings with their double quotes need tests of their
    // own.
    return Strings::equal_nocase(text, "one-hot") || Strings::equal_nocase(text, "onehot") ||
           Strings::equal_nocase(text, "\"one-hot\"") || Strings::equal_nocase(text, "\"onehot\"");
}

} // namespace

VhdlEnumerationId::~VhdlEnumerationId() { Strings::free(_encoding); }

void VhdlEnumerationId::SetEncodingBit(char bit)
{
    Strings::free(_encoding);
    _encoding = nullptr;
    // Bits 20 to 27 hold a one-character code. A literal keeps its code either there or in
    // _encoding, so each setter clears the other form.
    _flags &= ~((0xffu << 20) | (1u << 28));
    _flags |= (unsigned)(unsigned char)EncodingChar(this, bit, 0) << 20;
}

void VhdlEnumerationId::SetEncodingString(const char *encoding)
{
    // A null encoding leaves the literal with no code in either form; SetAttribute relies on this
    // to undo a rejected list.
    _flags &= ~((0xffu << 20) | (1u << 28));
    Strings::free(_encoding);
    _encoding = encoding ? Strings::dup(encoding) : nullptr;
    for (char *c = _encoding; c && *c; c++) *c = EncodingChar(this, *c, 1);
}

// Zero for other kinds or a missing list, which keeps GetEnumAt and GetEnum from touching a null
// _list.
unsigned VhdlTypeId::NumOfEnums() const { return (_kind == 3 && _list) ? _list->Size() : 0; }

VhdlIdDef *VhdlTypeId::GetEnumAt(unsigned position) const
{
    return position < NumOfEnums() ? (VhdlIdDef *)_list->GetValueAt(position) : nullptr;
}

VhdlIdDef *VhdlTypeId::GetEnum(const char *name) const
{
    return (NumOfEnums() && name) ? (VhdlIdDef *)_list->GetValue(name) : nullptr;
}

unsigned VhdlTypeId::SetAttribute(VhdlIdDef *attribute, VhdlAttributeSpec *spec, unsigned allow_duplicates)
{
    const VhdlExpression *value = spec ? spec->GetValue() : nullptr;
    char *text = (attribute && attribute->Name() && IsEnumerationType() &&
                  Strings::equal_nocase(attribute->Name(), "enum_encoding") && value)
                     ? value->StringImage()
                     : nullptr;
    if (text) {
        const unsigned count = NumOfEnums();
        // Tested before the expansion below replaces the name with its codes.
        const unsigned one_hot = IsOneHotName(text);
        if (char *expanded = EncodingValues(text, count)) {
            Strings::free(text);
            text = expanded;
        }
        // Words end at a blank or a double quote; each gives the next literal its code.
        unsigned taken = 0, width = 0;
        for (char *c = text; *c;) {
            if (*c == ' ' || *c == '"' || *c == '\t') {
                c++;
                continue;
            }
            char *end = c;
            while (*end && *end != ' ' && *end != '"' && *end != '\t') end++;
            const unsigned length = (unsigned)(end - c);
            // Zero width means no code has been read yet, so the first word sets the length. With
            // "00 01 1 11" for four literals the scan stops at "1" with taken at 2, and the list
            // is dropped below.
            if (width && length != width) {
                Warning("enum_encoding elements should all have the same length");
                break;
            }
            width = length;
            VhdlIdDef *literal = taken < count ? GetEnumAt(taken) : nullptr;
            if (!literal) {
                // A word without a literal makes the count wrong on purpose: "00 01 10" for two
                // literals ends with taken at 3.
                taken = count + 1;
                break;
            }
            taken++;
            // The word is terminated in place for the setter, which copies it; the saved character
            // must return before the scan goes on from end.
            const char saved = *end;
            *end = 0;
            if (length == 1) literal->SetEncodingBit(*c);
            else literal->SetEncodingString(c);
            *end = saved;
            if (one_hot) literal->MarkOneHotEncoding();
            else literal->MarkEncodingFromDirective();
            c = end;
        }
        if (taken != count) {
            Warning("enum_encoding attribute specifies an incorrect number of valid encoding values for type '%s'; "
                    "encoding is ignored'",
                    Name() ? Name() : "");
            // Codes are handed out during the scan, so literals that already got one must lose it
            // again.
            for (unsigned i = 0; i < count; i++)
                if (VhdlIdDef *literal = GetEnumAt(i)) literal->SetEncodingString(nullptr);
        }
        Strings::free(text);
    }
    // The base class receives the attribute in every case, even when its codes were ignored.
    return VhdlIdDef::SetAttribute(attribute, spec, allow_duplicates);
}
