#include "SourceLineCapture.h"

#include <cstring>

#include "Array.h"
#include "Strings.h"

namespace {

// The line ends among the count characters at data: sixteen bytes compared at once, each
// lane of the tally counting up to 255 of them before the lanes are summed.
unsigned CountNewlines(const char *data, unsigned long count)
{
    typedef unsigned char Lanes __attribute__((vector_size(16)));
    const Lanes newline = {'\n', '\n', '\n', '\n', '\n', '\n', '\n', '\n',
                           '\n', '\n', '\n', '\n', '\n', '\n', '\n', '\n'};
    unsigned long total = 0, i = 0;
    while (count - i >= 16) {
        Lanes tally = {};
        for (unsigned round = 0; round < 255 && count - i >= 16; round++, i += 16) {
            Lanes chunk;
            memcpy(&chunk, data + i, 16);
            tally -= (Lanes)(chunk == newline);  // a match is all ones: -1
        }
        for (unsigned lane = 0; lane < 16; lane++) total += tally[lane];
    }
    for (; i < count; i++) total += data[i] == '\n';
    return (unsigned)total;
}

} // namespace

void SourceLineCapture::Capture(const char *data, unsigned long count)
{
    ForgetSplit();
    const unsigned first_line = _text ? _first_line + _newlines : 1;
    // The unfinished last line of the text before moves to the front; a line longer than a
    // chunk is already there and stays put, so that it is not copied again with every chunk.
    unsigned long open_length = _text ? _length - _open : 0;
    // Characters past the bound are dropped from their line anyway.
    if (_longest && open_length > _longest) open_length = _longest;
    if (open_length && _open) memmove(_text, _text + _open, open_length);
    const unsigned long length = open_length + count;
    if (!_text || length > _capacity) {
        unsigned long capacity = _capacity ? _capacity : 64;
        while (capacity < length) capacity *= 2;
        char *text = Strings::allocate(capacity);
        if (open_length) memcpy(text, _text, open_length);
        Strings::free(_text);
        _text = text;
        _capacity = capacity;
    }
    if (count) memcpy(_text + open_length, data, count);
    _text[length] = 0;
    // The last line end tells where the open line begins; the line ends before it are only
    // counted, without a search call for each line.
    unsigned long last = count;
    while (last && data[last - 1] != '\n') last--;
    const unsigned newlines = last ? CountNewlines(data, last) : 0;
    const unsigned long open = last ? open_length + last : 0;
    _length = length;
    _open = open;
    _newlines = newlines;
    _first_line = first_line;
}

void SourceLineCapture::ForgetSplit()
{
    Strings::free(_split);
    _split = nullptr;
    delete _lines;
    _lines = nullptr;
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
    ForgetSplit();
    Strings::free(_text);
    _text = nullptr;
    _capacity = 0;
    _length = 0;
    _open = 0;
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
