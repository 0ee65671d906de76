#include "SourceLineCapture.h"

#include <cstring>

#include "Strings.h"

SourceLineCapture::~SourceLineCapture()
{
    Clear();
    Strings::free(_text);
    Strings::free(_line);
}

void SourceLineCapture::Capture(const char *data, unsigned long count)
{
    // The open line: what follows the last line end of the kept text, up to a NUL, at most
    // the longest kept length of it (the rest would be dropped from the line anyway).
    unsigned long open_offset = 0, open_length = 0;
    unsigned first_line = 1;
    if (_first_line) {
        const char *end = _text + _length;
        const char *open = static_cast<const char *>(memrchr(_text, '\n', _length));
        open = open ? open + 1 : _text;
        open_offset = (unsigned long)(open - _text);
        open_length = strnlen(open, (size_t)(end - open));
        if (_longest && open_length > _longest) open_length = _longest;
        first_line = _first_line + _line_count - 1;
    }
    const unsigned long length = open_length + count;
    if (length > _capacity || !_text) {
        unsigned long capacity = _capacity ? _capacity : 64;
        while (capacity < length) capacity *= 2;
        char *text = Strings::allocate(capacity);
        if (open_length) memcpy(text, _text + open_offset, open_length);
        Strings::free(_text);
        _text = text;
        _capacity = capacity;
    } else if (open_length) {
        memmove(_text, _text + open_offset, open_length);
    }
    if (count) memcpy(_text + open_length, data, count);
    _length = length;
    unsigned lines = 1;
    for (const char *p = data, *end = data + count; (p = static_cast<const char *>(memchr(p, '\n', (size_t)(end - p)))); p++)
        lines++;
    _first_line = first_line;
    _line_count = lines;
}

const char *SourceLineCapture::Line(unsigned number) const
{
    if (!_first_line || number < _first_line || number - _first_line >= _line_count) return nullptr;
    const char *p = _text, *const end = _text + _length;
    for (unsigned k = number - _first_line; k; k--) p = static_cast<const char *>(memchr(p, '\n', (size_t)(end - p))) + 1;
    const char *line_end = static_cast<const char *>(memchr(p, '\n', (size_t)(end - p)));
    unsigned long n = (unsigned long)((line_end ? line_end : end) - p);
    n = strnlen(p, n);
    if (_longest && n > _longest) n = _longest;
    if (n + 1 > _line_capacity) {
        Strings::free(_line);
        _line_capacity = n + 1;
        _line = Strings::allocate(n);
    }
    for (unsigned long i = 0; i < n; i++) _line[i] = (p[i] == '\t' || p[i] == '\r') ? ' ' : p[i];
    _line[n] = 0;
    return _line;
}

void SourceLineCapture::Clear()
{
    _length = 0;
    _first_line = 0;
    _line_count = 0;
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
