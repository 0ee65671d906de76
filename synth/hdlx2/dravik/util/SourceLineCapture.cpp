#include "SourceLineCapture.h"

#include <cstring>

#include "Array.h"
#include "Strings.h"

void SourceLineCapture::Capture(const char *data, unsigned long count)
{
    // The unfinished last line of the text before: what follows its last newline.
    const char *open = _text;
    if (_text)
        for (const char *p = _text + _length; p > _text; p--)
            if (p[-1] == '\n') {
                open = p;
                break;
            }
    unsigned long open_length = _text ? (unsigned long)(_text + _length - open) : 0;
    // Characters past the bound are dropped from their line anyway.
    if (_longest && open_length > _longest) open_length = _longest;
    const unsigned first_line = _text ? _first_line + _newlines : 1;
    char *text = Strings::allocate(open_length + count);
    if (open_length) memcpy(text, open, open_length);
    if (count) memcpy(text + open_length, data, count);
    text[open_length + count] = 0;
    unsigned newlines = 0;
    for (const char *p = data, *end = data + count; (p = (const char *)memchr(p, '\n', (unsigned long)(end - p))); p++)
        newlines++;
    Clear();
    _text = text;
    _length = open_length + count;
    _newlines = newlines;
    _first_line = first_line;
}

void SourceLineCapture::Split() const
{
    if (_lines || !_text) return;
    char *out = Strings::allocate(_length);
    _split = out;
    _lines = new Array(_newlines + 1);
    _lines->InsertLast(out);
    unsigned long length = 0;  // of the line being filled
    for (unsigned long i = 0; i < _length; i++) {
        const char c = _text[i];
        if (c == '\n') {
            *out++ = 0;
            _lines->InsertLast(out);
            length = 0;
        } else if (!_longest || length < _longest) {
            *out++ = (c == '\t' || c == '\r') ? ' ' : c;
            length++;
        }
    }
    *out = 0;
}

const char *SourceLineCapture::Line(unsigned number) const
{
    if (!_text || number < _first_line || number - _first_line > _newlines) return nullptr;
    Split();
    return (const char *)_lines->At(number - _first_line);
}

void SourceLineCapture::Clear()
{
    Strings::free(_split);
    _split = nullptr;
    delete _lines;
    _lines = nullptr;
    Strings::free(_text);
    _text = nullptr;
    _length = 0;
    _newlines = 0;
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
