// Constant values as texts (for messages, generated names and source fitted to a type), as
// parse-tree literals and expressions, and their equality.
#include <charconv>
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "VeriUtil_Stat.h"

namespace {

// The largest literal the parse tree holds (its size field has 28 bits).
constexpr unsigned long kMaxLiteralBits = (1ul << 28) - 1;

// Gives a new node the source position of the node it stands for. Either pointer may be null, so
// callers can wrap a construction without checking first.
template <typename Node> Node *At(Node *made, const VeriTreeNode *node)
{
    if (made && node) made->SetLinefile(node->Linefile());
    return made;
}

// Appends a piece (freed) to the text (freed).
char *Append(char *text, const char *piece, unsigned free_piece = 0)
{
    // The joined text is built before its parts are freed, since it is read from them. Callers
    // must replace their own pointer with the result.
    char *joined = Strings::concat(text, piece);
    Strings::free(text);
    if (free_piece) Strings::free(piece);
    return joined;
}

VeriBaseValue *AtValue(const Array *values, unsigned i) { return static_cast<VeriBaseValue *>(values->At(i)); }

// Deletes the expressions made so far and the Array.
void DeleteItems(Array *items)
{
    // Each item is deleted as a VeriExpression so that its destructor runs; the Array goes last
    // because it holds the pointers.
    for (unsigned i = 0; i < items->Size(); i++) delete static_cast<VeriExpression *>(items->At(i));
    delete items;
}

} // namespace

// ---- VeriInteger ----

char *VeriInteger::CreatePrintImage() const { return Strings::itoa(_value); }

char *VeriInteger::CreateSourceImage(const VeriConstraint *, unsigned) const { return CreatePrintImage(); }

VeriExpression *VeriInteger::CreateConstLiteral(const VeriTreeNode *node) const { return At(new VeriIntVal(_value), node); }

VeriExpression *VeriInteger::CreateExpression(const VeriTreeNode *node) const { return CreateConstLiteral(node); }

// Strict equality accepts another integer and nothing else. Loose equality compares with the
// Integer() of any kind of value, so 3 equals 4'b0011. The x and z test is needed there because a
// based number with such digits reports 0 and would otherwise equal a true 0.
unsigned VeriInteger::IsEqual(const VeriBaseValue *other, unsigned loose) const
{
    if (!other) return 0;
    if (loose ? other->HasXZ() : other->Type() != INTEGER) return 0;
    return other->Integer() == _value;
}

// ---- VeriReal ----

char *VeriReal::CreatePrintImage() const { return Image(); }

char *VeriReal::CreateSourceImage(const VeriConstraint *, unsigned) const
{
    // "%g", whatever the process locale.
    char text[64];
    // Six significant digits: 0.1 stays 0.1 and 1234567 becomes 1.23457e+06. to_chars writes no
    // terminator, so one byte of the buffer is held back for it.
    const std::to_chars_result result = std::to_chars(text, text + sizeof text - 1, _value, std::chars_format::general, 6);
    *result.ptr = 0;
    return Strings::dup(text);
}

VeriExpression *VeriReal::CreateConstLiteral(const VeriTreeNode *node) const { return At(new VeriRealVal(_value), node); }

VeriExpression *VeriReal::CreateExpression(const VeriTreeNode *node) const { return CreateConstLiteral(node); }

// The doubles are compared exactly, without a tolerance, so a NaN is unequal even to itself. The x
// and z test has the same purpose as in VeriInteger::IsEqual.
unsigned VeriReal::IsEqual(const VeriBaseValue *other, unsigned loose) const
{
    if (!other) return 0;
    if (loose ? other->HasXZ() : other->Type() != REAL) return 0;
    return other->Real() == _value;
}

// ---- VeriBasedNumber ----

char *VeriBasedNumber::CreatePrintImage() const { return Strings::dup(_literal); }

// Picks the form by type and content, in this order: union, x or z digits, array with several
// packed dimensions, plain decimal. The order matters, since the later forms expect digits of 0
// and 1 or a type that is not a union.
char *VeriBasedNumber::CreateSourceImage(const VeriConstraint *type, unsigned as_pattern) const
{
    // The text is made once, with the type of the first member, and repeated for the others. With
    // members a and b and the value 5, the pattern is '{a:5, b:5} and the plain form is 5 5.
    if (type && type->GetRecordToken() == 491) {
        // A union: the value once per member.
        char *member_text = CreateSourceImage(type->GetElementConstraintAt(0), as_pattern);
        char *text = Strings::dup(as_pattern ? "'{" : "");
        const Map *members = type->GetMemberIds();
        for (unsigned n = 0; members && n < members->Size(); n++) {
            if (as_pattern) {
                if (n) text = Append(text, ", ");
                text = Append(text, static_cast<const char *>(members->GetKeyAt(n)));
                text = Append(text, ":");
            } else if (n) {
                text = Append(text, " ");
            }
            text = Append(text, member_text ? member_text : "");
        }
        Strings::free(member_text);
        return as_pattern ? Append(text, "}") : text;
    }
    if (HasXZ()) {
        // Lower case means that all digits are the same, upper case that they are mixed, with x
        // taking precedence over z. So zzzz gives z, 10zz gives Z and 1xz0 gives X.
        const char *letter = BitStrings::IsAllX(_bits) ? "x" : BitStrings::IsAllZ(_bits) ? "z"
                             : BitStrings::HasZWithoutX(_bits)                               ? "Z"
                                                                                             : "X";
        return Strings::dup(letter);
    }
    if (type && type->IsArrayConstraint() && type->NumOfPackedDimensions() > 1) {
        char *bits = VeriNode::ValueToBinaryString(this);
        // The printer gets the address of position, starting at 0, to keep its place in the digits
        // while it goes through the dimensions.
        unsigned position = 0;
        char *text = VeriNode::PrintUnpackedArrayPattern(bits, type, &position, as_pattern);
        Strings::free(bits);
        return text;
    }
    if (!_is_signed) {
        // An unsigned number is converted directly from its digits, without passing through an
        // int. If no text comes back, it prints as 0.
        char *decimal = Strings::bin_to_dec(_bits);
        return decimal ? decimal : Strings::dup("0");
    }
    return Strings::itoa(Integer());
}

VeriExpression *VeriBasedNumber::CreateConstLiteral(const VeriTreeNode *node) const
{
    const unsigned long n = Strings::len(_bits);
    // The literal carries its width as an int, so the digit count is checked against the tree's
    // limit before the cast. Callers have to expect null for a number without digits or with too
    // many.
    if (!_bits || n > kMaxLiteralBits) return nullptr;
    // The sized form reads digits of 0 and 1 of up to 64 bits directly, others as the
    // parser's text.
    return At(new VeriConstVal((int)n, _is_signed ? "'sb" : "'b", _bits), node);
}

VeriExpression *VeriBasedNumber::CreateExpression(const VeriTreeNode *node) const { return CreateConstLiteral(node); }

// Strict equality compares the digits as text, so the width counts and the sign does not: 4'b0011
// differs from 8'b00000011. Loose equality first widens the shorter side. In both forms an x
// matches an x and nothing else, because digits are compared as characters.
unsigned VeriBasedNumber::IsEqual(const VeriBaseValue *other, unsigned loose) const
{
    if (!other) return 0;
    if (!loose) return other->Type() == BASED_NUMBER && Strings::equal(_bits, other->GetBitString());
    unsigned other_signed = 0;
    char *theirs = other->GetBinaryString(&other_signed);
    if (!theirs || !_bits) {
        Strings::free(theirs);
        return 0;
    }
    const unsigned long mine = Strings::len(_bits), their_length = Strings::len(theirs);
    unsigned equal = 0;
    if (their_length < mine) {
        // Each side is extended by its own sign. Signed 1111 widens to 11111111 and equals that
        // number, while unsigned 1111 widens to 00001111 and does not.
        char *wide = BitStrings::Resize(theirs, mine, other_signed);
        equal = wide && Strings::equal(_bits, wide);
        Strings::free(wide);
    } else if (mine < their_length) {
        char *wide = BitStrings::Resize(_bits, their_length, _is_signed);
        equal = wide && Strings::equal(wide, theirs);
        Strings::free(wide);
    } else {
        equal = Strings::equal(_bits, theirs);
    }
    Strings::free(theirs);
    return equal;
}

// ---- VeriAsciiString ----

namespace {

// The letter after a backslash that writes the character in a string literal, or 0.
char EscapeLetter(unsigned char c)
{
    // NUL has no entry and gives 0 like an ordinary character, so each caller has to handle it
    // separately.
    switch (c) {
    case 7: return 'a';
    case 9: return 't';
    case 10: return 'n';
    case 11: return 'v';
    case 12: return 'f';
    case '"': return '"';
    case '\\': return '\\';
    default: return 0;
    }
}

} // namespace

char *VeriAsciiString::CreatePrintImage() const
{
    // In the worst case each character takes two places, a backslash and a letter.
    char *text = Strings::allocate(2ul * _count);
    unsigned long pos = 0;
    for (unsigned i = 0; i < _count; i++) {
        const char c = _chars[i];
        // NUL is written as a backslash and 0, which keeps it from ending the text early. Other
        // control characters without an escape letter go through unchanged, unlike in
        // CreateConstLiteral.
        const char escape = c ? EscapeLetter((unsigned char)c) : '0';
        if (escape) {
            text[pos++] = '\\';
            text[pos++] = escape;
        } else {
            text[pos++] = c;
        }
    }
    text[pos] = 0;
    return text;
}

char *VeriAsciiString::CreateSourceImage(const VeriConstraint *, unsigned) const
{
    char *image = CreatePrintImage();
    char *text = Strings::concat("\"", image, "\"");
    Strings::free(image);
    return text;
}

VeriExpression *VeriAsciiString::CreateConstLiteral(const VeriTreeNode *node) const
{
    // The text of a literal that reads back as these characters (the literal keeps it as
    // written, and a print writes it): the escapes of the print image, with NUL and the
    // other control characters as three octal digits, so that a NUL before a digit is no
    // longer escape.
    char *text = Strings::allocate(4ul * _count);
    unsigned long pos = 0;
    for (unsigned i = 0; i < _count; i++) {
        // Unsigned, so that codes from 128 up compare and shift as positive values.
        const unsigned char c = (unsigned char)_chars[i];
        const char escape = EscapeLetter(c);
        if (escape) {
            text[pos++] = '\\';
            text[pos++] = escape;
        } else if (c < 32 || (c >= 127 && c < 160)) {
            text[pos++] = '\\';
            // The code is split into groups of two, three and three bits: 27 is written as \033
            // and 127 as \177. With the fixed three digits, a NUL followed by 7 becomes \0007 and
            // reads back as two characters.
            text[pos++] = (char)('0' + (c >> 6));
            text[pos++] = (char)('0' + ((c >> 3) & 7));
            text[pos++] = (char)('0' + (c & 7));
        } else {
            text[pos++] = (char)c;
        }
    }
    text[pos] = 0;
    VeriExpression *literal = At(new VeriConstVal(text, VERI_STRING_LITERAL, 0, 0), node);
    Strings::free(text);
    return literal;
}

VeriExpression *VeriAsciiString::CreateExpression(const VeriTreeNode *node) const { return CreateConstLiteral(node); }

unsigned VeriAsciiString::IsEqual(const VeriBaseValue *other, unsigned loose) const
{
    if (!other || (!loose && other->Type() != STRING)) return 0;
    // The counts must agree before the memory comparison, which reads _count bytes from both
    // sides. memcmp is used because a NUL within the string would stop a text comparison.
    if (other->NumOfChars() != _count) return 0;
    char *image = other->Image();
    const unsigned equal = image && !std::memcmp(image, _chars, _count);
    Strings::free(image);
    return equal;
}

// ---- VeriEnumVal ----

char *VeriEnumVal::CreatePrintImage() const
{
    // A value with a named literal prints as that name. Otherwise it prints as a cast, such as
    // T'(3) for a type printed as T, with `x in place of a value that is missing or has no text.
    if (_id && _id->Name()) return Strings::dup(_id->Name());
    if (!_type) return nullptr;
    char *type = _type->PrettyPrintToString();
    // The printer ends a data type with a blank.
    for (unsigned long n = Strings::len(type); n && type[n - 1] == ' '; n--) type[n - 1] = 0;
    char *value = _value ? _value->CreatePrintImage() : nullptr;
    char *text = Strings::concat(type ? type : "", "'(", value ? value : "`x", ")");
    Strings::free(type);
    Strings::free(value);
    return text;
}

char *VeriEnumVal::CreateSourceImage(const VeriConstraint *, unsigned) const { return CreatePrintImage(); }

VeriExpression *VeriEnumVal::CreateConstLiteral(const VeriTreeNode *node) const
{
    // Gives the literal of the underlying value, not the enum name; CreateExpression is the one
    // that keeps the name or type.
    return _value ? _value->CreateConstLiteral(node) : nullptr;
}

VeriExpression *VeriEnumVal::CreateExpression(const VeriTreeNode *node) const
{
    VeriMapForCopy map(POINTER_HASH, 2);
    if (!_id) {
        if (!_type) return nullptr;
        VeriExpression *operand = _value ? _value->CreateExpression(node) : nullptr;
        // The new tree gets its own copy of the data type, so the declared type stays with its
        // owner.
        return At(new VeriCast(_type->CopyDataType(map), operand), node);
    }
    if (const VeriName *type_name = _type ? _type->AsName() : nullptr) {
        // With a named type the literal is written through that type's scope. The reference to _id
        // is set directly, so the new name is already bound to its declaration.
        VeriName *scope_name = new VeriScopeName(type_name->CopyName(map), Strings::dup(_id->Name()), nullptr);
        scope_name->SetReferencedVariable(_id);
        return At(scope_name, node);
    }
    return At(new VeriIdRef(_id), node);
}

// Two named values are equal when they refer to the same declared literal, whatever their
// underlying values. If one side has a literal and the other does not, two enum values differ even
// when their values agree. Loose comparison with another kind of value goes by the underlying
// value.
unsigned VeriEnumVal::IsEqual(const VeriBaseValue *other, unsigned loose) const
{
    if (!other) return 0;
    const unsigned other_kind = other->Type();
    if (!loose && other_kind != ENUM) return 0;
    if (loose && other_kind != ENUM && _value) return _value->IsEqual(other, 1);
    // Values without a literal stand for their values.
    if (!_id && !other->GetEnumId()) {
        const VeriBaseValue *theirs = other->GetEnumValue();
        return _value && theirs && _value->IsEqual(theirs, loose);
    }
    return other->GetEnumId() == _id;
}

// ---- VeriArrayValue ----

char *VeriArrayValue::CreatePrintImage() const
{
    char *text = Strings::dup(IsPacked() ? "{" : "'{");
    for (unsigned i = 0; i < Count(); i++) {
        const VeriBaseValue *value = PositionValue(i);
        char *image = value ? value->CreatePrintImage() : nullptr;
        if (!image) continue;
        if (i) text = Append(text, ",");
        text = Append(text, image, 1);
    }
    return Append(text, "}");
}

// Prints the positions in order, choosing the element type from the array or record type. Elements
// cannot be laid out without a type, so that case gives null. Member names are added in pattern
// form for one kind of record.
char *VeriArrayValue::CreateSourceImage(const VeriConstraint *type, unsigned as_pattern) const
{
    if (_elements && !type) return nullptr;
    char *text = Strings::dup(IsPacked() || !as_pattern ? "{" : "'{");
    const Map *members = type && type->GetRecordToken() == 487 && as_pattern ? type->GetMemberIds() : nullptr;
    for (unsigned i = 0; i < Count(); i++) {
        const VeriBaseValue *value = PositionValue(i);
        if (!value) continue;
        char *image = nullptr;
        // An array has one element type for all positions, while a record has one for each, looked
        // up by index. Without either, the print image is used.
        if (type && type->IsArrayConstraint()) image = value->CreateSourceImage(type->GetElementConstraint(), as_pattern);
        else if (type && type->IsRecordConstraint()) image = value->CreateSourceImage(type->GetElementConstraintAt(i), as_pattern);
        else image = value->CreatePrintImage();
        if (!image) continue;
        if (i) text = Append(text, as_pattern ? "," : " ");
        const char *member = members && i < members->Size() ? static_cast<const char *>(members->GetKeyAt(i)) : nullptr;
        if (member) {
            text = Append(text, member);
            text = Append(text, ":");
        }
        text = Append(text, image, 1);
    }
    return Append(text, "}");
}

// Works as a whole or not at all: if one position has no literal, the items made so far are
// deleted and the result is null. On success the VeriConcat receives the Array, so it is not
// deleted here.
VeriExpression *VeriArrayValue::CreateConcatLiteral(const VeriTreeNode *node) const
{
    if (!_elements || HasMissingElement()) return nullptr;
    Array *items = new Array(Count());
    for (unsigned i = 0; i < Count(); i++) {
        const VeriBaseValue *value = PositionValue(i);
        VeriExpression *item = value ? value->CreateConcatLiteral(node) : nullptr;
        if (!item) {
            // A position without a literal leaves no concatenation.
            DeleteItems(items);
            return nullptr;
        }
        items->InsertLast(item);
    }
    return At(new VeriConcat(items), node);
}

// Tries the short forms first and spells out the positions if none applies. A null result means
// that some position could not be expressed.
VeriExpression *VeriArrayValue::CreateExpression(const VeriTreeNode *node) const
{
    if (GetArrayFlag3()) return At(new VeriConcat(nullptr), node);
    if (!_elements || HasMissingElement()) return nullptr;
    const unsigned n = Count();
    unsigned any_element = 0;
    // Finds out whether a position has a value of its own. If none has, the default speaks for the
    // whole array and can be written once.
    for (unsigned i = 0; i < n && !any_element; i++) any_element = AtValue(_elements, i) ? 1 : 0;
    if (!any_element && _default) {
        if (GetArrayFlag4()) {
            VeriExpression *item = _default->CreateExpression(node);
            if (!item) return nullptr;
            Array *items = new Array(1);
            items->InsertLast(At(new VeriConcatItem(nullptr, item), node));
            return At(new VeriAssignmentPattern(nullptr, items), node);
        }
        const unsigned limit = RuntimeVariables::GetInt("veri_max_element_count_in_expanded_assignment_pattern");
        // Applies to long unpacked arrays whose default is not itself an array. With a limit of
        // 100, 1000 positions with the default 0 become '{1000{0}}, while 100 positions are still
        // written out.
        if (n > limit && !IsPacked() && !_default->IsArray()) {
            // A replication pattern rather than n copies of the default.
            VeriExpression *item = _default->CreateExpression(node);
            if (!item) return nullptr;
            Array *items = new Array(1);
            items->InsertLast(item);
            return At(new VeriMultiAssignmentPattern(nullptr, At(new VeriIntVal((int)n), node), items), node);
        }
    }
    Array *items = new Array(n);
    for (unsigned i = 0; i < n; i++) {
        const VeriBaseValue *value = PositionValue(i);
        VeriExpression *item = value ? value->CreateExpression(node) : nullptr;
        if (!item) {
            // The items made so far belong to no tree yet, so they must be deleted here.
            DeleteItems(items);
            return nullptr;
        }
        items->InsertLast(item);
    }
    // A packed array is written as a concatenation, an unpacked one as an assignment pattern.
    if (IsPacked()) return At(new VeriConcat(items), node);
    return At(new VeriAssignmentPattern(nullptr, items), node);
}

unsigned VeriArrayValue::IsEqual(const VeriBaseValue *other, unsigned loose) const
{
    if (!other) return 0;
    if (!loose && other->Type() != ARRAY) return 0;
    if (GetArrayFlag3() && !other->GetArrayFlag3()) return 0;
    const Array *theirs = other->GetElements();
    // The counts are compared when both sides have elements. A side that has just a default can
    // match any length through it.
    if (_elements && theirs && Count() != theirs->Size()) return 0;
    for (unsigned i = 0; i < Count(); i++) {
        const VeriBaseValue *mine = PositionValue(i);
        if (!mine) continue;
        const VeriBaseValue *their_element = theirs && i < theirs->Size() ? AtValue(theirs, i) : nullptr;
        // An empty position takes the other side's default, so the elements 5 and 5 equal an array
        // with no elements and the default 5. If there is no default either, the arrays differ.
        const VeriBaseValue *their_value = their_element ? their_element : other->GetDefaultElement();
        if (!their_value || !mine->IsEqual(their_value, loose)) return 0;
    }
    return other->IsSigned() == IsSigned();
}

// ---- VeriMinTypMaxValue ----

char *VeriMinTypMaxValue::CreatePrintImage() const
{
    // All three parts must be present. The texts are joined with colons, as in 1:2:3, and a part
    // that yields no text is left empty.
    if (!_min || !_typ || !_max) return nullptr;
    char *min = _min->CreatePrintImage();
    char *typ = _typ->CreatePrintImage();
    char *max = _max->CreatePrintImage();
    char *text = Strings::concat(min ? min : "", ":", typ ? typ : "", ":", max ? max : "");
    Strings::free(min);
    Strings::free(typ);
    Strings::free(max);
    return text;
}

char *VeriMinTypMaxValue::CreateSourceImage(const VeriConstraint *type, unsigned as_pattern) const
{
    if (!_min || !_typ || !_max) return nullptr;
    // Source text fitted to a type has room for one value, so the typical one stands for all
    // three: 1:2:3 gives 2. The other two must still be present.
    return _typ->CreateSourceImage(type, as_pattern);
}

VeriExpression *VeriMinTypMaxValue::CreateExpression(const VeriTreeNode *node) const
{
    VeriExpression *min = _min ? _min->CreateExpression(node) : nullptr;
    VeriExpression *typ = _typ ? _typ->CreateExpression(node) : nullptr;
    VeriExpression *max = _max ? _max->CreateExpression(node) : nullptr;
    // The new node receives the three operands; a part that is absent or has no expression goes in
    // as null.
    return At(new VeriMinTypMaxExpr(min, typ, max), node);
}

unsigned VeriMinTypMaxValue::IsEqual(const VeriBaseValue *other, unsigned loose) const
{
    if (!other || (!loose && other->Type() != MIN_TYP_MAX)) return 0;
    if (!_min || !_typ || !_max) return 0;
    // The parts are compared pairwise with the same looseness. A null part on the other side makes
    // the result 0, since the IsEqual methods here reject null.
    return _min->IsEqual(other->GetMin(), loose) && _typ->IsEqual(other->GetTyp(), loose) &&
           _max->IsEqual(other->GetMax(), loose);
}
