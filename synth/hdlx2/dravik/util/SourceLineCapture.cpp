#include "SourceLineCapture.h"

#include <cstring>

#include "Array.h"
#include "Strings.h"

void SourceLineCapture::Capture(const char *data, unsigned long count)
{
    const char *open = (_lines && _lines->Size()) ? (const char *)_lines->GetLast() : nullptr;
    const unsigned long open_length = open ? Strings::len(open) : 0;
    char *text = Strings::allocate(open_length + count);
    if (open_length) memcpy(text, open, open_length);
    const unsigned first_line = (_lines && _lines->Size()) ? _first_line + _lines->Size() - 1 : 1;
    Array *lines = new Array(16);
    lines->InsertLast(text);
    unsigned long length = open_length;  // of the line being filled
    char *out = text + open_length;
    for (unsigned long i = 0; i < count; i++) {
        const char c = data[i];
        if (c == '\n') {
            *out++ = 0;
            lines->InsertLast(out);
            length = 0;
        } else if (!_longest || length < _longest) {
            *out++ = (c == '\t' || c == '\r') ? ' ' : c;
            length++;
        }
    }
    *out = 0;
    Clear();
    _text = text;
    _lines = lines;
    _first_line = first_line;
}

const char *SourceLineCapture::Line(unsigned number) const
{
    if (!_lines || number < _first_line || number - _first_line >= _lines->Size()) return nullptr;
    return (const char *)_lines->At(number - _first_line);
}

void SourceLineCapture::Clear()
{
    Strings::free(_text);
    _text = nullptr;
    delete _lines;
    _lines = nullptr;
    _first_line = 0;
}

char *ExpectedTokensText(const char *message)
{
    const char *expecting = message ? strstr(message, ", expecting ") : nullptr;
    if (!expecting) return nullptr;
    // Every " or " of the list becomes "' or '".
    const char *rest = expecting + strlen(", expecting ");
    const char opening[] = "', expecting '";
    char *text = Strings::allocate(sizeof opening + 2 * Strings::len(rest));
    char *out = text;
    memcpy(out, opening, sizeof opening - 1);
    out += sizeof opening - 1;
    for (const char *p = rest; *p;) {
        if (!strncmp(p, " or ", 4)) {
            memcpy(out, "' or '", 6);
            out += 6;
            p += 4;
        } else {
            *out++ = *p++;
        }
    }
    *out = 0;
    return text;
}
