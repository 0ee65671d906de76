// The source lines of the chunk of input a scanner read last, for the source line and the caret
// that verbose syntax errors show, and the wording of the tokens a parser expected there.
#ifndef DRAVIK_SOURCE_LINE_CAPTURE_H
#define DRAVIK_SOURCE_LINE_CAPTURE_H

class Array;

// The unfinished last line of the previous chunk leads each chunk; tabs and carriage returns
// read as blanks. A bound on the kept length of a line keeps the work of a chunk in proportion
// to the chunk: without one, a line longer than a chunk is copied again with every chunk.
// A chunk is kept as read and split into lines only when a line is asked for: almost every
// input is read without a syntax error to show.
class SourceLineCapture {
public:
    // longest_line 0: every line is kept whole.
    explicit SourceLineCapture(unsigned long longest_line = 0) : _longest(longest_line) {}
    ~SourceLineCapture() { Clear(); }
    SourceLineCapture(const SourceLineCapture &) = delete;
    SourceLineCapture &operator=(const SourceLineCapture &) = delete;

    void Capture(const char *data, unsigned long count);
    // The line of that number (the input's first line is 1) when the last chunk holds it; null
    // otherwise.
    const char *Line(unsigned number) const;
    unsigned long LongestLine() const { return _longest; }
    void Clear();

private:
    void Split() const;
    void ForgetSplit();

    unsigned long _longest;
    char *_text = nullptr;      // the open line before the chunk, then the chunk, as read
    unsigned long _capacity = 0;  // characters _text holds before its terminator
    unsigned long _length = 0;  // of _text
    unsigned long _open = 0;    // where _text's unfinished last line begins
    unsigned _newlines = 0;     // in _text
    unsigned _first_line = 0;   // the number of _text's first line
    mutable char *_split = nullptr;   // _text's lines, each ended by a NUL (made by Split)
    mutable Array *_lines = nullptr;  // pointers into _split
};

// The list of a parser message "..., expecting ; or is" as a syntax error shows it after its
// near text: "', expecting ';' or 'is" (a new string); null when the message expects nothing.
char *ExpectedTokensText(const char *message);

#endif
