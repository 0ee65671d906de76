// The texts of top-level overrides in the forms the two languages read: character literals,
// bit-string literals and aggregates written as VHDL become Verilog strings, based literals
// and concatenations.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "Strings.h"
#include "hier_tree.h"

namespace {

// Rewrites one override text into a Verilog and a VHDL spelling by looking at its characters
// alone. ConvertOverrideValue hands the text to Convert, which tries a character literal, then a
// bit string, then an aggregate, and calls itself for the elements of an aggregate. Both spellings
// are built side by side on the way back up, so a nested literal is converted in each. Text that
// fits no form goes into both unchanged.
struct Forms {
    std::string veri, vhdl;
};

// The number of bits of a decimal number written in digits (1 for zero).
unsigned DecimalWidth(std::string digits)
{
    unsigned width = 0;
    // Counts halvings until zero, on the text itself so that no integer type limits the length:
    // 12, 6, 3, 1, 0 gives 4.
    while (!digits.empty() && digits != "0") {
        // digits /= 2, written in decimal.
        std::string half;
        unsigned carry = 0;
        for (char c : digits) {
            const unsigned d = carry * 10 + (unsigned)(c - '0');
            half += (char)('0' + d / 2);
            carry = d % 2;
        }
        // Leading zeros must go, or the loop would not meet its "0" end: "12" halves to "06", then
        // "6".
        const size_t first = half.find_first_not_of('0');
        digits = first == std::string::npos ? "0" : half.substr(first);
        width++;
    }
    return width ? width : 1;
}

// The Verilog based literal of a VHDL bit-string literal (B"0101", X"0F", SX"F", D"12"), or
// an empty text when it is none.
std::string BitString(const std::string &text)
{
    if (text.size() < 3 || text.back() != '"') return "";
    size_t open = text.find('"');
    // The quote follows a base letter, or a sign letter and a base letter.
    if (open != 1 && open != 2) return "";
    char base = (char)toupper((unsigned char)text[0]);
    unsigned is_signed = 0;
    if (open == 2) {
        if (base != 'U' && base != 'S') return "";
        is_signed = base == 'S';
        base = (char)toupper((unsigned char)text[1]);
    }
    // Underscores are dropped before the width is taken from the digit count: B"01_01" is 4 bits
    // wide.
    std::string digits;
    for (size_t i = open + 1; i + 1 < text.size(); i++)
        if (text[i] != '_') digits += text[i];
    if (digits.empty()) return "";
    unsigned width = 0;
    const char *letter = nullptr;
    // Leading zeros count towards the width except in base D, where the value decides: X"0F" gives
    // 8'h0F, D"12" gives 4'd12.
    switch (base) {
    case 'B': letter = "b"; width = (unsigned)digits.size(); break;
    case 'O': letter = "o"; width = 3 * (unsigned)digits.size(); break;
    case 'X': letter = "h"; width = 4 * (unsigned)digits.size(); break;
    case 'D':
        for (char c : digits)
            if (!isdigit((unsigned char)c)) return "";
        letter = "d";
        width = DecimalWidth(digits);
        break;
    default: return "";
    }
    return std::to_string(width) + "'" + (is_signed ? "s" : "") + letter + digits;
}

// The elements of an aggregate between its outer brackets, split at the commas outside any
// nested bracket.
std::vector<std::string> Elements(const std::string &inner)
{
    std::vector<std::string> out;
    std::string part;
    int depth = 0;
    for (char c : inner) {
        if (c == '(' || c == '{') depth++;
        if (c == ')' || c == '}') depth--;
        if (c == ',' && depth == 0) {
            out.push_back(part);
            part.clear();
            continue;
        }
        part += c;
    }
    // The last element has no comma after it; an empty inner text therefore yields one empty
    // element.
    out.push_back(part);
    for (std::string &e : out) {
        const size_t first = e.find_first_not_of(" \t");
        const size_t last = e.find_last_not_of(" \t");
        e = first == std::string::npos ? "" : e.substr(first, last - first + 1);
    }
    return out;
}

Forms Convert(const std::string &text, unsigned depth)
{
    const size_t n = text.size();
    if (n == 3 && text[0] == '\'' && text[2] == '\'') return {std::string("\"") + text[1] + "\"", text};
    const std::string based = BitString(text);
    if (!based.empty()) return {based, text};
    const unsigned aggregate = n >= 2 && ((text[0] == '(' && text[n - 1] == ')') || (text[0] == '{' && text[n - 1] == '}'));
    // The depth limit bounds the recursion; a deeper aggregate is returned as it stands.
    if (aggregate && depth < 64) {
        const std::string inner = text.substr(1, n - 2);
        // {n{...}}: a count, then the group it repeats.
        const size_t brace = inner.find('{');
        // A comma before the brace means a plain list such as {a,{b,c}}; with no comma, npos also
        // passes the test.
        if (brace != std::string::npos && brace > 0 && inner.back() == '}' && inner.find(',') > brace) {
            const std::string count = inner.substr(0, brace);
            const Forms group = Convert(inner.substr(brace), depth + 1);
            unsigned times = 0;
            // A non-digit or a large count sticks at 100000, which avoids overflow and fails the
            // 4096 limit below.
            for (char c : count) times = isdigit((unsigned char)c) && times < 100000 ? times * 10 + (unsigned)(c - '0') : 100000;
            std::string vhdl = "(";
            // The group's own brackets come off so its elements repeat flat: {2{a,b}} becomes
            // (a,b,a,b).
            const std::string elements = group.vhdl.size() >= 2 ? group.vhdl.substr(1, group.vhdl.size() - 2) : group.vhdl;
            for (unsigned i = 0; times <= 4096 && i < times; i++) vhdl += (i ? "," : "") + elements;
            // Past the limit the VHDL side keeps the original text, while the Verilog side keeps
            // the count as written.
            return {"{" + count + group.veri + "}", times <= 4096 ? vhdl + ")" : text};
        }
        Forms out{"{", "("};
        const std::vector<std::string> parts = Elements(inner);
        for (size_t i = 0; i < parts.size(); i++) {
            const Forms element = Convert(parts[i], depth + 1);
            out.veri += (i ? "," : "") + element.veri;
            out.vhdl += (i ? "," : "") + element.vhdl;
        }
        out.veri += "}";
        out.vhdl += ")";
        return out;
    }
    return {text, text};
}

} // namespace

void hier_tree::ConvertOverrideValue(const char *text, char **veri, char **vhdl)
{
    // Either output may be omitted; those given are null when there is no text.
    if (veri) *veri = nullptr;
    if (vhdl) *vhdl = nullptr;
    if (!text) return;
    const Forms forms = Convert(text, 0);
    // The forms end with this call, so the outputs receive duplicates.
    if (veri) *veri = Strings::dup(forms.veri.c_str());
    if (vhdl) *vhdl = Strings::dup(forms.vhdl.c_str());
}
