// Constant formatting of system task arguments: the text $display would print for a
// constant argument list, as the elaboration-time severity tasks and $sformatf use it.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Array.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriPseudoTreeNode.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "VeriUtil_Stat.h"

namespace {

// Widths and precisions come from source text: anything larger is cut down to this, so
// that "%999999999d" neither allocates nor prints a huge text.
constexpr unsigned kMaxFormatWidth = 1024;

// Id of $fatal, whose first argument is its finish number.
constexpr unsigned kFatalId = 1210;

// A specifier after its '%': an optional '-', width digits, optionally '.' and precision
// digits, then the letter.
struct Specifier {
    unsigned has_width = 0;       // some width text precedes the letter
    unsigned width = 0;           // the number the width text starts with (capped)
    unsigned has_precision = 0;   // a '.' was written
    unsigned precision = 0;       // capped
    char letter = 0;              // as written; 0 at the end of the text
};

// Reads past all the digits of a number, so that *p ends on the character after them, but stops
// adding up once the value is above the cap. The value therefore stays below 10250 and cannot
// overflow: "999999999" grows to 9999, the other digits are skipped, and the answer is 1024. No
// digits give 0.
unsigned ReadNumber(const char **p)
{
    unsigned value = 0;
    while (**p >= '0' && **p <= '9') {
        if (value <= kMaxFormatWidth) value = value * 10 + static_cast<unsigned>(**p - '0');
        (*p)++;
    }
    return value > kMaxFormatWidth ? kMaxFormatWidth : value;
}

// Expects *p just after the '%' and leaves it on the letter, not behind it; callers rely on that
// to go on scanning. A leading '-' is stepped over without being recorded. "5.2f" gives width 5,
// precision 2 and the letter f.
Specifier ParseSpecifier(const char **p)
{
    Specifier spec;
    const char *s = *p;
    if (*s == '-') s++;
    const char *width_start = s;
    spec.width = ReadNumber(&s);
    if (*s == '.') {
        s++;
        spec.has_precision = 1;
        spec.precision = ReadNumber(&s);
    }
    // A '.' counts as width text too: "%.3f" has has_width set with width 0, as "%0d" does, while
    // "%d" and "%-d" leave it clear and get the default of their conversion.
    spec.has_width = s > width_start ? 1 : 0;
    spec.letter = *s;
    *p = s;
    return spec;
}

// Appends a piece (freed) to the text (freed); answers the new text.
char *Append(char *text, char *piece)
{
    // A null piece adds nothing, so a result that may be null can be passed straight in.
    if (!piece) return text;
    char *joined = Strings::concat(text, piece);
    Strings::free(text);
    Strings::free(piece);
    return joined;
}

// Takes over the text, which callers do not touch or free afterwards; a null text is fitted as an
// empty one.
char *Fit(char *text, unsigned width)
{
    return BitStrings::FitToWidth(text ? text : Strings::dup(""), width > kMaxFormatWidth ? kMaxFormatWidth : width);
}

// Places of the decimal text of a width in bits (one more for a sign).
unsigned DecimalPlaces(int64_t size_sign)
{
    // A negative size_sign stands for a signed value of that many bits, and its sign bit is not
    // counted as a digit bit. 8 gives floor(3.4) = 3 places ("255"); -8 gives floor(3.1) + 1 = 4
    // ("-128").
    const double log2 = 0.30102999566;
    double places;
    if (size_sign >= 0) places = std::floor(size_sign * log2 + 1);
    else places = std::floor((-(double)size_sign - 1) * log2 + 1) + 1;
    return places > kMaxFormatWidth ? kMaxFormatWidth : static_cast<unsigned>(places);
}

char *DecimalText(const VeriBaseValue *value)
{
    // A value with x or z bits has no decimal digits and becomes one letter: lower case when all
    // bits are x or all are z, otherwise Z for a mix with z but no x, and X for the rest. The
    // order of the tests matters, as the later ones assume the earlier ones failed.
    if (value->HasXZ()) {
        char *bits = VeriNode::ValueToBinaryString(value);
        const char *one = BitStrings::IsAllX(bits) ? "x" : BitStrings::IsAllZ(bits) ? "z" : BitStrings::HasZWithoutX(bits) ? "Z" : "X";
        Strings::free(bits);
        return Strings::dup(one);
    }
    // An unsigned bit string is converted as text, so its value need not fit the integer that the
    // last line goes through.
    const char *bit_string = value->GetBitString();
    if (bit_string && !value->IsSigned()) {
        char *text = Strings::bin_to_dec(bit_string);
        return text ? text : Strings::dup("0");
    }
    return Strings::itoa(value->Integer());
}

// A real as printf's %e, %f or %g writes it with the width and precision as written
// (capped), whatever the process locale.
char *RealText(double real, const Specifier &spec, char conversion)
{
    return VeriNode::RealDisplayText(real, spec.has_width ? spec.width : 0, spec.has_precision, spec.precision,
                                     conversion);
}

// "library.unit" of the design unit around the node's scope; null without one.
char *LibraryText(const VeriTreeNode *enclosing)
{
    // The chain runs from scope to unit to library and may end at each link. The null answer
    // passes through FormatSpecifier and makes FormatArguments give up the whole text.
    VeriScope *scope = enclosing ? enclosing->LocalScope() : nullptr;
    VeriIdDef *unit_id = scope ? scope->GetContainingModule() : nullptr;
    VeriModule *unit = unit_id ? unit_id->GetModule() : nullptr;
    VeriLibrary *library = unit ? unit->GetLibrary() : nullptr;
    if (!library) return nullptr;
    return Strings::concat(library->GetName(), ".", unit->Name());
}

} // namespace

// A conversion other than 'f' or 'e' is written in the general form, and a missing precision means
// 6 as in printf. std::to_chars ignores the locale. The result is a new string that the caller
// frees.
char *VeriNode::RealDisplayText(double real, unsigned width, unsigned has_precision, unsigned precision,
                                char conversion)
{
    const int places = has_precision ? (int)precision : 6;
    const std::chars_format format = conversion == 'f'   ? std::chars_format::fixed
                                     : conversion == 'e' ? std::chars_format::scientific
                                                         : std::chars_format::general;
    // Room for the 309 integer digits of the largest double, the fraction and the exponent.
    const unsigned long room = (unsigned long)places + 400;
    // Strings::allocate is counted on to leave a place for the terminating zero beyond the length
    // asked for; PadToWidth relies on the same.
    char *digits = Strings::allocate(room);
    const std::to_chars_result result = std::to_chars(digits, digits + room, real, format, places);
    *(result.ec == std::errc() ? result.ptr : digits) = 0;
    return PadToWidth(digits, width);
}

// Right-justifies the text with blanks and takes it over: the caller gets back either the same
// pointer or a new string with the old one freed. A text already as long as the width is not cut.
char *VeriNode::PadToWidth(char *text, unsigned long width)
{
    const unsigned long length = Strings::len(text);
    if (width <= length) return text;
    char *padded = Strings::allocate(width);
    std::memset(padded, ' ', width - length);
    // The extra byte carries the terminating zero: "42" to width 5 puts 3 blanks first, then
    // copies 3 bytes to offset 3.
    std::memcpy(padded + (width - length), text, length + 1);
    Strings::free(text);
    return padded;
}

// Formats one specifier. *format enters just after the '%' and leaves on the letter; *index enters
// on the last argument used and is advanced before each read. An empty string means nothing to
// print and formatting goes on, whereas null tells FormatArguments to abandon the text. The caller
// frees the result.
char *VeriNode::FormatSpecifier(const char **format, const VeriTreeNode *enclosing, const VeriPseudoTreeNode *instance,
                                const Array *arguments, unsigned *index, const VeriTreeNode *call)
{
    if (!format || !*format || !index) return nullptr;
    const Specifier spec = ParseSpecifier(format);
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(spec.letter)));
    const unsigned count = arguments ? arguments->Size() : 0;

    // Takes the next argument: null with an empty piece to answer.
    VeriExpression *argument = nullptr;
    // The index moves even when the argument is missing or cannot be evaluated, so later
    // specifiers stay lined up with their own arguments. The value belongs to the case that took
    // it, which must delete it.
    auto take = [&]() -> VeriBaseValue * {
        (*index)++;
        if (*index >= count) {
            if (call) call->Error("missing argument for format specifier %%%c", lower);
            return nullptr;
        }
        argument = static_cast<VeriExpression *>(arguments->At(*index));
        return argument ? argument->StaticEvaluateSized(0) : nullptr;
    };

    switch (lower) {
    case '%': return Strings::dup("%");
    case 'b': case 'u': case 'z': case 'o': case 'h': case 'x': {
        VeriBaseValue *value = take();
        if (!value) return Strings::dup("");
        char *bits = VeriNode::ValueToBinaryString(value);
        delete value;
        char *text = bits;
        if (lower == 'o' || lower == 'h' || lower == 'x') {
            text = lower == 'o' ? BitStrings::BinToOct(bits) : BitStrings::BinToHex(bits);
            Strings::free(bits);
            // Digits above 9 print in lower case; X and Z keep telling mixed groups.
            for (char *c = text; c && *c; c++)
                if (*c >= 'A' && *c <= 'F') *c = (char)(*c - 'A' + 'a');
        }
        if (!text) text = Strings::dup("");
        return spec.has_width ? Fit(text, spec.width) : text;
    }
    case 'd': {
        VeriBaseValue *value = take();
        if (!value) return Strings::dup("");
        // The default width depends on the size of the value, so it has to be read before the
        // value is deleted. "%0d" counts as having a width and bypasses the default.
        const unsigned width = spec.has_width ? spec.width : DecimalPlaces(value->SizeSign());
        char *text = DecimalText(value);
        delete value;
        return Fit(text, width);
    }
    case 'c': case 's': {
        VeriBaseValue *value = take();
        if (!value) return Strings::dup("");
        if (lower == 'c') value = value->Adjust(8, 0, 0, 0);
        // Both conversions may answer null, and their result replaces the pointer, so one delete
        // at the end is enough.
        if (value) value = value->ToAsciiString();
        char *text = value ? value->CreatePrintImage() : nullptr;
        delete value;
        if (!text) text = Strings::dup("");
        // A width here can widen but not shorten: "%2s" of "hello" stays "hello". For %c the width
        // is ignored.
        if (lower == 's' && spec.has_width && spec.width > Strings::len(text)) return Fit(text, spec.width);
        return text;
    }
    case 'e': case 'r': case 'f': case 'g': {
        VeriBaseValue *value = take();
        if (!value) return Strings::dup("");
        const double real = value->Real();
        delete value;
        return RealText(real, spec, lower == 'r' ? 'e' : lower);
    }
    case 't': {
        VeriBaseValue *value = take();
        if (!value) return Strings::dup("");
        // The longest 64-bit value, "-9223372036854775808", takes 20 characters and the
        // terminating zero, which fits; 20 is also the default width.
        char digits[24];
        std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value->Long()));
        delete value;
        return Fit(Strings::dup(digits), spec.has_width ? spec.width : 20);
    }
    case 'p': {
        VeriBaseValue *value = take();
        if (!value) return Strings::dup("");
        VeriConstraint *type = argument ? argument->EvaluateTypeInNewFrame() : nullptr;
        char *text = nullptr;
        if (type) {
            // For %p the width is a style switch, not a size: "%0p" gives 0, the short form, and
            // "%p" gives 1, the full form.
            const unsigned flag = spec.has_width ? spec.width : 1;
            if (type->IsArrayConstraint() && type->IsMultiBit() > 1) {
                char *bits = VeriNode::ValueToBinaryString(value);
                unsigned position = 0;
                text = PrintUnpackedArrayPattern(bits, type, &position, flag);
                Strings::free(bits);
            } else {
                text = value->CreateSourceImage(type, flag);
                const unsigned long length = Strings::len(text);
                if (!flag && length >= 2 && text[0] == '{') {
                    char *inner = Strings::dup(text + 1);
                    // The copy already lacks the opening brace, so the closing one is at length -
                    // 2: "{1 2}" has length 5, the copy "1 2}" is cut at 3 and leaves "1 2".
                    inner[length - 2] = 0;
                    Strings::free(text);
                    text = inner;
                }
            }
        }
        delete type;
        delete value;
        return text ? text : Strings::dup("");
    }
    case 'l': return LibraryText(enclosing);
    case 'm': {
        char *path = instance ? instance->GetHierarchicalPath() : nullptr;
        if (instance) return path ? path : Strings::dup("");
        if (call) call->Warning("formatting with %%%c is ignored", 'm');
        return Strings::dup("");
    }
    case 'v':
        (*index)++;
        // Unlike the specifiers that use take, a missing argument here ends the whole text. A
        // present one is used up without being evaluated.
        if (*index >= count) {
            if (call) call->Error("missing argument for format specifier %%%c", 'v');
            return nullptr;
        }
        if (call) call->Warning("unsupported format specifier %s", "%v");
        return Strings::dup("");
    default: {
        // At the end of the text the letter is 0, which cannot be shown, so the message names the
        // '%' itself.
        const char shown = spec.letter && spec.letter != ' ' ? spec.letter : '%';
        if (call) call->Error("invalid format specifier %c", shown);
        return nullptr;
    }
    }
}

// Each argument that is a string serves as a format and draws the arguments after it; the others
// print as decimals. Answers a string the caller frees, empty for a null list, or null after a
// specifier that FormatSpecifier rejects.
char *VeriNode::FormatArguments(const Array *arguments, unsigned function_id, const VeriTreeNode *enclosing,
                                const VeriPseudoTreeNode *instance, const VeriTreeNode *call)
{
    char *result = Strings::dup("");
    if (!arguments) return result;
    for (unsigned n = 0; n < arguments->Size(); n++) {
        const VeriExpression *argument = static_cast<const VeriExpression *>(arguments->At(n));
        if (!argument) continue;
        if (function_id == kFatalId && n == 0) {
            VeriBaseValue *finish = argument->StaticEvaluate(0, nullptr, nullptr, 0);
            if (finish) finish = finish->ToIntegerValue();
            const unsigned numeric =
                finish && (finish->Type() == VeriBaseValue::INTEGER || finish->Type() == VeriBaseValue::REAL);
            // The cast turns a negative number into a huge one, so a single comparison also
            // rejects -1.
            const unsigned good = numeric && static_cast<unsigned>(finish->Integer()) <= 2;
            delete finish;
            if (good) continue;
            if (call) call->Error("first argument of $%s is invalid; expected 0, 1 or 2", "fatal");
            // A number out of range is reported and left out of the text; an argument that is not
            // a number is reported too, but is then formatted like the others.
            if (numeric) continue;
        }
        char *text = nullptr;
        if (argument->IsStringLiteral()) {
            text = argument->ToString();
            const unsigned long length = Strings::len(text);
            if (length && text[0] == '"') {
                char *inner = Strings::dup(text + 1);
                // With the opening quote gone, the closing one is at length - 2. The test keeps a
                // lone quote from making that index wrap around.
                if (length >= 2) inner[length - 2] = 0;
                Strings::free(text);
                text = inner;
            }
        } else {
            VeriBaseValue *value = argument->StaticEvaluateSized(0);
            if (value && value->Type() == VeriBaseValue::STRING) text = value->Image();
            delete value;
            if (!text) {
                // Any other argument prints as "%d" of itself.
                unsigned index = n - 1;
                // The specifier text starts at the letter, as after a '%'. For n = 0 the index has
                // wrapped to the largest unsigned value, and the increment in FormatSpecifier
                // brings it back to 0, so the argument itself is read.
                const char *decimal = "d";
                result = Append(result, FormatSpecifier(&decimal, enclosing, instance, arguments, &index, call));
                continue;
            }
        }
        unsigned index = n;
        for (const char *c = text; *c; c++) {
            if (*c == '%') {
                const char *p = c + 1;
                char *piece = FormatSpecifier(&p, enclosing, instance, arguments, &index, call);
                if (!piece) {
                    Strings::free(text);
                    Strings::free(result);
                    return nullptr;
                }
                result = Append(result, piece);
                // The loop's own c++ then steps over the letter. It cannot run past the end of the
                // text, because a '%' with no letter has already given null.
                c = p;   // on the conversion letter
                continue;
            }
            char one[2] = {*c, 0};
            if (*c == '\\') {
                const char next = c[1];
                // A lone backslash at the end is dropped; this break leaves the loop over the
                // text, while those below leave the switch.
                if (!next) break;
                c++;
                switch (next) {
                case 'a': one[0] = 7; break;
                case 'f': one[0] = 12; break;
                case 'n': one[0] = 10; break;
                case 't': one[0] = 9; break;
                case 'v': one[0] = 11; break;
                default: one[0] = next; break;
                }
            }
            result = Append(result, Strings::dup(one));
        }
        Strings::free(text);
        // Skips the arguments that the specifiers used: a format at 0 with two specifiers leaves
        // index at 2, and the loop goes on at 3. After a missing argument the index is past the
        // end and the loop stops.
        n = index;
    }
    return result;
}

// Walks the dimensions recursively, with *position shared by all levels as the next unread bit. A
// dimension of scalar elements is read as one number, the others become a braced list. For two
// elements of four bits, "00110101" gives "'{3,5}", or "{3 5}" when flag is 0, and moves the
// position from 0 to 8.
char *VeriNode::PrintUnpackedArrayPattern(const char *bits, const VeriConstraint *type, unsigned *position,
                                          unsigned flag)
{
    if (!bits || !type || !position) return nullptr;
    const VeriConstraint *index = type->GetIndexConstraint();
    const VeriConstraint *element = type->GetElementConstraint();
    // A range answers its element count as its length.
    const unsigned count = index ? (index->Length() ? index->Length() : index->NumOfElements()) : 0;
    if (element && element->IsScalarType()) {
        const unsigned long length = Strings::len(bits);
        // Too few bits left gives null before the position moves, and the level above ends its
        // list there.
        if ((unsigned long)*position + count > length) return nullptr;
        char *slice = Strings::allocate(count);
        std::memcpy(slice, bits + *position, count);
        slice[count] = 0;
        *position += count;
        const uint32_t number = (uint32_t)BitStrings::BinToInt(slice, 0);
        Strings::free(slice);
        return Strings::itoa(static_cast<int>(number));
    }
    char *text = Strings::dup(flag ? "'{" : "{");
    unsigned printed = 0;
    for (unsigned i = 0; element && i < count; i++) {
        char *piece = PrintUnpackedArrayPattern(bits, element, position, flag);
        // Once the bits have run out every later element is empty too.
        if (!piece) break;
        if (printed++) text = Append(text, Strings::dup(flag ? "," : " "));
        text = Append(text, piece);
    }
    return Append(text, Strings::dup("}"));
}
